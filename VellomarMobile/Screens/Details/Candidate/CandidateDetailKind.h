#pragma once

#include <array>

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailKind.h"

// The secondary screens the candidate's Details tab opens.
enum class CandidateDetailHomeDisplayState {
  isShowingDetailSummary,
  isShowingDetailEmail,
  isShowingDetailOther,
  isShowingDetailSkills,
  isShowingDetailCareerUpdate,
  isShowingDetailFolder,
  isShowingDetailContact,
  isShowingDetailSuitability,
};

// The candidate as a record kind (see RecordDetailKind.h): its screen has
// the tabs Details, Notes, Documents and Resume; the Details tab's cards are
// in CandidateDetailHomePageViewModel.cpp, the screens they open in
// CandidateDetailHomePageViewController.cpp.
struct CandidateDetailKind {
  using Screen = class CandidateDetailViewModel;
  using Home = class CandidateDetailHomePageViewModel;
  using HomeController = class CandidateDetailHomePageViewController;
  using DisplayState = CandidateDetailHomeDisplayState;
  using Configuration = struct CandidateDetailHomeConfiguration;

  static constexpr ViewModelColorType color = ViewModelColorType::candidate;
  static constexpr RecordTabName keyName{"candidate"};
  // The facade's candidateDetailHomePublisher and candidateDetailDocumentsPublisher.
  static const RecordCalls<struct Candidate> calls;
  static constexpr RecordHeaderCardCall<SearchCandidate> headerCard =
      &DetailHeaderViewModelBuilder::createRecordDetailHeaderCardViewModel;
  static constexpr const char* emailSectionTitleKey =
      "candidatedetailview-section-personal-detail-title";
  static constexpr std::array<const char*, 1> furtherTabs{"resume"};
};

// The controllers of the candidate's Notes and Documents tabs.
using CandidateDetailNotesPageViewController = RecordNotesTabController<CandidateDetailKind>;
using CandidateDetailDocumentsPageViewController =
    RecordDocumentsTabController<CandidateDetailKind>;

// The candidate's Resume tab: not available yet either.
class CandidateDetailResumePageViewModel : public CandidateDetailNotesPageViewModel {
  using CandidateDetailNotesPageViewModel::CandidateDetailNotesPageViewModel;
};
