#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesViewModel.h"

namespace {

using SearchesPage = SearchesDetailPageViewModel;

// One quick search of the facade the root holds when the page asks; a
// request without a root or facade fails as one without a session would.
template <class Search>
SearchesPage::SearchPublisher searchesPublisher(std::weak_ptr<StateController> weak,
                                                Search search) {
  return [weak, search](const std::string& term, int offset, int limit,
                        bool isRefresh) -> AnyPublisher<SearchRecordList, NetworkError> {
    auto self = weak.lock();
    auto api = self ? self->apiController() : nullptr;
    if (!api) {
      return Fail<SearchRecordList, NetworkError>(
          NetworkError::other(std::make_exception_ptr(NoSessionError())));
    }
    return ((*api).*search)(term, offset, limit, isRefresh);
  };
}

// The cards of one recent list, read anew on every call (nothing stored
// yet is no card).
template <class List>
SearchesPage::RecentsLoader searchesRecents(std::weak_ptr<StateController> weak, List list) {
  return [weak, list]() {
    std::vector<SearchesPage::Card> cards;
    auto self = weak.lock();
    if (!self) return cards;
    const auto records = ((*self->recentRecordsController()).*list).get();
    for (const auto& record : records.value_or(typename decltype(records)::value_type{})) {
      if (auto card = self->createSearchesItemViewModel(record)) cards.push_back(std::move(card));
    }
    return cards;
  };
}

// The placeholder card of a kind of key.
template <class Key>
SearchesPage::CardPlaceholderCreator searchesPlaceholders(std::weak_ptr<StateController> weak) {
  return [weak](std::int64_t id) -> SearchesPage::Card {
    auto self = weak.lock();
    return self ? self->createSearchesItemViewModel(Key::placeholder(id)) : nullptr;
  };
}

template <class Page, class Key, class Search, class List>
std::shared_ptr<Page> searchesPage(const std::shared_ptr<StateController>& root,
                                   std::int64_t pageIndex, Search search, List list,
                                   SearchesPage::CardPlaceholderCreator placeholders = nullptr) {
  std::weak_ptr<StateController> weak = root;
  if (!placeholders) placeholders = searchesPlaceholders<Key>(weak);
  return makeViewModel<Page>(root, pageIndex, searchesRecents(weak, list),
                             searchesPublisher(weak, search), std::move(placeholders));
}

}  // namespace

std::shared_ptr<SearchesViewModel> StateController::createSearchesViewModel(
    int minSearchTermLength, double debounceInterval,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  auto all = createSearchesAllRecordsViewModel(1);
  auto candidates = createSearchesCandidatesViewModel(2);
  auto contacts = createSearchesContactsViewModel(3);
  auto companies = createSearchesCompaniesViewModel(4);
  auto jobs = createSearchesJobsViewModel(5);
  return makeViewModel<SearchesViewModel>(shared_from_this(), minSearchTermLength, debounceInterval,
                                          std::move(all), std::move(candidates),
                                          std::move(contacts), std::move(companies),
                                          std::move(jobs), presentingViewModel);
}

std::shared_ptr<SearchesAllRecordsViewModel> StateController::createSearchesAllRecordsViewModel(
    std::int64_t pageIndex) {
  std::weak_ptr<StateController> weak = shared_from_this();
  // Placeholders of the four kinds in turn, by the id's remainder.
  auto mixed = [weak](std::int64_t id) -> SearchesPage::Card {
    auto self = weak.lock();
    if (!self) return nullptr;
    switch (id % 4) {
      case 0:
        return self->createSearchesItemViewModel(SearchCandidate::placeholder(id));
      case 1:
        return self->createSearchesItemViewModel(SearchContact::placeholder(id));
      case 2:
        return self->createSearchesItemViewModel(SearchCompany::placeholder(id));
      default:
        return self->createSearchesItemViewModel(SearchJob::placeholder(id));
    }
  };
  return searchesPage<SearchesAllRecordsViewModel, SearchCandidate>(
      shared_from_this(), pageIndex, &APIController::searchAllRecordsPublisher,
      &SearchRecentRecordsController::recentAll, mixed);
}

std::shared_ptr<SearchesCandidatesViewModel> StateController::createSearchesCandidatesViewModel(
    std::int64_t pageIndex) {
  return searchesPage<SearchesCandidatesViewModel, SearchCandidate>(
      shared_from_this(), pageIndex, &APIController::searchCandidatesPublisher,
      &SearchRecentRecordsController::candidates);
}

std::shared_ptr<SearchesContactsViewModel> StateController::createSearchesContactsViewModel(
    std::int64_t pageIndex) {
  return searchesPage<SearchesContactsViewModel, SearchContact>(
      shared_from_this(), pageIndex, &APIController::searchContactsPublisher,
      &SearchRecentRecordsController::contacts);
}

std::shared_ptr<SearchesCompaniesViewModel> StateController::createSearchesCompaniesViewModel(
    std::int64_t pageIndex) {
  return searchesPage<SearchesCompaniesViewModel, SearchCompany>(
      shared_from_this(), pageIndex, &APIController::searchCompaniesPublisher,
      &SearchRecentRecordsController::companies);
}

std::shared_ptr<SearchesJobsViewModel> StateController::createSearchesJobsViewModel(
    std::int64_t pageIndex) {
  return searchesPage<SearchesJobsViewModel, SearchJob>(shared_from_this(), pageIndex,
                                                        &APIController::searchJobsPublisher,
                                                        &SearchRecentRecordsController::jobs);
}

std::shared_ptr<SearchesItemViewModel> StateController::createSearchesItemViewModel(
    const SearchCandidate& key) {
  return searchesItemViewModel(shared_from_this(), key);
}

std::shared_ptr<SearchesItemViewModel> StateController::createSearchesItemViewModel(
    const SearchContact& key) {
  return searchesItemViewModel(shared_from_this(), key);
}

std::shared_ptr<SearchesItemViewModel> StateController::createSearchesItemViewModel(
    const SearchCompany& key) {
  return searchesItemViewModel(shared_from_this(), key);
}

std::shared_ptr<SearchesItemViewModel> StateController::createSearchesItemViewModel(
    const SearchJob& key) {
  return searchesItemViewModel(shared_from_this(), key);
}

std::shared_ptr<SearchesItemViewModel> StateController::createSearchesItemViewModel(
    const SearchRecord& record) {
  return createSearchesItemViewModel(record, true, nullptr);
}

std::shared_ptr<SearchesItemViewModel> StateController::createSearchesItemViewModel(
    const SearchRecord& record, bool isSearchAll, SearchesCardAction cardAction) {
  return searchesItemViewModel(shared_from_this(), record, isSearchAll, std::move(cardAction));
}
