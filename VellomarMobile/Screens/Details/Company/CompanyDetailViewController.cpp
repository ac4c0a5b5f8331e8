#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewController.h"

#include "VellomarMobile/Screens/Details/Company/CompanyTabs/DocumentsPage/CompanyDetailDocumentsPageViewController.h"
#include "VellomarMobile/Screens/Details/Company/CompanyTabs/HomePage/CompanyDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Company/CompanyTabs/NotesPage/CompanyDetailNotesPageViewController.h"

std::vector<std::string> CompanyDetailViewController::tabTitleKeys() const {
  return {"companydetailview-tab-details", "companydetailview-tab-notes",
          "companydetailview-tab-documents"};
}

CompanyDetailViewController::Controllers CompanyDetailViewController::controllers() {
  return {homeController(), notesController(), documentsController()};
}

const std::shared_ptr<CompanyDetailHomePageViewController>&
CompanyDetailViewController::homeController() {
  if (!homeController_) {
    homeController_ =
        makeViewController<CompanyDetailHomePageViewController>(viewModel->homeViewModel);
  }
  return homeController_;
}

const std::shared_ptr<CompanyDetailNotesPageViewController>&
CompanyDetailViewController::notesController() {
  if (!notesController_) {
    notesController_ =
        makeViewController<CompanyDetailNotesPageViewController>(viewModel->notesViewModel);
  }
  return notesController_;
}

const std::shared_ptr<CompanyDetailDocumentsPageViewController>&
CompanyDetailViewController::documentsController() {
  if (!documentsController_) {
    documentsController_ =
        makeViewController<CompanyDetailDocumentsPageViewController>(viewModel->documentsViewModel);
  }
  return documentsController_;
}
