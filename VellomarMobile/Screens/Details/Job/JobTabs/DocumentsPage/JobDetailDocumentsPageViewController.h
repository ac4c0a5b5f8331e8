#pragma once

#include <memory>

#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewController.h"
#include "VellomarMobile/Screens/Details/Job/JobTabs/DocumentsPage/JobDetailDocumentsPageViewModel.h"

// The job's Documents tab: the record documents page over the job's
// documents, with its empty state and add-document flow.
//
// Made with makeViewController<JobDetailDocumentsPageViewController>(viewModel).
class JobDetailDocumentsPageViewController : public DetailDocumentsPageViewController {
  UI_TYPE_NAME(JobDetailDocumentsPageViewController)

 public:
  explicit JobDetailDocumentsPageViewController(
      std::shared_ptr<JobDetailDocumentsPageViewModel> viewModel)
      : DetailDocumentsPageViewController(std::move(viewModel)) {}
};
