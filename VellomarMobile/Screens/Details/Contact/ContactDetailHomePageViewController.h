#pragma once

#include "VellomarMobile/Screens/Details/Contact/ContactDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHomePageViewController.h"

// The contact's Details tab (see RecordDetailHomePageViewController): its cards
// open the summary, e-mail, other details and folder screens and the record
// screens of the contact's company and of the candidate the contact also is.
class ContactDetailHomePageViewController
    : public RecordDetailHomePageViewController<ContactDetailHomePageViewModel> {
  UI_TYPE_NAME(ContactDetailHomePageViewController)

  using RecordDetailHomePageViewController::RecordDetailHomePageViewController;

  Screens childScreens() const override;
};
