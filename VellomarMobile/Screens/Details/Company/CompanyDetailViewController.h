#pragma once

#include <string>
#include <vector>

#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailScreenViewController.h"
#include "VellomarMobile/Screens/Shared/Openers/CompanyDetailOpener.h"

class CompanyDetailHomePageViewController;
class CompanyDetailNotesPageViewController;
class CompanyDetailDocumentsPageViewController;

// The company screen: the company's header card over the tabs Details, Notes
// and Documents, with the record screen's bars and menu (see
// RecordDetailScreenViewController).
//
// Made with makeViewController<CompanyDetailViewController>(viewModel) and
// pushed by the screen that opens the company. Main thread only.
class CompanyDetailViewController
    : public RecordDetailScreenViewController<
          CompanyDetailViewModel, CompanyDetailHomePageViewController,
          CompanyDetailNotesPageViewController, CompanyDetailDocumentsPageViewController> {
  UI_TYPE_NAME(CompanyDetailViewController)

 public:
  using RecordDetailScreenViewController::RecordDetailScreenViewController;

  std::vector<std::string> tabTitleKeys() const override;
  Controllers controllers() override;
};
