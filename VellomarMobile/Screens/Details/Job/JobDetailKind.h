#pragma once

#include "VellomarMobile/Screens/Details/RecordDetailKind.h"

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
// JobDetailHomePageViewController.cpp. The job has no e-mail card: its contact
// person gives the Call number and the e-mail action.
struct JobDetailKind {
  using Screen = class JobDetailViewModel;
  using Home = class JobDetailHomePageViewModel;
  using HomeController = class JobDetailHomePageViewController;
  using DisplayState = JobDetailHomeDisplayState;
  using Configuration = struct JobDetailHomeConfiguration;

  static constexpr ViewModelColorType color = ViewModelColorType::job;
  static constexpr RecordTabName keyName{"job"};
  // The facade's jobDetailHomePublisher and jobDetailDocumentsPublisher.
  static const RecordCalls<struct Job> calls;
  static constexpr RecordHeaderCardCall<SearchJob> headerCard =
      &DetailHeaderViewModelBuilder::createJobDetailHeaderCardViewModel;
  // The other details' section title is the job's own.
  static constexpr bool namesOtherSection = true;
};

// The controllers of the job's Notes and Documents tabs.
using JobDetailNotesPageViewController = RecordNotesTabController<JobDetailKind>;
using JobDetailDocumentsPageViewController = RecordDocumentsTabController<JobDetailKind>;
