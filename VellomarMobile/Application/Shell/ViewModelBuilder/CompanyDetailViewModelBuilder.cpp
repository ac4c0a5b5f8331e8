/*
 * Assembles the company screen: a search result becomes a summary card and a header, the Details,
 * Notes and Documents tabs are made, and the screen's view model receives them with its presenter.
 * The Details and Documents tabs work from the same card, and the Documents tab gets its data
 * through the API controller's company call. The root passes itself to what it makes, so it must
 * have a shared owner.
 */
#include "VellomarMobile/Application/ViewModelBuilder/CompanyDetailViewModelBuilder.h"

#include "VellomarMobile/Application/Shell/StateControllerRecordBuilders.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyTabs/DocumentsPage/CompanyDetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyTabs/HomePage/CompanyDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyTabs/NotesPage/CompanyDetailNotesPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHeaderCardViewModel.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

// The company screen and the cards of its Details tab.

std::shared_ptr<CompanyDetailViewModel> StateController::createCompanyDetailViewModel(
    const SearchCompany& searchCompany,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  // Made first because two of the tabs below need it; the Notes tab takes nothing but its page
  // index.
  auto card = createSearchesItemViewModel(searchCompany);
  auto header = createCompanyDetailHeaderCardViewModel(searchCompany);
  // The indexes 1 to 3 match the order of the tabs in the screen's arguments, so a tab moved in
  // one place must move in the other.
  auto home = createCompanyDetailHomePageViewModel(card, 1);
  auto notes = createCompanyDetailNotesPageViewModel(2);
  auto documents = createCompanyDetailDocumentsPageViewModel(card, 3);
  // The screen holds a summary of its own: the Details tab replaces it.
  return makeViewModel<CompanyDetailViewModel>(shared_from_this(),
                                               createSearchesItemViewModel(searchCompany), header,
                                               home, notes, documents, presentingViewModel);
}

std::shared_ptr<CompanyDetailHomePageViewModel>
StateController::createCompanyDetailHomePageViewModel(
    const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) {
  return makeViewModel<CompanyDetailHomePageViewModel>(
      shared_from_this(), searchItem, createCompanyDetailHomeConfiguration(), pageIndex);
}

std::shared_ptr<CompanyDetailNotesPageViewModel>
StateController::createCompanyDetailNotesPageViewModel(std::int64_t pageIndex) {
  return makeViewModel<CompanyDetailNotesPageViewModel>(shared_from_this(), pageIndex);
}

std::shared_ptr<CompanyDetailDocumentsPageViewModel>
StateController::createCompanyDetailDocumentsPageViewModel(
    const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) {
  // Reads the item's id, selector name and type at once, so searchItem must not be null. The API
  // controller is captured here too, and a later replacement on the root does not reach this tab.
  return makeRecordDocumentsPage<CompanyDetailDocumentsPageViewModel>(
      *this, searchItem, pageIndex, &APIController::companyDetailDocumentsPublisher);
}

// The cards are made through this root, so they draw on the same controllers as the tab that will
// hold them.
CompanyDetailHomeConfiguration StateController::createCompanyDetailHomeConfiguration() {
  return CompanyDetailHomePageViewModel::emptyCards(*this);
}
