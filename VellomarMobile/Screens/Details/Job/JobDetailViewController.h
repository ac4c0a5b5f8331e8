#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VellomarMobile/Screens/Details/Job/JobDetailViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailViewController.h"

class JobDetailHomePageViewController;
class JobDetailNotesPageViewController;
class JobDetailDocumentsPageViewController;

// The job screen: the job's header card over the tabs Details, Notes and
// Documents, with the record screen's bars and menu (see
// RecordDetailViewController).
//
// Made with makeViewController<JobDetailViewController>(viewModel) and
// pushed by the screen that opens the job. Main thread only.
class JobDetailViewController : public RecordDetailViewController<JobDetailViewModel> {
  UI_TYPE_NAME(JobDetailViewController)

 public:
  using RecordDetailViewController::RecordDetailViewController;

  std::vector<std::string> tabTitleKeys() const override;
  Controllers controllers() override;

  const std::shared_ptr<JobDetailHomePageViewController>& homeController();
  const std::shared_ptr<JobDetailNotesPageViewController>& notesController();
  const std::shared_ptr<JobDetailDocumentsPageViewController>& documentsController();

 private:
  std::shared_ptr<JobDetailHomePageViewController> homeController_;
  std::shared_ptr<JobDetailNotesPageViewController> notesController_;
  std::shared_ptr<JobDetailDocumentsPageViewController> documentsController_;
};
