#pragma once

#include "VellomarMobile/Screens/Details/Company/CompanyTabs/DocumentsPage/CompanyDetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewController.h"

// The company's Documents tab: the record documents page over the company's
// documents, with its empty state and add-document flow.
//
// Made with makeViewController<CompanyDetailDocumentsPageViewController>(viewModel).
class CompanyDetailDocumentsPageViewController
    : public RecordTabViewController<DetailDocumentsPageViewController,
                                     CompanyDetailDocumentsPageViewModel> {
  UI_TYPE_NAME(CompanyDetailDocumentsPageViewController)
  using RecordTabViewController::RecordTabViewController;
};
