#pragma once

#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/DocumentsPage/CandidateDetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewController.h"

// The candidate's Documents tab: the record documents page over the candidate's
// documents, with its empty state and add-document flow.
//
// Made with makeViewController<CandidateDetailDocumentsPageViewController>(viewModel).
class CandidateDetailDocumentsPageViewController
    : public RecordTabViewController<DetailDocumentsPageViewController,
                                     CandidateDetailDocumentsPageViewModel> {
  UI_TYPE_NAME(CandidateDetailDocumentsPageViewController)
  using RecordTabViewController::RecordTabViewController;
};
