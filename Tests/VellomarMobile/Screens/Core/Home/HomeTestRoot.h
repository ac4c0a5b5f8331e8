#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Reactive/Reactive.h"
#include "Tests/VellomarMobile/Screens/Core/ScreensTestRoot.h"
#include "VellomarAPI/Sources/Schema/Enums/UserTaskSort.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Models/Shared/CalendarDay.h"
#include "VellomarMobile/Models/Tasks/TaskMutationResults.h"
#include "VellomarMobile/Models/Tasks/TasksByDateRange.h"

// One task request the facade was asked for.
struct TasksRequest {
  Date start;
  Date end;
  Date overdue;
  bool includeCompleted = false;
  bool includeOverdue = false;
  VellomarAPI::UserTaskSort orderBy = VellomarAPI::UserTaskSort::dueDate;
  int offset = 0;
  int limit = 0;
};

// The scripted facade with the task calls: each request is recorded and
// answered when the test says, through a subject per request.
class TasksAPIController : public ScriptedAPIController {
 public:
  using ScriptedAPIController::ScriptedAPIController;

  std::vector<TasksRequest> requests;
  std::vector<std::shared_ptr<PassthroughSubject<TasksByDateRange, NetworkError>>> answers;
  std::vector<std::pair<std::int64_t, bool>> completions;
  std::vector<std::shared_ptr<PassthroughSubject<UpdateUserTaskCompletion, NetworkError>>>
      completionAnswers;
  std::vector<std::int64_t> deletions;
  std::vector<std::shared_ptr<PassthroughSubject<DeleteUserTask, NetworkError>>> deletionAnswers;
  // The calendar's event-mark requests, answered never.
  std::vector<std::shared_ptr<PassthroughSubject<FilteredCalendarByDateRange, NetworkError>>>
      calendarRequests;

  AnyPublisher<FilteredCalendarByDateRange, NetworkError> calendarPublisher(Date, Date, Date, bool,
                                                                            const std::string&, int,
                                                                            int) override {
    calendarRequests.push_back(
        std::make_shared<PassthroughSubject<FilteredCalendarByDateRange, NetworkError>>());
    return *calendarRequests.back();
  }

  AnyPublisher<TasksByDateRange, NetworkError> tasksPublisher(Date start, Date end, Date overdue,
                                                              bool includeCompleted,
                                                              bool includeOverdue,
                                                              VellomarAPI::UserTaskSort orderBy,
                                                              int offset, int limit) override {
    requests.push_back(
        {start, end, overdue, includeCompleted, includeOverdue, orderBy, offset, limit});
    answers.push_back(std::make_shared<PassthroughSubject<TasksByDateRange, NetworkError>>());
    return answers.back()->eraseToAnyPublisher();
  }
  AnyPublisher<UpdateUserTaskCompletion, NetworkError> taskCompletedPublisher(
      std::int64_t id, bool completed) override {
    completions.emplace_back(id, completed);
    completionAnswers.push_back(
        std::make_shared<PassthroughSubject<UpdateUserTaskCompletion, NetworkError>>());
    return completionAnswers.back()->eraseToAnyPublisher();
  }
  AnyPublisher<DeleteUserTask, NetworkError> taskDeletedPublisher(std::int64_t id) override {
    deletions.push_back(id);
    deletionAnswers.push_back(std::make_shared<PassthroughSubject<DeleteUserTask, NetworkError>>());
    return deletionAnswers.back()->eraseToAnyPublisher();
  }

  // Answers the last request with the page and finishes it.
  void answer(const TasksByDateRange& page) {
    auto subject = answers.back();
    subject->send(page);
    subject->sendFinished();
  }
};

// The screens' test root with the task facade.
struct HomeTestRoot : ScreensTestRoot {
  std::shared_ptr<TasksAPIController> tasks = std::make_shared<TasksAPIController>(root->unowned());

  HomeTestRoot() { root->setAPIController(tasks); }
  ~HomeTestRoot() { RunLoop::main().reset(); }

  Date today() { return root->dateController()->today(); }
  // Every turn of the main loop that is due, one at a time.
  static void drain() {
    while (RunLoop::main().runOneTurn()) {
    }
  }
};

// A task of the day: open unless told, starting at `start`.
inline TaskItem homeTestTask(std::int64_t id, bool completed = false,
                             std::optional<Date> start = std::nullopt) {
  TaskItem task{.id = id, .title = "Task " + std::to_string(id)};
  task.isCompleted = completed;
  task.startAt = start;
  return task;
}

// A page of the tasks with the section totals the service reports.
inline TasksByDateRange homeTestPage(std::vector<TaskItem> items, std::int64_t open,
                                     std::int64_t completed, std::int64_t offset = 0,
                                     std::int64_t limit = 10) {
  TasksByDateRange page;
  page.items = std::move(items);
  page.sections = {{.value = false, .count = open}, {.value = true, .count = completed}};
  page.offset = offset;
  page.limit = limit;
  page.total = open + completed;
  return page;
}
