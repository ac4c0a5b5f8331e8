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

const std::shared_ptr<JobDetailHomePageViewController>& JobDetailViewController::homeController() {
  if (!homeController_) {
    homeController_ = makeViewController<JobDetailHomePageViewController>(viewModel->homeViewModel);
  }
  return homeController_;
}

const std::shared_ptr<JobDetailNotesPageViewController>&
JobDetailViewController::notesController() {
  if (!notesController_) {
    notesController_ =
        makeViewController<JobDetailNotesPageViewController>(viewModel->notesViewModel);
  }
  return notesController_;
}

const std::shared_ptr<JobDetailDocumentsPageViewController>&
JobDetailViewController::documentsController() {
  if (!documentsController_) {
    documentsController_ =
        makeViewController<JobDetailDocumentsPageViewController>(viewModel->documentsViewModel);
  }
  return documentsController_;
}
