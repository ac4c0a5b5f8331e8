#pragma once

#include <array>
#include <cstdint>

#include "Platform/Reactive/Publisher.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Models/Search/SearchRecordKeyNames.h"
#include "VellomarMobile/Screens/Details/RecordDetailKind.h"

class APIController;
class NetworkError;
struct DocumentsData;
struct Candidate;
struct CandidateDetailHomeConfiguration;
class CandidateDetailViewModel;
class CandidateDetailHomePageViewModel;
class CandidateDetailHomePageViewController;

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
// CandidateDetailViewController.cpp.
struct CandidateDetailKind {
  using Record = Candidate;
  using Summary = SearchCandidate;
  using Screen = CandidateDetailViewModel;
  using Home = CandidateDetailHomePageViewModel;
  using HomeController = CandidateDetailHomePageViewController;
  using DisplayState = CandidateDetailHomeDisplayState;
  using Configuration = CandidateDetailHomeConfiguration;

  static constexpr ViewModelColorType color = ViewModelColorType::candidate;
  static constexpr RecordTabName keyName{"candidate"};
  // The facade's candidateDetailHomePublisher and candidateDetailDocumentsPublisher
  // (RecordDetailKindCalls.cpp).
  static AnyPublisher<Candidate, NetworkError> detailPublisher(APIController& api, std::int64_t id,
                                                               bool isRefresh);
  static AnyPublisher<DocumentsData, NetworkError> documentsPublisher(APIController& api,
                                                                      std::int64_t id, int offset,
                                                                      int limit, bool isRefresh);
  static constexpr RecordHeaderCardCall<SearchCandidate> headerCard =
      &DetailHeaderViewModelBuilder::createRecordDetailHeaderCardViewModel;
  static constexpr const char* emailSectionTitleKey =
      "candidatedetailview-section-personal-detail-title";
  static constexpr std::array<const char*, 1> furtherTabs{"resume"};
};

// The candidate's Resume tab: not available yet either.
class CandidateDetailResumePageViewModel : public CandidateDetailNotesPageViewModel {
  using CandidateDetailNotesPageViewModel::CandidateDetailNotesPageViewModel;
};
