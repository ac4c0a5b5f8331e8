#pragma once

#include "VellomarMobile/Screens/Details/Contact/ContactTabs/DocumentsPage/ContactDetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewController.h"

// The contact's Documents tab: the record documents page over the contact's
// documents, with its empty state and add-document flow.
//
// Made with makeViewController<ContactDetailDocumentsPageViewController>(viewModel).
class ContactDetailDocumentsPageViewController
    : public RecordTabViewController<DetailDocumentsPageViewController,
                                     ContactDetailDocumentsPageViewModel> {
  UI_TYPE_NAME(ContactDetailDocumentsPageViewController)
  using RecordTabViewController::RecordTabViewController;
};
