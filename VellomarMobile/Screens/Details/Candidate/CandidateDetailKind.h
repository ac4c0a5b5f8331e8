#pragma once

#include <array>
#include <memory>

#include "VellomarMobile/Application/ViewModelBuilderProtocols/CandidateDetailViewModelBuilder.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailKind.h"

// The secondary screens the candidate's Details tab opens.
enum class CandidateDetailHomeDisplayState {
  isShowingDetailSummary,
  isShowingDetailOther,
  isShowingDetailFolder,
  isShowingDetailEmail,
  isShowingDetailSkills,
  isShowingDetailCareerUpdate,
  isShowingDetailContact,
  isShowingDetailSuitability,
};

// The candidate as a record kind (see RecordDetailKind.h): its screen has
// the tabs Details, Notes, Documents and Resume; the Details tab's cards are
// in CandidateDetailHomePageViewModel.cpp, the screens they open in
// CandidateDetailHomeScreens.cpp.
struct CandidateDetailKind
    : RecordKind<CandidateDetailKind, CandidateDetailViewModel, CandidateDetailHomePageViewModel,
                 CandidateDetailHomeDisplayState, CandidateDetailHomeConfiguration, SearchCandidate,
                 ViewModelColorType::candidate, "candidate"> {
  static const OpenHome openHome;
  static const HomeScreens homeScreens;
  static const RecordCalls<struct Candidate> calls;
  static constexpr const char* emailSectionTitleKey =
      "candidatedetailview-section-personal-detail-title";
  static constexpr std::array<const char*, 1> furtherTabs{"resume"};
  using HomeTitleView = class CandidateDetailHomePageTitleView;
};

// The candidate's tabs' controllers, and the filter of its Details tab's list
// states.
using CandidateDetailHomePageViewController = CandidateDetailKind::HomeController;
using CandidateDetailNotesPageViewController = RecordNotesTabController<CandidateDetailKind>;
using CandidateDetailDocumentsPageViewController =
    RecordDocumentsTabController<CandidateDetailKind>;
using CandidateDetailHomePageFilter = DetailHomePageFilter;

// The tabs' openers, made in the tabs' sources (CandidateDetailHomePageViewModel.cpp,
// RecordDetailNotesPageViewController.cpp, DetailDocumentsPageOpener.cpp).
extern template struct RecordTabOpener<CandidateDetailHomePageViewController,
                                       CandidateDetailHomePageViewModel>;
extern template struct RecordTabOpener<CandidateDetailNotesPageViewController,
                                       CandidateDetailNotesPageViewModel>;
extern template struct RecordTabOpener<CandidateDetailDocumentsPageViewController,
                                       CandidateDetailDocumentsPageViewModel>;
