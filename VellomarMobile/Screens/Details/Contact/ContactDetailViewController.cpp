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

std::shared_ptr<UIViewController> ScreenOpener<ContactDetailViewController>::open(
    const std::shared_ptr<ContactDetailViewModel>& viewModel) {
  return makeViewController<ContactDetailViewController>(viewModel);
}
