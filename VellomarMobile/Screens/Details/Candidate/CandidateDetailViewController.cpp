/*
 * Hands the candidate screen its four tab controllers in tab order and gives typed access to the
 * last one. Both methods reach that tab through the same applications_ slot and the same view
 * model.
 */
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewController.h"

#include "VellomarMobile/Screens/Details/Record/RecordDetailOpening.h"

CandidateDetailViewController::Controllers CandidateDetailViewController::controllers() {
  return {homeTab().controller, notesTab().controller, documentsTab().controller,
          tab(applications_, viewModel->applicationsViewModel).controller};
}

const std::shared_ptr<CandidateDetailResumePageViewController>&
CandidateDetailViewController::applicationsController() {
  return tab(applications_, viewModel->applicationsViewModel).tab;
}

// Instantiates the opener's members in this source, where the controller and view model are both
// complete types.
template struct RecordDetailOpener<CandidateDetailViewController, CandidateDetailViewModel>;
