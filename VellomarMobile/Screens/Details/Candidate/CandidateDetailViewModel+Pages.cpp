/*
 * Lists the four tab view models as the base type the screen pages through. The upcasts need each
 * tab's full class, hence the includes; the list shares ownership of the tabs and copies none.
 */
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewModel.h"

#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"

std::vector<std::shared_ptr<DetailPageViewModel>> CandidateDetailViewModel::pages(
    const std::shared_ptr<CandidateDetailHomePageViewModel>& home,
    const std::shared_ptr<CandidateDetailNotesPageViewModel>& notes,
    const std::shared_ptr<CandidateDetailDocumentsPageViewModel>& documents,
    const std::shared_ptr<CandidateDetailResumePageViewModel>& applications) {
  return {home, notes, documents, applications};
}
