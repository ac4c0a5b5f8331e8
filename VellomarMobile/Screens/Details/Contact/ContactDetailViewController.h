#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailViewController.h"

class ContactDetailHomePageViewController;
class ContactDetailNotesPageViewController;
class ContactDetailDocumentsPageViewController;

// The contact screen: the contact's header card over the tabs Details, Notes and
// Documents, with the record screen's bars and menu (see
// RecordDetailViewController).
//
// Made with makeViewController<ContactDetailViewController>(viewModel) and
// pushed by the screen that opens the contact. Main thread only.
class ContactDetailViewController : public RecordDetailViewController<ContactDetailViewModel> {
  UI_TYPE_NAME(ContactDetailViewController)

 public:
  using RecordDetailViewController::RecordDetailViewController;

  std::vector<std::string> tabTitleKeys() const override;
  Controllers controllers() override;

  const std::shared_ptr<ContactDetailHomePageViewController>& homeController();
  const std::shared_ptr<ContactDetailNotesPageViewController>& notesController();
  const std::shared_ptr<ContactDetailDocumentsPageViewController>& documentsController();

 private:
  std::shared_ptr<ContactDetailHomePageViewController> homeController_;
  std::shared_ptr<ContactDetailNotesPageViewController> notesController_;
  std::shared_ptr<ContactDetailDocumentsPageViewController> documentsController_;
};
