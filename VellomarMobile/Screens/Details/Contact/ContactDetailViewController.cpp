#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewController.h"

#include "VellomarMobile/Screens/Details/Contact/ContactTabs/DocumentsPage/ContactDetailDocumentsPageViewController.h"
#include "VellomarMobile/Screens/Details/Contact/ContactTabs/HomePage/ContactDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Contact/ContactTabs/NotesPage/ContactDetailNotesPageViewController.h"

std::vector<std::string> ContactDetailViewController::tabTitleKeys() const {
  return {"contactdetailview-tab-details", "contactdetailview-tab-notes",
          "contactdetailview-tab-documents"};
}

ContactDetailViewController::Controllers ContactDetailViewController::controllers() {
  return {homeController(), notesController(), documentsController()};
}

const std::shared_ptr<ContactDetailHomePageViewController>&
ContactDetailViewController::homeController() {
  if (!homeController_) {
    homeController_ =
        makeViewController<ContactDetailHomePageViewController>(viewModel->homeViewModel);
  }
  return homeController_;
}

const std::shared_ptr<ContactDetailNotesPageViewController>&
ContactDetailViewController::notesController() {
  if (!notesController_) {
    notesController_ =
        makeViewController<ContactDetailNotesPageViewController>(viewModel->notesViewModel);
  }
  return notesController_;
}

const std::shared_ptr<ContactDetailDocumentsPageViewController>&
ContactDetailViewController::documentsController() {
  if (!documentsController_) {
    documentsController_ =
        makeViewController<ContactDetailDocumentsPageViewController>(viewModel->documentsViewModel);
  }
  return documentsController_;
}
