#pragma once

#include <memory>

#include "VellomarMobile/Application/ViewModelBuilderProtocols/JobDetailViewModelBuilder.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailKind.h"

// The secondary screens and linked records the job's Details tab opens.
enum class JobDetailHomeDisplayState {
  isShowingDetailSummary,
  isShowingDetailOther,
  isShowingDetailFolder,
  isShowingCandidateMatches,
  isShowingCompanyDetail,
  isShowingContactDetail,
  isShowingOtherContactDetail,
  isShowingOtherContacts,
  isShowingComplianceDetail,
};

// The job as a record kind (see RecordDetailKind.h): its screen has the
// tabs Details, Notes and Documents; the Details tab's cards are in
// JobDetailHomePageViewModel.cpp, the screens they open in
// JobDetailHomeScreens.cpp. The job has no e-mail card: its contact
// person gives the Call number and the e-mail action.
struct JobDetailKind : RecordKind<JobDetailKind, JobDetailViewModel, JobDetailHomePageViewModel,
                                  JobDetailHomeDisplayState, JobDetailHomeConfiguration, SearchJob,
                                  ViewModelColorType::job, "job"> {
  static const OpenHome openHome;
  static const HomeScreens homeScreens;
  static const RecordCalls<struct Job> calls;
  static constexpr RecordHeaderCardCall<SearchJob> headerCard =
      &DetailHeaderViewModelBuilder::createJobDetailHeaderCardViewModel;
  // The other details' section title is the job's own.
  static constexpr bool namesOtherSection = true;
};

// The job's tabs' controllers, and the filter of its Details tab's list
// states.
using JobDetailHomePageViewController = JobDetailKind::HomeController;
using JobDetailNotesPageViewController = RecordNotesTabController<JobDetailKind>;
using JobDetailDocumentsPageViewController = RecordDocumentsTabController<JobDetailKind>;
using JobDetailHomePageFilter = DetailHomePageFilter;

// The tabs' openers, made in the tabs' sources (JobDetailHomePageViewModel.cpp,
// RecordDetailNotesPageViewController.cpp, DetailDocumentsPageOpener.cpp).
extern template struct RecordTabOpener<JobDetailHomePageViewController, JobDetailHomePageViewModel>;
extern template struct RecordTabOpener<JobDetailNotesPageViewController,
                                       JobDetailNotesPageViewModel>;
extern template struct RecordTabOpener<JobDetailDocumentsPageViewController,
                                       JobDetailDocumentsPageViewModel>;
