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

std::shared_ptr<UIViewController> ScreenOpener<CompanyDetailViewController>::open(
    const std::shared_ptr<CompanyDetailViewModel>& viewModel) {
  return makeViewController<CompanyDetailViewController>(viewModel);
}
