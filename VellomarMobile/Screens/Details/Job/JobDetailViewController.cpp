#include "VellomarMobile/Screens/Details/Job/JobDetailViewController.h"

#include "VellomarMobile/Screens/Details/Job/JobTabs/DocumentsPage/JobDetailDocumentsPageViewController.h"
#include "VellomarMobile/Screens/Details/Job/JobTabs/HomePage/JobDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Job/JobTabs/NotesPage/JobDetailNotesPageViewController.h"

std::vector<std::string> JobDetailViewController::tabTitleKeys() const {
  return {"jobdetailview-tab-details", "jobdetailview-tab-notes", "jobdetailview-tab-documents"};
}

JobDetailViewController::Controllers JobDetailViewController::controllers() {
  return {homeController(), notesController(), documentsController()};
}

std::shared_ptr<UIViewController> ScreenOpener<JobDetailViewController>::open(
    const std::shared_ptr<JobDetailViewModel>& viewModel) {
  return makeViewController<JobDetailViewController>(viewModel);
}
