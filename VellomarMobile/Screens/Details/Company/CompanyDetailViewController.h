#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailViewController.h"

class CompanyDetailHomePageViewController;
class CompanyDetailNotesPageViewController;
class CompanyDetailDocumentsPageViewController;

// The company screen: the company's header card over the tabs Details, Notes and
// Documents, with the record screen's bars and menu (see
// RecordDetailViewController).
//
// Made with makeViewController<CompanyDetailViewController>(viewModel) and
// pushed by the screen that opens the company. Main thread only.
class CompanyDetailViewController : public RecordDetailViewController<CompanyDetailViewModel> {
  UI_TYPE_NAME(CompanyDetailViewController)

 public:
  using RecordDetailViewController::RecordDetailViewController;

  std::vector<std::string> tabTitleKeys() const override;
  Controllers controllers() override;

  const std::shared_ptr<CompanyDetailHomePageViewController>& homeController();
  const std::shared_ptr<CompanyDetailNotesPageViewController>& notesController();
  const std::shared_ptr<CompanyDetailDocumentsPageViewController>& documentsController();

 private:
  std::shared_ptr<CompanyDetailHomePageViewController> homeController_;
  std::shared_ptr<CompanyDetailNotesPageViewController> notesController_;
  std::shared_ptr<CompanyDetailDocumentsPageViewController> documentsController_;
};
