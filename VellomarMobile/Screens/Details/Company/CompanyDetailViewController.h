#pragma once

#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/RecordDetailScreenViewController.h"

// The company's Details tab (see RecordDetailHomePageViewController): its cards
// open the summary, e-mail, other details, folder, phone numbers, locations,
// subsidiaries and terms screens and the primary contact's and the parent
// company's record screens.
class CompanyDetailHomePageViewController
    : public RecordDetailHomePageViewController<CompanyDetailHomePageViewModel> {
  UI_TYPE_NAME(CompanyDetailHomePageViewController)

 public:
  using RecordDetailHomePageViewController::RecordDetailHomePageViewController;

  Screens childScreens() const override;
};

using CompanyDetailNotesPageViewController = RecordNotesTabController<CompanyDetailKind>;
using CompanyDetailDocumentsPageViewController = RecordDocumentsTabController<CompanyDetailKind>;

// The company screen: the company's header card over the tabs Details, Notes
// and Documents, with the record screen's bars and menu (see
// RecordDetailScreenViewController).
//
// Made with makeViewController<CompanyDetailViewController>(viewModel) and
// pushed by the screen that opens the company. Main thread only.
class CompanyDetailViewController
    : public RecordDetailKindViewController<CompanyDetailKind, CompanyDetailNotesPageViewController,
                                            CompanyDetailDocumentsPageViewController> {
  UI_TYPE_NAME(CompanyDetailViewController)

 public:
  using RecordDetailKindViewController::RecordDetailKindViewController;
};
