/*
 * Builds the job screen with its home, notes and documents pages, numbered 1 to 3. Two summary
 * models are made from the same search result: one is shared by the home and documents pages, the
 * other belongs to the screen. The header comes from the job's own header method, which adjusts
 * the card after making it. As with the other screens, the controller must be owned by a
 * std::shared_ptr before any of this runs.
 */
#include "VellomarMobile/Application/ViewModelBuilder/JobDetailViewModelBuilder.h"

#include "VellomarMobile/Application/Shell/StateControllerRecordBuilders.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobTabs/DocumentsPage/JobDetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobTabs/HomePage/JobDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobTabs/NotesPage/JobDetailNotesPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHeaderCardViewModel.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

// The job screen and the rows of its Details tab.

std::shared_ptr<JobDetailViewModel> StateController::createJobDetailViewModel(
    const SearchJob& searchJob, const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  // This pointer goes to the two pages below but not to the screen, so replacing the screen's
  // summary leaves the pages' one as it was.
  auto card = createSearchesItemViewModel(searchJob);
  auto header = createJobDetailHeaderCardViewModel(searchJob);
  auto home = createJobDetailHomePageViewModel(card, 1);
  auto notes = createJobDetailNotesPageViewModel(2);
  auto documents = createJobDetailDocumentsPageViewModel(card, 3);
  // The screen holds a summary of its own: the Details tab replaces it.
  return makeViewModel<JobDetailViewModel>(shared_from_this(),
                                           createSearchesItemViewModel(searchJob), header, home,
                                           notes, documents, presentingViewModel);
}

std::shared_ptr<JobDetailHomePageViewModel> StateController::createJobDetailHomePageViewModel(
    const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) {
  return makeViewModel<JobDetailHomePageViewModel>(shared_from_this(), searchItem,
                                                   createJobDetailHomeConfiguration(), pageIndex);
}

std::shared_ptr<JobDetailNotesPageViewModel> StateController::createJobDetailNotesPageViewModel(
    std::int64_t pageIndex) {
  return makeViewModel<JobDetailNotesPageViewModel>(shared_from_this(), pageIndex);
}

std::shared_ptr<JobDetailDocumentsPageViewModel>
StateController::createJobDetailDocumentsPageViewModel(
    const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) {
  // Same helper as for contacts, with the page type and the publisher as the two things that
  // change; keep them in step when copying this for another record type.
  return makeRecordDocumentsPage<JobDetailDocumentsPageViewModel>(
      *this, searchItem, pageIndex, &APIController::jobDetailDocumentsPublisher);
}

JobDetailHomeConfiguration StateController::createJobDetailHomeConfiguration() {
  return JobDetailHomePageViewModel::emptyCards(*this);
}
