#pragma once

#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewController.h"
#include "VellomarMobile/Screens/Details/Job/JobTabs/DocumentsPage/JobDetailDocumentsPageViewModel.h"

// The job's Documents tab: the record documents page over the job's
// documents, with its empty state and add-document flow.
//
// Made with makeViewController<JobDetailDocumentsPageViewController>(viewModel).
class JobDetailDocumentsPageViewController
    : public RecordTabViewController<DetailDocumentsPageViewController,
                                     JobDetailDocumentsPageViewModel> {
  UI_TYPE_NAME(JobDetailDocumentsPageViewController)
  using RecordTabViewController::RecordTabViewController;
};
