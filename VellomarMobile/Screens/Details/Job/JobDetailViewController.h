#pragma once

#include "VellomarMobile/Screens/Details/Job/JobDetailViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/RecordDetailScreenViewController.h"

// The job's Details tab (see RecordDetailHomePageViewController): its rows
// open the description, the other details, a folder, and the company's and
// the contacts' record screens; the candidate matches, the other contacts
// and the compliance screens once they exist.
class JobDetailHomePageViewController
    : public RecordDetailHomePageViewController<JobDetailHomePageViewModel> {
  UI_TYPE_NAME(JobDetailHomePageViewController)

 public:
  using RecordDetailHomePageViewController::RecordDetailHomePageViewController;

  Screens childScreens() const override;
};

using JobDetailNotesPageViewController = RecordNotesTabController<JobDetailKind>;
using JobDetailDocumentsPageViewController = RecordDocumentsTabController<JobDetailKind>;

// The job screen: the job's header card over the tabs Details, Notes and
// Documents, with the record screen's bars and menu (see
// RecordDetailScreenViewController). Made with
// makeViewController<JobDetailViewController>(viewModel) and pushed by the
// screen that opens the job. Main thread only.
class JobDetailViewController
    : public RecordDetailKindViewController<JobDetailKind, JobDetailNotesPageViewController,
                                            JobDetailDocumentsPageViewController> {
  UI_TYPE_NAME(JobDetailViewController)

 public:
  using RecordDetailKindViewController::RecordDetailKindViewController;
};
