#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Foundation/Date.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Reactive/Published.h"
#include "VellomarAPI/Sources/Schema/Enums/UserTaskSort.h"
#include "VellomarMobile/Application/SearchState.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/TasksViewModelBuilder.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSourceDelegate.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Models/Tasks/TaskFilter.h"
#include "VellomarMobile/Models/Tasks/TasksByDateRange.h"
#include "VellomarMobile/Networking/NetworkError.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksListRow.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksViewModel/TasksItemViewModel.h"

class APIController;
class DateController;
class SettingsController;
class TaskDetailViewModel;

// The key of one day's task search: the day's start and end, the overdue
// cut-off, the two inclusions of the saved filter and the order.
struct TasksFilter {
  Date startAt{};
  Date endAt{};
  Date overdueAt{};
  bool includeCompleted = false;
  bool includeOverdue = false;
  VellomarAPI::UserTaskSort orderBy = VellomarAPI::UserTaskSort::dueDate;

  friend bool operator==(const TasksFilter&, const TasksFilter&) = default;
};

// The day's tasks in sections keyed by their completed flag.
using TasksSearchState = SearchState<bool, ListItemRef<TasksItemViewModel>, TasksFilter>;

// The page of one day's tasks of the Tasks tab. It loads the day ten tasks
// at a time through the task-list function it was given, with the overdue
// and completed tasks the saved filter asks for, into an upcoming and a
// completed section; keeps the section titles and the footer's caption;
// opens the filter picker from the first section's trailing title and
// stores the filter chosen there; reloads when a task is added or edited
// (the whole day again while the day is still loading, whose request may
// have gone out before the task was saved); and runs the completion and
// deletion that its rows ask for through the `taskCompletion` and
// `taskDeletion` notifications.
//
// Every completion, reopening and deletion asked for is sent, once, in the
// order asked, one at a time, whatever else the page is doing: no load, day
// change or refresh cancels one. While one is waiting or on its way the
// day's pages are not asked for (one in flight is dropped: its answer may
// predate the change and show the row as it was); once the last is
// answered, the list is loaded again as far as it was shown and a page
// more, showing what the service now holds (after a failure too, which
// also shows the network-error toast).
//
// Made by the view-model builder with makeViewModel; main thread only.
class TasksListPageViewModel : public DetailPageViewModel,
                               public DetailPageDataSourceDelegate<TasksItemViewModel> {
 public:
  using TasksListDependencies = Dependencies<HasAPIController, HasDateController,
                                             HasSettingsController, TasksViewModelBuilder>;
  using TasksPublisher = std::function<AnyPublisher<TasksByDateRange, NetworkError>(
      Date start, Date end, Date overdue, bool includeCompleted, bool includeOverdue,
      VellomarAPI::UserTaskSort orderBy, int offset, int limit)>;
  // The page's placeholder rows; both bases name the type.
  using PlaceholderCreator = DetailPageViewModel::PlaceholderCreator;

  template <class Root>
  TasksListPageViewModel(const std::shared_ptr<Root>& dependencies, std::int64_t pageIndex,
                         Date initialDate, TaskFilter taskFilter, TasksPublisher tasksPublisher,
                         PlaceholderCreator placeholderCreator)
      : TasksListPageViewModel(PageDependencies(dependencies), TasksListDependencies(dependencies),
                               pageIndex, initialDate, taskFilter, std::move(tasksPublisher),
                               std::move(placeholderCreator)) {}
  TasksListPageViewModel(PageDependencies pageDependencies, TasksListDependencies dependencies,
                         std::int64_t pageIndex, Date initialDate, TaskFilter taskFilter,
                         TasksPublisher tasksPublisher, PlaceholderCreator placeholderCreator);
  ~TasksListPageViewModel() override;

  // Created empty; nothing here fills it.
  Published<std::vector<std::shared_ptr<TasksItemViewModel>>> placeholders{this, {}};
  DetailPageListState<TasksSearchState> searchState{this, TasksSearchState::none{}};
  // The day shown.
  Published<Date> date;
  // The footer's caption ("Tasks for today").
  Published<std::string> footerDate{this, ""};
  // The day's query whose load failed last, while nothing replaced it: a
  // pull-down loads it again. None once a page arrives or another load
  // starts.
  Published<std::optional<TasksFilter>> failedFilter{this, std::nullopt};
  // Set by whoever made the page; the footer's button calls the second.
  std::function<void()> handleEmptyViewActionButtonTapped;
  std::function<void()> handleFooterViewActionButtonTapped;
  // Set by the creator: moves the shown day on to the new today once
  // midnight has passed on today's list; true when it did (the new day then
  // loads). A refresh or reset asks it first, so that a list kept open over
  // midnight is not reloaded as the old day under today's name.
  std::function<bool()> followToday;

  // The filter in force; setting it stores it in the settings when it
  // differs from the stored one.
  const TaskFilter& taskFilter() const { return taskFilter_; }
  virtual void setTaskFilter(const TaskFilter& filter);

  std::vector<std::string> resultsTitles() const override;
  bool hasFilter() const override { return true; }

  // Sets the day; a day equal to the one shown loads nothing.
  virtual void updateDate(Date day);
  virtual void updateFooterDate(Date day);
  virtual void updateState(TasksSearchState state);
  // Drops the page requests in flight; the task changes go on.
  virtual void cancelSearch();
  // Loads a day from its first page, showing the searching state, unless
  // the same filter's result is shown already (whose reload, if one is in
  // flight, goes on).
  virtual void search(Date startAt, Date endAt, Date overdueAt, bool includeCompleted,
                      bool includeOverdue, VellomarAPI::UserTaskSort orderBy);
  // Loads the held filter's first page again, showing the searching state.
  virtual void searchReset();
  void searchNext() override;
  // Loads everything loaded so far and one page more in one request,
  // keeping the rows on screen until the answer replaces them. After a
  // failed load, loads its first page again. Otherwise, without a result
  // held, nothing: a load in flight goes on.
  void searchRefresh() override;
  // Opens the filter picker with the stored filter.
  void trailingTitleTapped(std::int64_t sectionIndex = 0) override;

  // The completion (or reopening) and deletion of a task: sent after those
  // asked for before it.
  virtual void toggleCompletion(std::int64_t taskId, bool isCompleted);
  virtual void deleteAction(std::int64_t taskId);
  // The detail screen of a tapped row, presented by this page.
  virtual std::shared_ptr<TaskDetailViewModel> createTaskDetailViewModel(
      const std::shared_ptr<TasksItemViewModel>& item);

  // The closures of the page's data source.
  std::function<void()> prefetcher() override { return searchNextAction(); }
  DetailPagePlaceholderCreator placeholderItemCreator() override { return placeholderItemAction(); }
  std::function<void(const std::shared_ptr<TasksItemViewModel>&)> itemSelector() override {
    return itemSelectedAction<TasksItemViewModel>();
  }

  void didInit() override;

 protected:
  virtual std::shared_ptr<APIController> apiController() const;
  virtual std::shared_ptr<DateController> dateController() const;
  virtual std::shared_ptr<SettingsController> settingsController() const;

 private:
  void onTaskAdded(const Notification& notification);
  void onTaskUpdated(const Notification& notification);
  void onTaskCompletion(const Notification& notification);
  void onTaskDeletion(const Notification& notification);
  void reloadForStart(const std::optional<std::string>& startAt);
  void dayChanged(Date day);
  void filterChosen(const TaskFilter& filter);
  void searchDay(Date day, const TaskFilter& filter);
  void updateSectionTitles(const TasksSearchState& state);
  void requestPage(const TasksFilter& filter, std::int64_t offset, std::int64_t limit);
  void processResult(const TasksFilter& filter, TasksByDateRange page);
  void handleFailure(const NetworkError& error, const TasksFilter& filter);

  // A task change asked for by a row and not yet answered.
  struct Completion {
    std::int64_t taskId;
    bool isCompleted;
  };
  struct Deletion {
    std::int64_t taskId;
  };
  using TaskMutation = std::variant<Completion, Deletion>;
  void enqueueMutation(TaskMutation mutation);
  void sendFirstMutation();
  void mutationEnded();
  void stopLoadsForMutations();

  TasksListDependencies dependencies_;
  TaskFilter taskFilter_;
  TasksPublisher tasksPublisher_;
  // A page asked for: the day's query and the rows it covers.
  struct PageAsked {
    TasksFilter filter;
    std::int64_t offset = 0;
    std::int64_t limit = 0;
  };
  // One page request in flight: what it asks for, and its subscription
  // among the page's `dataSubscriptions` (cancelled alone: the task changes
  // there go on). `ended` is shared with its handlers, and names it.
  struct SearchInProgress {
    PageAsked page;
    AnyCancellable::Weak subscription;
    std::shared_ptr<bool> ended;
  };
  // The page requests in flight (one request a filter at a time; a request
  // whose page has arrived is no longer counted).
  std::vector<SearchInProgress> searchesInProgress_;
  // The task changes not answered yet, the first on its way.
  std::deque<TaskMutation> mutations_;
  // The page asked for while changes were on their way, sent once they are
  // answered when no result is held (the first page of a day, or a failed
  // load again); with a result held, the reload then covers it.
  std::optional<PageAsked> pageAskedWhileMutating_;
  // Makes a row's model, for the rows of every page.
  std::shared_ptr<const TasksListRow::RowMaker> rowMaker_;
};
