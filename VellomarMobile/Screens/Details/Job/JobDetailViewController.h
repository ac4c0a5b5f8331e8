#pragma once

#include <string>
#include <vector>

#include "VellomarMobile/Screens/Details/Job/JobDetailViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailScreenViewController.h"
#include "VellomarMobile/Screens/Shared/Openers/JobDetailOpener.h"

class JobDetailHomePageViewController;
class JobDetailNotesPageViewController;
class JobDetailDocumentsPageViewController;

// The job screen: the job's header card over the tabs Details, Notes
// and Documents, with the record screen's bars and menu (see
// RecordDetailScreenViewController).
//
// Made with makeViewController<JobDetailViewController>(viewModel) and
// pushed by the screen that opens the job. Main thread only.
class JobDetailViewController
    : public RecordDetailScreenViewController<JobDetailViewModel, JobDetailHomePageViewController,
                                              JobDetailNotesPageViewController,
                                              JobDetailDocumentsPageViewController> {
  UI_TYPE_NAME(JobDetailViewController)

 public:
  using RecordDetailScreenViewController::RecordDetailScreenViewController;

  std::vector<std::string> tabTitleKeys() const override;
  Controllers controllers() override;
};
