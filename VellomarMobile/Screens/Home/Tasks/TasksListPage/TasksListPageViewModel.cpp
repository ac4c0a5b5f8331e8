#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksListPageViewModel.h"

#include <algorithm>
#include <any>
#include <memory>
#include <utility>

#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/String.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskUpdate.h"
#include "VellomarMobile/Application/AppNotifications.h"
#include "VellomarMobile/Application/ViewModel/TrackedRequest.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/LoggingController.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Tasks/TaskMutationResults.h"

TasksListPageViewModel::TasksListPageViewModel(PageDependencies pageDependencies,
                                               TasksListDependencies dependencies,
                                               std::int64_t pageIndex, Date initialDate,
                                               TaskFilter taskFilter, TasksPublisher tasksPublisher,
                                               PlaceholderCreator placeholderCreator)
    : DetailPageViewModel(std::move(pageDependencies), pageIndex, false,
                          std::move(placeholderCreator)),
      date(this, initialDate),
      dependencies_(std::move(dependencies)),
      taskFilter_(taskFilter),
      tasksPublisher_(std::move(tasksPublisher)),
      rowMaker_(std::make_shared<const TasksListRow::RowMaker>(
          [dependencies = dependencies_](const TaskItem& task) {
            return dependencies.get<TasksViewModelBuilder>().createTaskItemViewModel(task);
          })) {}

TasksListPageViewModel::~TasksListPageViewModel() {
  NotificationCenter::defaultCenter()->removeObserver(this);
}

std::shared_ptr<APIController> TasksListPageViewModel::apiController() const {
  return dependencies_.get<HasAPIController>().apiController();
}
std::shared_ptr<DateController> TasksListPageViewModel::dateController() const {
  return dependencies_.get<HasDateController>().dateController();
}
std::shared_ptr<SettingsController> TasksListPageViewModel::settingsController() const {
  return dependencies_.get<HasSettingsController>().settingsController();
}

std::vector<std::string> TasksListPageViewModel::resultsTitles() const {
  return {uppercased(Translatable::localized("tasksview-search-title-upcoming")),
          uppercased(Translatable::localized("tasksview-search-title-completed"))};
}

void TasksListPageViewModel::setTaskFilter(const TaskFilter& filter) {
  auto settings = settingsController();
  if (settings->taskFilter() != filter) settings->setTaskFilter(filter);
  taskFilter_ = filter;
}

void TasksListPageViewModel::didInit() {
  DetailPageViewModel::didInit();
  auto leading = leadingTitleTexts.get();
  leading.resize(std::max<std::size_t>(leading.size(), 2));
  leadingTitleTexts = leading;
  auto trailing = trailingTitleTexts.get();
  trailing.resize(std::max<std::size_t>(trailing.size(), 2));
  trailingTitleTexts = trailing;
  updateTrailingTitleText(uppercased(taskFilter_.filterTitle(), Locale::current()), 0);

  // The section titles and the day's search follow at once: the rows and
  // titles of a day no longer shown never stay on screen.
  follow(searchState.publisher(), *this, &TasksListPageViewModel::updateSectionTitles);
  follow(date.publisher().removeDuplicates(), *this, &TasksListPageViewModel::dayChanged);
  follow(
      selectorController()->selectedOption.publisher().dropFirst(), *this,
      [](TasksListPageViewModel& self, const std::optional<SelectorChoice>& choice) {
        if (!choice) return;
        if (auto filter = std::get_if<SelectorChoice::taskFilter>(&choice->value)) {
          self.filterChosen(filter->value);
        }
      },
      viewModelQueue());

  auto center = NotificationCenter::defaultCenter();
  auto self = sharedAs<TasksListPageViewModel>();
  center->addObserver(self, &TasksListPageViewModel::onTaskAdded, AppNotifications::taskAdded());
  center->addObserver(self, &TasksListPageViewModel::onTaskUpdated,
                      AppNotifications::taskUpdated());
  center->addObserver(self, &TasksListPageViewModel::onTaskCompletion,
                      AppNotifications::taskCompletion());
  center->addObserver(self, &TasksListPageViewModel::onTaskDeletion,
                      AppNotifications::taskDeletion());
}

void TasksListPageViewModel::updateSectionTitles(const TasksSearchState& state) {
  const auto titles = resultsTitles();
  updateLeadingTitleText(state.titleText(0, titles[0], recentsTitle(), searchingTitle()), 0);
  updateLeadingTitleText(state.titleText(1, titles[1]), 1);
}

// MARK: Days and filters

void TasksListPageViewModel::updateDate(Date day) {
  date = day;
}

void TasksListPageViewModel::dayChanged(Date day) {
  searchDay(day, taskFilter_);
  updateFooterDate(day);
}

void TasksListPageViewModel::filterChosen(const TaskFilter& filter) {
  setTaskFilter(filter);
  searchDay(date.get(), filter);
  updateTrailingTitleText(uppercased(filter.filterTitle(), Locale::current()), 0);
}

void TasksListPageViewModel::searchDay(Date day, const TaskFilter& filter) {
  auto dates = dateController();
  search(day, nextDay(day, dates->calendar), dates->today(), filter.viewCompleted,
         filter.viewOverdue, filter.sortOrder);
}

void TasksListPageViewModel::updateFooterDate(Date day) {
  const std::string dayText = dateController()->isToday(day)
                                  ? Translatable::localized("tasksfooterview-today")
                                  : Formatting::tasksFooterDateFormatter()->string(day);
  footerDate = Translatable::localized("tasksfooterview-title", dayText);
}

// MARK: Loading

void TasksListPageViewModel::updateState(TasksSearchState state) {
  searchState = std::move(state);
}

// The page requests alone: the task changes among `dataSubscriptions` go
// on. A cancelled request delivers nothing more, not even an answer
// already on its way to the queue.
void TasksListPageViewModel::cancelSearch() {
  pageAskedWhileMutating_ = std::nullopt;
  for (const auto& search : std::exchange(searchesInProgress_, {})) {
    *search.ended = true;
    if (auto kept = search.subscription.lock()) dataSubscriptions.erase(*kept);
  }
}

void TasksListPageViewModel::search(Date startAt, Date endAt, Date overdueAt, bool includeCompleted,
                                    bool includeOverdue, VellomarAPI::UserTaskSort orderBy) {
  const TasksFilter filter{startAt, endAt, overdueAt, includeCompleted, includeOverdue, orderBy};
  const auto& held = searchState.get();
  // The same result shown: a reload of it in flight goes on.
  if (std::holds_alternative<TasksSearchState::found>(held.value) && held.filter() == filter) {
    return;
  }
  cancelSearch();
  failedFilter = std::nullopt;
  updateState(TasksSearchState::searching{});
  requestPage(filter, 0, recordsPerPage);
}

void TasksListPageViewModel::searchReset() {
  if (followToday && followToday()) return;
  const auto filter = searchState.get().filter();
  if (!filter) {
    loggingController()->info("searchReset: Search state filter should not be nil.");
    return;
  }
  cancelSearch();
  failedFilter = std::nullopt;
  updateState(TasksSearchState::searching{});
  requestPage(*filter, 0, recordsPerPage);
}

void TasksListPageViewModel::searchNext() {
  const auto& state = searchState.get();
  if (state.finishedLoading()) return;
  const auto filter = state.filter();
  if (!filter) {
    loggingController()->info("searchNext: Search state filter should not be nil.");
    return;
  }
  requestPage(*filter, state.nextOffset(), recordsPerPage);
}

void TasksListPageViewModel::searchRefresh() {
  if (followToday && followToday()) return;
  // Without a result there is nothing to refresh, and the day's load in
  // flight, if any, goes on. The state as it was before the cancel.
  const auto state = searchState.get();
  const auto filter = state.filter();
  if (!filter) {
    if (const auto failed = failedFilter.get()) {
      // The failed load again, from its first page.
      cancelSearch();
      requestPage(*failed, 0, recordsPerPage);
      return;
    }
    loggingController()->info("searchRefresh: Search state filter should not be nil.");
    return;
  }
  cancelSearch();
  requestPage(*filter, 0, state.count() + recordsPerPage);
}

void TasksListPageViewModel::requestPage(const TasksFilter& filter, std::int64_t offset,
                                         std::int64_t limit) {
  if (!mutations_.empty()) {
    // Asked again once the changes are answered (mutationEnded).
    pageAskedWhileMutating_ = PageAsked{filter, offset, limit};
    return;
  }
  if (std::any_of(searchesInProgress_.begin(), searchesInProgress_.end(),
                  [&](const SearchInProgress& search) { return search.page.filter == filter; })) {
    return;
  }
  auto ended = std::make_shared<bool>(false);
  searchesInProgress_.push_back({{filter, offset, limit}, {}, ended});
  // The request's place in `searchesInProgress_` is given up once: as its
  // page arrives, before the page is shown (the list showing it may ask for
  // the next at once), or as it ends without one.
  auto end = [ended](TasksListPageViewModel& self) {
    if (std::exchange(*ended, true)) return;
    std::erase_if(self.searchesInProgress_,
                  [&](const SearchInProgress& search) { return search.ended == ended; });
  };
  auto subscription = trackRequest(
      *this,
      tasksPublisher_(filter.startAt, filter.endAt, filter.overdueAt, filter.includeCompleted,
                      filter.includeOverdue, filter.orderBy, static_cast<int>(offset),
                      static_cast<int>(limit)),
      [filter, end](TasksListPageViewModel& self, TasksByDateRange page) {
        end(self);
        self.processResult(filter, std::move(page));
      },
      [filter, end](TasksListPageViewModel& self,
                    const Subscribers::Completion<NetworkError>& completion) {
        if (completion.isFailure()) self.handleFailure(completion.error(), filter);
        end(self);
      });
  for (auto& search : searchesInProgress_) {
    if (search.ended == ended) search.subscription = subscription;
  }
}

void TasksListPageViewModel::processResult(const TasksFilter& filter, TasksByDateRange page) {
  TasksSearchState::SectionedPage sectioned;
  sectioned.filter = filter;
  sectioned.offset = page.offset;
  sectioned.limit = page.limit;
  // The rows hold the tasks; a row's model is made when the table first
  // shows it.
  sectioned.records.reserve(page.items.size());
  for (auto& task : page.items) {
    sectioned.records.emplace_back(std::make_shared<TasksListRow>(std::move(task), rowMaker_));
  }
  for (const auto& section : page.sections) {
    sectioned.resultSections.push_back({.value = section.value, .total = section.count});
  }
  // A row whose flag no section of the answer carries goes to the last one.
  // The page is moved into the append: the sections are read from a copy.
  auto sectionOf = [sections = sectioned.resultSections](
                       const ListItemRef<TasksItemViewModel>& row) -> std::size_t {
    const bool isCompleted =
        static_cast<const TasksListRow*>(row.source().get())->task().isCompleted;
    for (std::size_t index = 0; index < sections.size(); ++index) {
      if (sections[index].value == isCompleted) return index;
    }
    return sections.empty() ? 0 : sections.size() - 1;
  };
  reportPagingFault(TasksSearchState::pagingFault(sectioned));
  failedFilter = std::nullopt;
  updateState(searchState.get().append(std::move(sectioned), sectionOf));
}

// The list empties; the footer says the load failed until the next page.
void TasksListPageViewModel::handleFailure(const NetworkError& error, const TasksFilter& filter) {
  reportAnyError(error);
  failedFilter = filter;
  updateState(TasksSearchState::none{});
}

// MARK: Notifications

namespace {

std::optional<std::string> tasksListStartText(const GraphQLNullable<std::string>& at) {
  return at.unwrapped();
}

}  // namespace

void TasksListPageViewModel::onTaskAdded(const Notification& notification) {
  auto input = std::any_cast<VellomarAPI::UserTaskInput>(&notification.object);
  reloadForStart(input ? tasksListStartText(input->startAt()) : std::nullopt);
}

void TasksListPageViewModel::onTaskUpdated(const Notification& notification) {
  auto update = std::any_cast<VellomarAPI::UserTaskUpdate>(&notification.object);
  reloadForStart(update ? tasksListStartText(update->startAt()) : std::nullopt);
}

void TasksListPageViewModel::reloadForStart(const std::optional<std::string>& startAt) {
  const auto filter = searchState.get().filter();
  if (!filter) {
    // No result held: the day is still loading (its request may have gone
    // out before the task was saved, and its answer then lacks it) or its
    // load failed. The day is searched afresh.
    searchDay(date.get(), taskFilter_);
    return;
  }
  const auto start = startAt ? toIsoDate(*startAt) : std::nullopt;
  if (start && isSameDate(filter->startAt, *start, dateController()->calendar)) {
    searchReset();
  } else {
    searchRefresh();
  }
}

void TasksListPageViewModel::onTaskCompletion(const Notification& notification) {
  if (auto row = std::any_cast<std::shared_ptr<TasksItemViewModel>>(&notification.object)) {
    if (*row) toggleCompletion((*row)->id.get(), (*row)->isCompleted.get());
  }
}

void TasksListPageViewModel::onTaskDeletion(const Notification& notification) {
  if (auto row = std::any_cast<std::shared_ptr<TasksItemViewModel>>(&notification.object)) {
    if (*row) deleteAction((*row)->id.get());
  }
}

// MARK: Completion and deletion

void TasksListPageViewModel::toggleCompletion(std::int64_t taskId, bool isCompleted) {
  enqueueMutation(Completion{taskId, isCompleted});
}

void TasksListPageViewModel::deleteAction(std::int64_t taskId) {
  enqueueMutation(Deletion{taskId});
}

std::shared_ptr<TaskDetailViewModel> TasksListPageViewModel::createTaskDetailViewModel(
    const std::shared_ptr<TasksItemViewModel>& item) {
  return dependencies_.get<TasksViewModelBuilder>().createTaskDetailViewModel(
      item, asPresentingViewModel(*this));
}

void TasksListPageViewModel::enqueueMutation(TaskMutation mutation) {
  mutations_.push_back(mutation);
  if (mutations_.size() > 1) return;  // sent once those before it are answered
  stopLoadsForMutations();
  sendFirstMutation();
}

// A page on its way may have been read before the change: it is dropped.
// Without a result held (the day's first page, or a failed load asked
// again) it is asked again once the changes are answered; with one, the
// reload then covers it.
void TasksListPageViewModel::stopLoadsForMutations() {
  std::optional<PageAsked> askAgain;
  if (!searchState.get().filter() && !searchesInProgress_.empty()) {
    askAgain = searchesInProgress_.front().page;
  }
  cancelSearch();
  pageAskedWhileMutating_ = askAgain;
}

void TasksListPageViewModel::sendFirstMutation() {
  const auto api = apiController();
  const auto* completion = std::get_if<Completion>(&mutations_.front());
  AnyPublisher<bool, NetworkError> request =
      completion ? AnyPublisher<bool, NetworkError>(
                       api->taskCompletedPublisher(completion->taskId, completion->isCompleted)
                           .map([](const UpdateUserTaskCompletion&) { return true; }))
                 : AnyPublisher<bool, NetworkError>(
                       api->taskDeletedPublisher(std::get<Deletion>(mutations_.front()).taskId)
                           .map([](const DeleteUserTask&) { return true; }));
  const std::string name = completion ? "ToggleCompletion " : "Deletion ";
  trackRequest(
      *this, std::move(request), [](TasksListPageViewModel&, bool) {},
      [name](TasksListPageViewModel& self,
             const Subscribers::Completion<NetworkError>& completion) {
        if (completion.isFailure()) {
          self.toastController()->showNetworkError(completion.error());
          self.loggingController()->debug(name + "Failed " + completion.error().what());
        } else {
          self.loggingController()->debug(name + "Finished");
        }
        self.mutations_.pop_front();
        if (self.mutations_.empty()) {
          self.mutationEnded();
        } else {
          self.sendFirstMutation();
        }
      });
}

// The list as the service now holds it: the rows shown and a page more, or
// the page asked for meanwhile when none were shown.
void TasksListPageViewModel::mutationEnded() {
  if (searchState.get().filter()) {
    searchRefresh();
  } else if (const auto asked = std::exchange(pageAskedWhileMutating_, std::nullopt)) {
    requestPage(asked->filter, asked->offset, asked->limit);
  }
}

void TasksListPageViewModel::trailingTitleTapped(std::int64_t) {
  selectorController()->chooseTaskFilter(settingsController()->taskFilter());
}
