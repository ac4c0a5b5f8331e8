#pragma once

#include <string>
#include <vector>

#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailScreenViewController.h"
#include "VellomarMobile/Screens/Shared/Openers/ContactDetailOpener.h"

class ContactDetailHomePageViewController;
class ContactDetailNotesPageViewController;
class ContactDetailDocumentsPageViewController;

// The contact screen: the contact's header card over the tabs Details, Notes
// and Documents, with the record screen's bars and menu (see
// RecordDetailScreenViewController).
//
// Made with makeViewController<ContactDetailViewController>(viewModel) and
// pushed by the screen that opens the contact. Main thread only.
class ContactDetailViewController
    : public RecordDetailScreenViewController<
          ContactDetailViewModel, ContactDetailHomePageViewController,
          ContactDetailNotesPageViewController, ContactDetailDocumentsPageViewController> {
  UI_TYPE_NAME(ContactDetailViewController)

 public:
  using RecordDetailScreenViewController::RecordDetailScreenViewController;

  std::vector<std::string> tabTitleKeys() const override;
  Controllers controllers() override;
};
