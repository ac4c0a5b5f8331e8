/*
 * Turns a date into pages of interview rows. Setting `date` is the trigger: the subscription made
 * in `didInit` starts the search and renews the footer line. Each request passes through the
 * private `search`, which records its parameters until it ends, and its reply is appended to
 * `searchState`, which the table and the footer follow. Paging continues from that state, whereas
 * a refresh starts again from `date`.
 */
#include "VellomarMobile/Screens/Home/Interviews/InterviewsListPageViewModel.h"

#include <algorithm>
#include <utility>

#include "Platform/Foundation/String.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Application/ViewModel/TrackedRequest.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/Overlays/DependencyProtocols.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Networking/NetworkError.h"

InterviewsListPageViewModel::InterviewsListPageViewModel(PageDependencies pageDependencies,
                                                         InterviewsDependencies dependencies,
                                                         std::int64_t pageIndex, Date initialDate,
                                                         InterviewsPublisher interviewsPublisher,
                                                         ItemPlaceholderCreator placeholderCreator)
    : DetailPageViewModel(std::move(pageDependencies), pageIndex, false,
                          [creator = std::move(placeholderCreator)](
                              std::int64_t id) -> std::shared_ptr<DetailPageItemViewModel> {
                            return creator ? creator(id) : nullptr;
                          }),
      dependencies_(std::move(dependencies)),
      interviewsPublisher_(std::move(interviewsPublisher)) {
  date = initialDate;
}

void InterviewsListPageViewModel::didInit() {
  DetailPageViewModel::didInit();
  // The title and the day's search follow at once, as on the tasks page.
  followLeadingTitle(searchState);
  // Setting the same date again starts no search; reloading that day is the work of
  // `searchRefresh`.
  follow(date.publisher().removeDuplicates(), *this,
         [](InterviewsListPageViewModel& self, Date day) {
           self.search(day, nextDay(day, self.dateController()->calendar));
           self.updateFooterDate(day);
         });
}

std::vector<std::string> InterviewsListPageViewModel::resultsTitles() const {
  return {uppercased(Translatable::localized("interviewsview-search-title"))};
}

std::shared_ptr<DateController> InterviewsListPageViewModel::dateController() const {
  return dependencies_.get<HasDateController>().dateController();
}

void InterviewsListPageViewModel::updateDate(Date newDate) {
  date = newDate;
}

void InterviewsListPageViewModel::updateState(InterviewsSearchState state) {
  searchState = std::move(state);
}

void InterviewsListPageViewModel::cancelSearch() {
  if (searchesInProgress_.empty()) return;
  // Cancelled requests deliver no completion, so their entries are cleared by hand; left behind,
  // they would make the private `search` drop the same page later as a duplicate.
  dataSubscriptions.removeAll();
  searchesInProgress_.clear();
}

void InterviewsListPageViewModel::search(Date startAt, Date endAt, bool isRefresh) {
  cancelSearch();
  const InterviewsFilter filter{startAt, endAt};
  // A range already found is kept rather than asked for again, while after a failure the state is
  // `none` and the same range is requested anew. A refresh skips this check and leaves the old
  // rows in place until the reply comes.
  if (!isRefresh) {
    const auto current = searchState.get();
    if (std::holds_alternative<InterviewsSearchState::found>(current.value) &&
        current.filter() == filter) {
      return;
    }
    updateState(InterviewsSearchState::searching{});
  }
  search(filter, 0, recordsPerPage, isRefresh);
}

void InterviewsListPageViewModel::search(const InterviewsFilter& filter, std::int64_t offset,
                                         std::int64_t limit, bool isRefresh) {
  const SearchParameters parameters{filter, offset, limit};
  // The list may ask for the same page repeatedly while it scrolls; with offset 10 and limit 10
  // already pending, a second such call ends here. `isRefresh` is not compared, which works
  // because the public `search` cancels pending requests before a refresh gets here.
  if (std::find(searchesInProgress_.begin(), searchesInProgress_.end(), parameters) !=
      searchesInProgress_.end()) {
    return;
  }
  if (!interviewsPublisher_) return;
  // Recorded before the request starts, because a publisher that finishes at once would otherwise
  // run the erase below before there is an entry to erase.
  searchesInProgress_.push_back(parameters);
  trackRequest<InterviewsListPageViewModel, InterviewsByDateRange, NetworkError>(
      *this,
      interviewsPublisher_(filter.startAt, filter.endAt, static_cast<int>(offset),
                           static_cast<int>(limit)),
      [filter, isRefresh](InterviewsListPageViewModel& self, const InterviewsByDateRange& result) {
        self.processResult(filter, result, isRefresh);
      },
      [parameters](InterviewsListPageViewModel& self,
                   const Subscribers::Completion<NetworkError>& completion) {
        if (completion.isFailure()) self.handleFailure(completion.error());
        std::erase(self.searchesInProgress_, parameters);
      });
}

void InterviewsListPageViewModel::processResult(const InterviewsFilter& filter,
                                                const InterviewsByDateRange& result,
                                                bool isRefresh) {
  auto& builder = dependencies_.get<InterviewsViewModelBuilder>();
  std::vector<ListItemRef<InterviewsItemViewModel>> rows;
  for (const auto& item : result.items)
    rows.emplace_back(builder.createInterviewItemViewModel(item));
  InterviewsSearchState::Page page{.records = std::move(rows),
                                   .isRefresh = isRefresh,
                                   .filter = filter,
                                   .offset = result.offset,
                                   .limit = result.limit,
                                   .total = result.total};
  // Reads the page before it is moved into the state.
  reportPagingFault(InterviewsSearchState::pagingFault(page));
  updateState(searchState.get().append(std::move(page)));
}

// Leaving `found` also drops the rows of pages loaded earlier, even when only a further page
// failed.
void InterviewsListPageViewModel::handleFailure(const NetworkError& error) {
  reportAnyError(error);
  updateState(InterviewsSearchState::none{});
}

void InterviewsListPageViewModel::searchNext() {
  const auto state = searchState.get();
  if (state.finishedLoading()) return;
  // The filter comes from the state, not from `date`, so a further page belongs to the same range
  // as the rows shown. With 25 interviews and ten a page, the requests start at 0, 10 and 20.
  const auto filter = state.filter();
  if (!filter) return;
  search(*filter, state.nextOffset(), recordsPerPage, false);
}

void InterviewsListPageViewModel::searchRefresh() {
  // Taken from `date`, so a refresh also works when a failure has emptied the list.
  const Date day = date.get();
  search(day, nextDay(day, dateController()->calendar), true);
}

std::shared_ptr<InterviewDetailViewModel>
InterviewsListPageViewModel::createInterviewDetailViewModel(
    const std::shared_ptr<InterviewsItemViewModel>& item) {
  return dependencies_.get<InterviewsViewModelBuilder>().createInterviewDetailViewModel(
      item, asPresentingViewModel(*this));
}

// The word for today or the formatted day is filled into the localised title.
void InterviewsListPageViewModel::updateFooterDate(Date day) {
  const std::string value = dateController()->isToday(day)
                                ? Translatable::localized("interviewsfooterview-today")
                                : Formatting::format(day, *Formatting::tasksFooterDateFormatter());
  footerDate = Translatable::localized("interviewsfooterview-title", value);
}
