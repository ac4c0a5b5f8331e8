#pragma once

#include <cstdint>

#include "Platform/Reactive/Publisher.h"
#include "VellomarMobile/Models/Search/SearchRecordKeyNames.h"
#include "VellomarMobile/Screens/Details/RecordDetailKind.h"

class APIController;
class NetworkError;
struct DocumentsData;
struct Job;
struct JobDetailHomeConfiguration;
class JobDetailViewModel;
class JobDetailHomePageViewModel;
class JobDetailHomePageViewController;

// The secondary screens and linked records the job's Details tab opens.
enum class JobDetailHomeDisplayState {
  isShowingDetailSummary,
  isShowingDetailOther,
  isShowingCandidateMatches,
  isShowingCompanyDetail,
  isShowingContactDetail,
  isShowingOtherContactDetail,
  isShowingOtherContacts,
  isShowingComplianceDetail,
  isShowingDetailFolder,
};

// The job as a record kind (see RecordDetailKind.h): its screen has the
// tabs Details, Notes and Documents; the Details tab's cards are in
// JobDetailHomePageViewModel.cpp, the screens they open in
// JobDetailViewController.cpp. The job has no e-mail card: its contact
// person gives the Call number and the e-mail action.
struct JobDetailKind {
  using Record = Job;
  using Summary = SearchJob;
  using Screen = JobDetailViewModel;
  using Home = JobDetailHomePageViewModel;
  using HomeController = JobDetailHomePageViewController;
  using DisplayState = JobDetailHomeDisplayState;
  using Configuration = JobDetailHomeConfiguration;

  static constexpr ViewModelColorType color = ViewModelColorType::job;
  static constexpr RecordTabName keyName{"job"};
  // The facade's jobDetailHomePublisher and jobDetailDocumentsPublisher
  // (RecordDetailKindCalls.cpp).
  static AnyPublisher<Job, NetworkError> detailPublisher(APIController& api, std::int64_t id,
                                                         bool isRefresh);
  static AnyPublisher<DocumentsData, NetworkError> documentsPublisher(APIController& api,
                                                                      std::int64_t id, int offset,
                                                                      int limit, bool isRefresh);
  static constexpr RecordHeaderCardCall<SearchJob> headerCard =
      &DetailHeaderViewModelBuilder::createJobDetailHeaderCardViewModel;
  // The other details' section title is the job's own.
  static constexpr bool namesOtherSection = true;
};
