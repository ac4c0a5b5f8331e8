/*
 * Builds the contact screen with its three tab pages, and the card that stands for a linked
 * candidate record. The screen method makes one summary model and hands the same pointer to the
 * home page, the documents page and the screen, so a change to it is seen by all three. The pages
 * take the indices 1 to 3, in the order in which the screen receives them. shared_from_this() is
 * called on the way, so the controller must already be owned by a std::shared_ptr.
 */
#include "VellomarMobile/Application/ViewModelBuilder/ContactDetailViewModelBuilder.h"

#include "VellomarMobile/Application/Shell/StateControllerRecordBuilders.h"
#include "VellomarMobile/Models/Candidates/ProjectedCandidate.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactTabs/DocumentsPage/ContactDetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactTabs/HomePage/ContactDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactTabs/NotesPage/ContactDetailNotesPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHeaderCardViewModel.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

// The contact screen and the cards of its Details tab.

std::shared_ptr<ContactDetailViewModel> StateController::createContactDetailViewModel(
    const SearchContact& searchContact,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  auto card = createSearchesItemViewModel(searchContact);
  auto header = createRecordDetailHeaderCardViewModel(searchContact);
  auto home = createContactDetailHomePageViewModel(card, 1);
  auto notes = createContactDetailNotesPageViewModel(2);
  auto documents = createContactDetailDocumentsPageViewModel(card, 3);
  // One summary for the screen and its tabs until the Details tab loads.
  return makeViewModel<ContactDetailViewModel>(shared_from_this(), card, header, home, notes,
                                               documents, presentingViewModel);
}

std::shared_ptr<ContactDetailHomePageViewModel>
StateController::createContactDetailHomePageViewModel(
    const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) {
  return makeViewModel<ContactDetailHomePageViewModel>(
      shared_from_this(), searchItem, createContactDetailHomeConfiguration(), pageIndex);
}

std::shared_ptr<ContactDetailNotesPageViewModel>
StateController::createContactDetailNotesPageViewModel(std::int64_t pageIndex) {
  return makeViewModel<ContactDetailNotesPageViewModel>(shared_from_this(), pageIndex);
}

std::shared_ptr<ContactDetailDocumentsPageViewModel>
StateController::createContactDetailDocumentsPageViewModel(
    const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) {
  // The member pointer tells the shared helper which APIController publisher serves this page; it
  // must be the contact one, since the helper itself is used for other record types too.
  return makeRecordDocumentsPage<ContactDetailDocumentsPageViewModel>(
      *this, searchItem, pageIndex, &APIController::contactDetailDocumentsPublisher);
}

ContactDetailHomeConfiguration StateController::createContactDetailHomeConfiguration() {
  // Called on the page class and not on a page, because the result is a constructor argument of
  // the page and is needed before one exists.
  return ContactDetailHomePageViewModel::emptyCards(*this);
}

std::vector<std::shared_ptr<DetailTextCellViewModel>>
StateController::createDetailCandidateRecordViewModel(
    const std::optional<ProjectedCandidate>& candidate) {
  // Only the presence of a candidate matters: nothing is read from the record, and the card's text
  // is the localized view label. No candidate gives an empty list.
  if (!candidate) return {};
  return {createDetailViewRecordCellViewModel(
      "contactdetailview-detail-candidate-record-title",
      "contactdetailview-detail-candidate-record-placeholder", DetailTextItemType::candidate)};
}
