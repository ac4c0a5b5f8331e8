#pragma once

#include <memory>

#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/DocumentsPage/CandidateDetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewController.h"

// The candidate's Documents tab: the record documents page over the
// candidate's documents, with its empty state and add-document flow.
//
// Made with makeViewController<CandidateDetailDocumentsPageViewController>(viewModel).
class CandidateDetailDocumentsPageViewController : public DetailDocumentsPageViewController {
  UI_TYPE_NAME(CandidateDetailDocumentsPageViewController)

 public:
  explicit CandidateDetailDocumentsPageViewController(
      std::shared_ptr<CandidateDetailDocumentsPageViewModel> viewModel)
      : DetailDocumentsPageViewController(std::move(viewModel)) {}
};
