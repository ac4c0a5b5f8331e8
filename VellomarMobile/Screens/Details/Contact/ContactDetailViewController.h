#pragma once

#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/RecordDetailScreenViewController.h"

// The contact's Details tab (see RecordDetailHomePageViewController): its cards
// open the summary, e-mail, other details and folder screens and the record
// screens of the contact's company and of the candidate the contact also is.
class ContactDetailHomePageViewController
    : public RecordDetailHomePageViewController<ContactDetailHomePageViewModel> {
  UI_TYPE_NAME(ContactDetailHomePageViewController)

 public:
  using RecordDetailHomePageViewController::RecordDetailHomePageViewController;

  Screens childScreens() const override;
};

using ContactDetailNotesPageViewController = RecordNotesTabController<ContactDetailKind>;
using ContactDetailDocumentsPageViewController = RecordDocumentsTabController<ContactDetailKind>;

// The contact screen: the contact's header card over the tabs Details, Notes
// and Documents, with the record screen's bars and menu (see
// RecordDetailScreenViewController).
//
// Made with makeViewController<ContactDetailViewController>(viewModel) and
// pushed by the screen that opens the contact. Main thread only.
class ContactDetailViewController
    : public RecordDetailKindViewController<ContactDetailKind, ContactDetailNotesPageViewController,
                                            ContactDetailDocumentsPageViewController> {
  UI_TYPE_NAME(ContactDetailViewController)

 public:
  using RecordDetailKindViewController::RecordDetailKindViewController;
};
