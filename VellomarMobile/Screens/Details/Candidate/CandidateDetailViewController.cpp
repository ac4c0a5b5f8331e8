#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewController.h"

#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/DocumentsPage/CandidateDetailDocumentsPageViewController.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/HomePage/CandidateDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/NotesPage/CandidateDetailNotesPageViewController.h"

std::vector<std::string> CandidateDetailViewController::tabTitleKeys() const {
  return {"candidatedetailview-tab-details", "candidatedetailview-tab-notes",
          "candidatedetailview-tab-documents", "candidatedetailview-tab-resume"};
}

CandidateDetailViewController::Controllers CandidateDetailViewController::controllers() {
  return {homeController(), notesController(), documentsController(), applicationsController()};
}

const std::shared_ptr<CandidateDetailHomePageViewController>&
CandidateDetailViewController::homeController() {
  if (!homeController_) {
    homeController_ =
        makeViewController<CandidateDetailHomePageViewController>(viewModel->homeViewModel);
  }
  return homeController_;
}

const std::shared_ptr<CandidateDetailNotesPageViewController>&
CandidateDetailViewController::notesController() {
  if (!notesController_) {
    notesController_ =
        makeViewController<CandidateDetailNotesPageViewController>(viewModel->notesViewModel);
  }
  return notesController_;
}

const std::shared_ptr<CandidateDetailDocumentsPageViewController>&
CandidateDetailViewController::documentsController() {
  if (!documentsController_) {
    documentsController_ = makeViewController<CandidateDetailDocumentsPageViewController>(
        viewModel->documentsViewModel);
  }
  return documentsController_;
}

const std::shared_ptr<CandidateDetailResumePageViewController>&
CandidateDetailViewController::applicationsController() {
  if (!applicationsController_) {
    applicationsController_ = makeViewController<CandidateDetailResumePageViewController>(
        viewModel->applicationsViewModel);
  }
  return applicationsController_;
}
