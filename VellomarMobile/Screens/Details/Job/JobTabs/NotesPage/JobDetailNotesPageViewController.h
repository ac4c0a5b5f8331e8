#pragma once

#include <memory>

#include "VellomarMobile/Screens/Details/Job/JobTabs/NotesPage/JobDetailNotesPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailNotesPageViewController.h"

// The job's Notes tab: the coming-soon panel.
//
// Made with makeViewController<JobDetailNotesPageViewController>(viewModel).
class JobDetailNotesPageViewController : public RecordDetailNotesPageViewController {
  UI_TYPE_NAME(JobDetailNotesPageViewController)

 public:
  explicit JobDetailNotesPageViewController(std::shared_ptr<JobDetailNotesPageViewModel> viewModel)
      : RecordDetailNotesPageViewController(std::move(viewModel)) {}
};
