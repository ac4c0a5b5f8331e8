#pragma once

#include <memory>

#include "VellomarMobile/Screens/Details/Company/CompanyTabs/NotesPage/CompanyDetailNotesPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailNotesPageViewController.h"

// The company's Notes tab: the coming-soon panel.
//
// Made with makeViewController<CompanyDetailNotesPageViewController>(viewModel).
class CompanyDetailNotesPageViewController : public RecordDetailNotesPageViewController {
  UI_TYPE_NAME(CompanyDetailNotesPageViewController)

 public:
  explicit CompanyDetailNotesPageViewController(
      std::shared_ptr<CompanyDetailNotesPageViewModel> viewModel)
      : RecordDetailNotesPageViewController(std::move(viewModel)) {}
};
