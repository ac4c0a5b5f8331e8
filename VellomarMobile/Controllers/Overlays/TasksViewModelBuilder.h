#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Foundation/Date.h"

class PresentingViewModel;
class TasksItemViewModel;
class TasksListPageViewModel;
class TasksViewModel;
struct TaskItem;

// The Tasks tab: its day task page (today's, with the stored task filter)
// and the rows of the task list.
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
};
