#pragma once

#include <memory>

#include "VellomarMobile/Screens/Details/Contact/ContactTabs/DocumentsPage/ContactDetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewController.h"

// The contact's Documents tab: the record documents page over the contact's
// documents, with its empty state and add-document flow.
//
// Made with makeViewController<ContactDetailDocumentsPageViewController>(viewModel).
class ContactDetailDocumentsPageViewController : public DetailDocumentsPageViewController {
  UI_TYPE_NAME(ContactDetailDocumentsPageViewController)

 public:
  explicit ContactDetailDocumentsPageViewController(
      std::shared_ptr<ContactDetailDocumentsPageViewModel> viewModel)
      : DetailDocumentsPageViewController(std::move(viewModel)) {}
};
