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

const std::shared_ptr<CandidateDetailResumePageViewController>&
CandidateDetailViewController::applicationsController() {
  return tab(applicationsController_, viewModel->applicationsViewModel);
}

std::shared_ptr<UIViewController> ScreenOpener<CandidateDetailViewController>::open(
    const std::shared_ptr<CandidateDetailViewModel>& viewModel) {
  return makeViewController<CandidateDetailViewController>(viewModel);
}
