#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarViewModel.h"
#include "VellomarMobile/Screens/Home/Interviews/InterviewsListPageViewModel.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksViewModel.h"

std::shared_ptr<TasksViewModel> StateController::createTasksViewModel(
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  const Date today = apiController()->dateController()->today();
  auto tasks = createTasksListPageViewModel(1, today);
  auto interviews = createInterviewsListPageViewModel(2, today);
  auto calendar = createCalendarViewModel(CalendarViewMode::event, today);
  // The lists' next-day buttons move the calendar, and both lists with it.
  auto nextDay = [calendar] { calendar->nextDay(); };
  tasks->handleEmptyViewActionButtonTapped = nextDay;
  tasks->handleFooterViewActionButtonTapped = nextDay;
  interviews->handleEmptyViewActionButtonTapped = nextDay;
  interviews->handleFooterViewActionButtonTapped = nextDay;
  // Today's list kept open over midnight moves on to the new today.
  tasks->followToday = [weak = std::weak_ptr<CalendarViewModel>(calendar)] {
    const auto calendarModel = weak.lock();
    return calendarModel && calendarModel->followToday();
  };
  return makeViewModel<TasksViewModel>(shared_from_this(), std::move(tasks), std::move(interviews),
                                       std::move(calendar), presentingViewModel);
}

std::shared_ptr<TasksListPageViewModel> StateController::createTasksListPageViewModel(
    std::int64_t pageIndex, Date initialDate) {
  auto api = apiController();
  auto publisher = [api](Date start, Date end, Date overdue, bool includeCompleted,
                         bool includeOverdue, VellomarAPI::UserTaskSort orderBy, int offset,
                         int limit) {
    return api->tasksPublisher(start, end, overdue, includeCompleted, includeOverdue, orderBy,
                               offset, limit);
  };
  std::weak_ptr<StateController> weak = shared_from_this();
  auto placeholders = [weak](std::int64_t id) -> std::shared_ptr<DetailPageItemViewModel> {
    auto self = weak.lock();
    return self ? self->createTaskItemPlaceholder(id) : nullptr;
  };
  return makeViewModel<TasksListPageViewModel>(shared_from_this(), pageIndex, initialDate,
                                               settingsController()->taskFilter(), publisher,
                                               placeholders);
}

std::shared_ptr<TasksItemViewModel> StateController::createTaskItemViewModel(const TaskItem& task) {
  return taskItemViewModel(task, shared_from_this());
}

std::shared_ptr<TasksItemViewModel> StateController::createTaskItemPlaceholder(std::int64_t id) {
  return createTaskItemViewModel(TaskItem::placeholder(id));
}
