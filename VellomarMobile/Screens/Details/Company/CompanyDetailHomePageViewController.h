#pragma once

#include "VellomarMobile/Screens/Details/Company/CompanyDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHomePageViewController.h"

// The company's Details tab (see RecordDetailHomePageViewController): its cards
// open the summary, e-mail, other details, folder, phone numbers, locations,
// subsidiaries and terms screens and the primary contact's and the parent
// company's record screens.
class CompanyDetailHomePageViewController
    : public RecordDetailHomePageViewController<CompanyDetailHomePageViewModel> {
  UI_TYPE_NAME(CompanyDetailHomePageViewController)

  using RecordDetailHomePageViewController::RecordDetailHomePageViewController;

  Screens childScreens() const override;
};
