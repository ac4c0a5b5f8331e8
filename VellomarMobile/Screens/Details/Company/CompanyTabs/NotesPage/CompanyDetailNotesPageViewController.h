/*
 * Binds the shared notes page controller to the company's notes view model. The class itself adds
 * a type name and inherits its constructors, so the tab's behaviour comes from the base.
 */
#pragma once

#include "VellomarMobile/Screens/Details/Company/CompanyTabs/NotesPage/CompanyDetailNotesPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailNotesPageViewController.h"

// The company's Notes tab: the coming-soon panel.
//
// Made with makeViewController<CompanyDetailNotesPageViewController>(viewModel).
class CompanyDetailNotesPageViewController
    : public RecordTabViewController<RecordDetailNotesPageViewController,
                                     CompanyDetailNotesPageViewModel> {
  UI_TYPE_NAME(CompanyDetailNotesPageViewController)
  using RecordTabViewController::RecordTabViewController;
};
