/*
 * Turns typed text into searches on the tab's pages and keeps the shown page, the search type and
 * the term in step. Text flows from searchInput through a debounce and a length filter into
 * currentSearch, whose change prepares the pages of the other types and searches the one of the
 * current type. A page change flows from currentPageIndex into searchType, which searches the
 * newly shown page with the same term. didInit must run before any of this works, as it makes the
 * subscriptions; viewAppeared starts the first searches.
 */
#include "VellomarMobile/Screens/Home/Searches/SearchesViewModel.h"

#include <utility>

#include "Platform/Foundation/String.h"
#include "Platform/Reactive/PublisherTiming.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Application/AppNotifications.h"
#include "VellomarMobile/Controllers/AnalyticsController.h"
#include "VellomarMobile/Controllers/Overlays/DependencyProtocols.h"

namespace {

// A vector of derived pointers does not convert to a vector of base pointers, so the pointers are
// copied one by one; both vectors share the same pages.
std::vector<std::shared_ptr<DetailPageViewModel>> searchesPages(
    const std::vector<std::shared_ptr<SearchesDetailPageViewModel>>& pages) {
  return {pages.begin(), pages.end()};
}

// The all case leaves the switch and shares the final return, which also covers a value outside
// the enumerators.
AnalyticsSearchMethod searchesMethod(SearchType type) {
  switch (type) {
    case SearchType::all:
      break;
    case SearchType::candidates:
      return AnalyticsSearchMethod::candidates;
    case SearchType::contacts:
      return AnalyticsSearchMethod::contacts;
    case SearchType::companies:
      return AnalyticsSearchMethod::companies;
    case SearchType::jobs:
      return AnalyticsSearchMethod::jobs;
  }
  return AnalyticsSearchMethod::all;
}

}  // namespace

SearchesViewModel::SearchesViewModel(
    PageDependencies pageDependencies, Dependencies<HasDebounceQueue> dependencies,
    int minSearchTermLength, double debounceInterval,
    std::vector<std::shared_ptr<SearchesDetailPageViewModel>> pages,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : DetailPagesViewModel(std::move(pageDependencies), searchesPages(pages), presentingViewModel),
      minSearchTermLength(minSearchTermLength),
      debounceInterval(debounceInterval),
      dependencies_(std::move(dependencies)) {}

// Sets up the chain of subscriptions. They are stored with this object, so the closures hold it
// weakly; a strong capture would keep it alive through its own subscriptions.
void SearchesViewModel::didInit() {
  DetailPagesViewModel::didInit();
  std::weak_ptr<SearchesViewModel> weak = sharedAs<SearchesViewModel>();
  const auto queue = viewModelQueue();
  // A negative minimum becomes 0 first, since casting it straight to size_t would give a huge
  // number that no text could exceed.
  const auto minimum = static_cast<std::size_t>(std::max(minSearchTermLength, 0));
  searchInput.publisher()
      .debounce(SchedulerStride(debounceInterval),
                dependencies_.get<HasDebounceQueue>().debounceQueue())
      .receive(queue)
      .map([minimum](const std::string& text) {
        // Text must be longer than the minimum to count as a term. With a minimum of 2, "ab"
        // becomes the empty term and "abc" passes. Duplicates are removed after this step, so
        // typing "a", pausing and typing "ab" yields the empty term once.
        return characterCount(text) > minimum ? text : std::string();
      })
      .removeDuplicates()
      .sink([weak](const std::string& term) {
        if (auto self = weak.lock()) self->currentSearch = term;
      })
      .store(notifierSubscriptions);
  // The first value is skipped so that subscribing does not itself start a search; viewAppeared
  // does that.
  currentSearch.publisher()
      .dropFirst()
      .receive(queue)
      .removeDuplicates()
      .sink([weak](const std::string& term) {
        if (auto self = weak.lock()) self->onCurrentSearchChanged(self->searchType.get(), term);
      })
      .store(notifierSubscriptions);
  // A new type searches its page with the term already committed, so moving between pages keeps
  // the term.
  searchType.publisher()
      .dropFirst()
      .removeDuplicates()
      .receive(queue)
      .sink([weak](SearchType type) {
        if (auto self = weak.lock()) self->searchRecords(type, self->currentSearch.get());
      })
      .store(notifierSubscriptions);
  currentPageIndex.publisher()
      .removeDuplicates()
      .receive(queue)
      .sink([weak](std::int64_t index) {
        auto self = weak.lock();
        // Before the first page shows the index is -1; there is no sixth page.
        const auto& cases = SearchTypes::allCases();
        if (!self || index < 0 || index >= static_cast<std::int64_t>(cases.size())) return;
        // The index is read as a position in allCases(), so the pages must be given in that order.
        // Setting the type triggers the subscription above, which runs the search.
        self->searchType = cases[static_cast<std::size_t>(index)];
      })
      .store(notifierSubscriptions);
}

// Only stores the text; the search follows once typing has paused for the debounce interval.
void SearchesViewModel::search(const std::string& text) {
  searchInput = text;
}

// Looks a page up by its type, not its position, and gives null when no page has that type.
std::shared_ptr<SearchesDetailPageViewModel> SearchesViewModel::page(SearchType type) const {
  for (const auto& page : pageViewModels()) {
    auto searches = std::dynamic_pointer_cast<SearchesDetailPageViewModel>(page);
    if (searches && searches->searchType() == type) return searches;
  }
  return nullptr;
}

// Looks the page up by its position on screen. Null before the first page shows, when the index is
// -1, or when the index is past the last page.
std::shared_ptr<SearchesDetailPageViewModel> SearchesViewModel::currentSearchViewModel() const {
  const auto index = currentPageIndex.get();
  if (index < 0 || index >= static_cast<std::int64_t>(pageViewModels().size())) return nullptr;
  return std::dynamic_pointer_cast<SearchesDetailPageViewModel>(
      pageViewModels()[static_cast<std::size_t>(index)]);
}

// Pages of other types are only prepared for the new term; their own search runs when they are
// selected and searchType changes.
void SearchesViewModel::onCurrentSearchChanged(SearchType type, const std::string& term) {
  for (const auto& page : pageViewModels()) {
    auto searches = std::dynamic_pointer_cast<SearchesDetailPageViewModel>(page);
    if (searches && searches->searchType() != type) searches->prepareForSearch(term);
  }
  searchRecords(type, term);
}

// The search is reported to analytics on each call, before the page decides whether the term needs
// a request.
void SearchesViewModel::searchRecords(SearchType type, const std::string& term) {
  analyticsController()->reportSearch(searchesMethod(type));
  if (auto shown = page(type)) shown->search(term);
}

// Only the first appearance loads, giving every page its content before it is swiped to. The flag
// is set first, and later calls return at once.
void SearchesViewModel::viewAppeared() {
  if (isLoaded_) return;
  isLoaded_ = true;
  for (SearchType type : SearchTypes::allCases()) searchRecords(type, currentSearch.get());
}

// Acts only on a swipe back. The pages are then told of a manual dismissal, not of the swipe.
void SearchesViewModel::childViewModelDidDismiss(DismissMode mode) {
  if (mode != DismissMode::swipedBack) return;
  NotificationCenter::defaultCenter()->post(AppNotifications::didSwipeBackToHome());
  for (const auto& page : pageViewModels()) page->childViewModelDidDismiss(DismissMode::manual);
}

// The page on screen makes the record's view model, so that page becomes its presenter; with no
// page on screen the result is null. The three methods below work alike.
std::shared_ptr<CandidateDetailViewModel> SearchesViewModel::createCandidateDetailViewModel(
    const SearchesItemViewModel& card) {
  auto page = currentSearchViewModel();
  return page ? page->createCandidateDetailViewModel(card) : nullptr;
}

std::shared_ptr<ContactDetailViewModel> SearchesViewModel::createContactDetailViewModel(
    const SearchesItemViewModel& card) {
  auto page = currentSearchViewModel();
  return page ? page->createContactDetailViewModel(card) : nullptr;
}

std::shared_ptr<CompanyDetailViewModel> SearchesViewModel::createCompanyDetailViewModel(
    const SearchesItemViewModel& card) {
  auto page = currentSearchViewModel();
  return page ? page->createCompanyDetailViewModel(card) : nullptr;
}

std::shared_ptr<JobDetailViewModel> SearchesViewModel::createJobDetailViewModel(
    const SearchesItemViewModel& card) {
  auto page = currentSearchViewModel();
  return page ? page->createJobDetailViewModel(card) : nullptr;
}

// Fetches the next results for the page of the current type, or does nothing if there is no such
// page.
void SearchesViewModel::loadMore() {
  if (auto shown = page(searchType.get())) shown->searchNext();
}
