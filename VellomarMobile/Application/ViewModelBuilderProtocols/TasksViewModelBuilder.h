#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "Platform/Foundation/Date.h"

class PresentingViewModel;
class TaskDetailViewModel;
class TaskEntryViewModel;
class TasksItemViewModel;
class TasksListPageViewModel;
class TasksViewModel;
struct TaskItem;
struct TaskPrimaryRecord;

// The Tasks tab: its day task page (today's, with the stored task filter),
// the rows of the task list, a task's detail screen and the task editor.
class TasksViewModelBuilder {
 public:
  virtual ~TasksViewModelBuilder() = default;
  virtual std::shared_ptr<TasksViewModel> createTasksViewModel(
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  std::shared_ptr<TasksViewModel> createTasksViewModel() { return createTasksViewModel(nullptr); }
  virtual std::shared_ptr<TasksListPageViewModel> createTasksListPageViewModel(
      std::int64_t pageIndex, Date initialDate) = 0;
  virtual std::shared_ptr<TasksItemViewModel> createTaskItemViewModel(const TaskItem& task) = 0;
  // The row of the placeholder task of that id, shown while a page loads.
  virtual std::shared_ptr<TasksItemViewModel> createTaskItemPlaceholder(std::int64_t id) = 0;
  // The editor of a new task, assigned to the signed-in user alone (to no
  // one while no user is known), optionally about a record.
  virtual std::shared_ptr<TaskEntryViewModel> createTaskEntryCreateViewModel(
      const std::optional<TaskPrimaryRecord>& primaryRecord,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  // The same editor about no record, presented by that view model or by none.
  std::shared_ptr<TaskEntryViewModel> createTaskEntryCreateViewModel(
      const std::shared_ptr<PresentingViewModel>& presentingViewModel);
  std::shared_ptr<TaskEntryViewModel> createTaskEntryCreateViewModel() {
    return createTaskEntryCreateViewModel(nullptr);
  }
  // The editor of the row's task, filled from it; `onEmptyUpdateResponse`
  // runs when an update answers no task.
  virtual std::shared_ptr<TaskEntryViewModel> createTaskEntryEditViewModel(
      const std::shared_ptr<TasksItemViewModel>& taskItem,
      std::function<void()> onEmptyUpdateResponse,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  // The detail screen of the row's task, filled from it.
  virtual std::shared_ptr<TaskDetailViewModel> createTaskDetailViewModel(
      const std::shared_ptr<TasksItemViewModel>& item,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  // The same screen presented by no view model.
  std::shared_ptr<TaskDetailViewModel> createTaskDetailViewModel(
      const std::shared_ptr<TasksItemViewModel>& item) {
    return createTaskDetailViewModel(item, nullptr);
  }
};
