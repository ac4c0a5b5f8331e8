#pragma once

#include <memory>

#include "VellomarMobile/Screens/Details/Company/CompanyTabs/DocumentsPage/CompanyDetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewController.h"

// The company's Documents tab: the record documents page over the company's
// documents, with its empty state and add-document flow.
//
// Made with makeViewController<CompanyDetailDocumentsPageViewController>(viewModel).
class CompanyDetailDocumentsPageViewController : public DetailDocumentsPageViewController {
  UI_TYPE_NAME(CompanyDetailDocumentsPageViewController)

 public:
  explicit CompanyDetailDocumentsPageViewController(
      std::shared_ptr<CompanyDetailDocumentsPageViewModel> viewModel)
      : DetailDocumentsPageViewController(std::move(viewModel)) {}
};
