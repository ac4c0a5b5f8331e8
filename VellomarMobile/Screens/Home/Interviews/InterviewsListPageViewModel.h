#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/Date.h"
#include "VellomarMobile/Application/SearchState.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/InterviewsViewModelBuilder.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSourceDelegate.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Models/Interviews/InterviewItem.h"
#include "VellomarMobile/Screens/Home/Interviews/InterviewsItemViewModel.h"

class DateController;

// The range one day's interview list asks for: from the day's date to the
// same time one calendar day later.
struct InterviewsFilter {
  Date startAt;
  Date endAt;
  friend bool operator==(const InterviewsFilter&, const InterviewsFilter&) = default;
};

using InterviewsSearchState =
    SearchState<std::string, ListItemRef<InterviewsItemViewModel>, InterviewsFilter>;

// The interviews page of the Tasks tab: the interviews of one calendar day,
// asked for ten at a time, as one section titled with the day's total
// ("INTERVIEWS (25)"), and the footer line that names the day.
//
// A new date (`updateDate`) searches the day: the state goes to
// `searching`, then `found` with the first page; the list asks for further
// pages with searchNext() until all are loaded (one request per range,
// offset and limit at a time). A refresh asks for the first page again and
// replaces the rows when it arrives, without passing through `searching`.
// Any failure shows the error toast and empties the list (`none`). A new
// day or a refresh cancels the requests in flight first.
//
// Made with makeViewModel<InterviewsListPageViewModel>(...); the first
// search of the initial day starts by itself. Main thread only.
class InterviewsListPageViewModel : public DetailPageViewModel,
                                    public DetailPageDataSourceDelegate<InterviewsItemViewModel> {
 public:
  using InterviewsDependencies = Dependencies<HasDateController, InterviewsViewModelBuilder>;
  // One page of the user's interviews starting in [start, end).
  using InterviewsPublisher = std::function<AnyPublisher<InterviewsByDateRange, NetworkError>(
      Date start, Date end, int offset, int limit)>;
  using ItemPlaceholderCreator =
      std::function<std::shared_ptr<InterviewsItemViewModel>(std::int64_t id)>;

  template <class Root>
  InterviewsListPageViewModel(const std::shared_ptr<Root>& dependencies, std::int64_t pageIndex,
                              Date initialDate, InterviewsPublisher interviewsPublisher,
                              ItemPlaceholderCreator placeholderCreator)
      : InterviewsListPageViewModel(PageDependencies(dependencies),
                                    InterviewsDependencies(dependencies), pageIndex, initialDate,
                                    std::move(interviewsPublisher), std::move(placeholderCreator)) {
  }
  InterviewsListPageViewModel(PageDependencies pageDependencies,
                              InterviewsDependencies dependencies, std::int64_t pageIndex,
                              Date initialDate, InterviewsPublisher interviewsPublisher,
                              ItemPlaceholderCreator placeholderCreator);

  DetailPageListState<InterviewsSearchState> searchState{this, InterviewsSearchState::none{}};
  Published<Date> date{this, Date()};
  // "interviewsfooterview-title" filled with "today" or the day ("17
  // December"); empty until the first day.
  Published<std::string> footerDate{this, ""};
  // What the action buttons of the empty and footer views do (the owner
  // sets them); none by default.
  std::function<void()> handleEmptyViewActionButtonTapped;
  std::function<void()> handleFooterViewActionButtonTapped;

  // One text: the upper-cased "interviewsview-search-title".
  std::vector<std::string> resultsTitles() const override;

  virtual void updateDate(Date date);
  virtual void updateState(InterviewsSearchState state);
  // Cancels every request in flight; nothing when none is.
  virtual void cancelSearch();
  // The first page of the range (see the class comment).
  virtual void search(Date startAt, Date endAt, bool isRefresh = false);
  void searchNext() override;
  void searchRefresh() override;
  // The detail screen of a tapped row, presented by this page.
  virtual std::shared_ptr<InterviewDetailViewModel> createInterviewDetailViewModel(
      const std::shared_ptr<InterviewsItemViewModel>& item);

  // MARK: DetailPageDataSourceDelegate
  std::function<void()> prefetcher() override { return searchNextAction(); }
  DetailPagePlaceholderCreator placeholderItemCreator() override { return placeholderItemAction(); }
  std::function<void(const std::shared_ptr<InterviewsItemViewModel>&)> itemSelector() override {
    return itemSelectedAction<InterviewsItemViewModel>();
  }

  void didInit() override;

 private:
  struct SearchParameters {
    InterviewsFilter filter;
    std::int64_t offset = 0;
    std::int64_t limit = 0;
    friend bool operator==(const SearchParameters&, const SearchParameters&) = default;
  };

  std::shared_ptr<DateController> dateController() const;
  void updateFooterDate(Date date);
  void search(const InterviewsFilter& filter, std::int64_t offset, std::int64_t limit,
              bool isRefresh);
  void processResult(const InterviewsFilter& filter, const InterviewsByDateRange& result,
                     bool isRefresh);
  void handleFailure(const NetworkError& error);

  InterviewsDependencies dependencies_;
  InterviewsPublisher interviewsPublisher_;
  std::vector<SearchParameters> searchesInProgress_;
};
