#pragma once

#include <memory>

#include "VellomarMobile/Screens/Details/Contact/ContactTabs/HomePage/ContactDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHomePageViewController.h"

// The contact's Details tab (see RecordDetailHomePageViewController): its cards
// open the company's record screen and the candidate the contact also is;
// the secondary screens follow as they are built.
//
// Made with makeViewController<ContactDetailHomePageViewController>(viewModel).
class ContactDetailHomePageViewController
    : public RecordDetailHomePageViewController<ContactDetailHomePageViewModel> {
  UI_TYPE_NAME(ContactDetailHomePageViewController)

 public:
  using RecordDetailHomePageViewController::RecordDetailHomePageViewController;

  std::shared_ptr<UIViewController> childViewController(DisplayState state) override;
};
