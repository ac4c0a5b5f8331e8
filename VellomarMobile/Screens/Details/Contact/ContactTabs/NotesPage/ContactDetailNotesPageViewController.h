/*
 * Binds the shared notes page controller to the contact's notes view model. The class itself adds
 * a type name and inherits its constructors, so the tab's behaviour comes from the base.
 */
#pragma once

#include "VellomarMobile/Screens/Details/Contact/ContactTabs/NotesPage/ContactDetailNotesPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailNotesPageViewController.h"

// The contact's Notes tab: the coming-soon panel.
//
// Made with makeViewController<ContactDetailNotesPageViewController>(viewModel).
class ContactDetailNotesPageViewController
    : public RecordTabViewController<RecordDetailNotesPageViewController,
                                     ContactDetailNotesPageViewModel> {
  UI_TYPE_NAME(ContactDetailNotesPageViewController)
  using RecordTabViewController::RecordTabViewController;
};
