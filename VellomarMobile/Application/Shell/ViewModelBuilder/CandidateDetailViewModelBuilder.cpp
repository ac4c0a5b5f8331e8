/*
 * Assembles the candidate screen from the top down: a summary card and header come from the search
 * result, the tabs are built around them, and all are handed to the screen's view model. The tab
 * functions can also be called singly, with the page index given by the caller. The last functions
 * make cells for the cards of the Details tab, returning an empty list where there is nothing to
 * show. Everything made here receives the root or is made through it, so the root must have a
 * shared owner.
 */
#include "VellomarMobile/Application/ViewModelBuilder/CandidateDetailViewModelBuilder.h"

#include "VellomarMobile/Application/Shell/StateControllerRecordBuilders.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Candidates/CareerUpdate.h"
#include "VellomarMobile/Models/Candidates/IdealEmployment.h"
#include "VellomarMobile/Models/Contacts/ProjectedContact.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/DocumentsPage/CandidateDetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/HomePage/CandidateDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/NotesPage/CandidateDetailNotesPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHeaderCardViewModel.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

// The candidate screen and the cards of its Details tab.

std::shared_ptr<CandidateDetailViewModel> StateController::createCandidateDetailViewModel(
    const SearchCandidate& searchCandidate,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  // This one card is shared by the Details and Documents tabs, while the screen receives a second
  // one made from the same search result.
  auto card = createSearchesItemViewModel(searchCandidate);
  auto header = createRecordDetailHeaderCardViewModel(searchCandidate);
  // Page indexes follow the order in which the tabs are passed to the screen: Details 1, Notes 2,
  // Documents 3, resume 4. Keep both in step when adding a tab.
  auto home = createCandidateDetailHomePageViewModel(card, 1);
  auto notes = createCandidateDetailNotesPageViewModel(2);
  auto documents = createCandidateDetailDocumentsPageViewModel(card, 3);
  auto resume = createCandidateDetailResumePageViewModel(4);
  // The screen holds a summary of its own: the Details tab replaces it.
  return makeViewModel<CandidateDetailViewModel>(
      shared_from_this(), createSearchesItemViewModel(searchCandidate), header, home, notes,
      documents, resume, presentingViewModel);
}

std::shared_ptr<CandidateDetailHomePageViewModel>
StateController::createCandidateDetailHomePageViewModel(
    const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) {
  // The cards are made anew on each call, so two Details tabs do not share a configuration.
  return makeViewModel<CandidateDetailHomePageViewModel>(
      shared_from_this(), searchItem, createCandidateDetailHomeConfiguration(), pageIndex);
}

std::shared_ptr<CandidateDetailNotesPageViewModel>
StateController::createCandidateDetailNotesPageViewModel(std::int64_t pageIndex) {
  return makeViewModel<CandidateDetailNotesPageViewModel>(shared_from_this(), pageIndex);
}

std::shared_ptr<CandidateDetailResumePageViewModel>
StateController::createCandidateDetailResumePageViewModel(std::int64_t pageIndex) {
  return makeViewModel<CandidateDetailResumePageViewModel>(shared_from_this(), pageIndex);
}

std::shared_ptr<CandidateDetailDocumentsPageViewModel>
StateController::createCandidateDetailDocumentsPageViewModel(
    const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) {
  // The tab's record is described by the item's id, selector name and type, read now, so
  // searchItem must not be null. The member pointer chooses the candidate's documents call; the
  // helper binds it to the current API controller.
  return makeRecordDocumentsPage<CandidateDetailDocumentsPageViewModel>(
      *this, searchItem, pageIndex, &APIController::candidateDetailDocumentsPublisher);
}

CandidateDetailHomeConfiguration StateController::createCandidateDetailHomeConfiguration() {
  return CandidateDetailHomePageViewModel::emptyCards(*this);
}

std::vector<std::shared_ptr<DetailItemCellViewModel>>
StateController::createCandidateDetailListIdealViewModel(const EmploymentType& employmentType,
                                                         const std::string& defaultCurrencyCode) {
  auto workType = createDetailItemCellViewModel("detailview-detail-work-type-title",
                                                "detailview-detail-work-type-placeholder");
  // A missing work type gives an empty text and not a missing cell. With a salary range but no
  // work type, the result is still two cells, the first one empty, so positions stay fixed.
  workType->text = employmentType.workType ? employmentType.workType->name : "";
  auto salary =
      createDetailItemCellViewModel("candidatedetailview-detail-desired-salary-ideal-title",
                                    "candidatedetailview-detail-desired-salary-ideal-placeholder");
  // The currency code is needed just when there is a salary range to format; without one it goes
  // unused.
  salary->text =
      employmentType.salaryRange ? employmentType.salaryRange->value(defaultCurrencyCode) : "";
  return {workType, salary};
}

std::vector<std::shared_ptr<DetailTextCellViewModel>>
StateController::createCandidateDetailContactRecordViewModel(
    const std::optional<ProjectedContact>& contact) {
  // The contact decides just whether there is a cell. None of its fields is copied into the cell,
  // which carries a title, a placeholder and the contact type.
  if (!contact) return {};
  return {createDetailViewRecordCellViewModel(
      "candidatedetailview-detail-contact-record-title",
      "candidatedetailview-detail-contact-record-placeholder", DetailTextItemType::contact)};
}

std::vector<std::shared_ptr<DetailTextCellViewModel>>
StateController::createCandidateDetailCareerUpdateViewModel(const CareerUpdate& careerUpdate) {
  // An update without data gives an empty list, not a cell with blank text. As with the contact,
  // the update's values do not go into the cell.
  if (!careerUpdate.isHaveData()) return {};
  return {createDetailViewRecordCellViewModel("candidatedetailview-detail-career-update-title",
                                              "detailcellview-view-title",
                                              DetailTextItemType::career)};
}
