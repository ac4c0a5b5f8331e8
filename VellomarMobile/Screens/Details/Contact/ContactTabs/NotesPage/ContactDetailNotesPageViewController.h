#pragma once

#include <memory>

#include "VellomarMobile/Screens/Details/Contact/ContactTabs/NotesPage/ContactDetailNotesPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailNotesPageViewController.h"

// The contact's Notes tab: the coming-soon panel.
//
// Made with makeViewController<ContactDetailNotesPageViewController>(viewModel).
class ContactDetailNotesPageViewController : public RecordDetailNotesPageViewController {
  UI_TYPE_NAME(ContactDetailNotesPageViewController)

 public:
  explicit ContactDetailNotesPageViewController(
      std::shared_ptr<ContactDetailNotesPageViewModel> viewModel)
      : RecordDetailNotesPageViewController(std::move(viewModel)) {}
};
