#pragma once

#include <functional>
#include <memory>

#include "VellomarMobile/Application/ListItemSource.h"
#include "VellomarMobile/Models/Tasks/TaskItem.h"

class TasksItemViewModel;

// One task of the day's list as the list's state holds it: the task as the
// service sent it, and its row model, made when the table first asks for
// the row and kept from then on (a row is its model: the table, the task
// detail and the editor share it). A day of many tasks thus makes the
// models of the rows shown, not of every task; what reads the whole day
// (sections, counts, differences) reads the tasks.
class TasksListRow : public ListItemSource<TasksItemViewModel> {
 public:
  // Makes a task's row model.
  using RowMaker = std::function<std::shared_ptr<TasksItemViewModel>(const TaskItem&)>;

  TasksListRow(TaskItem task, std::shared_ptr<const RowMaker> maker);

  // The task as the answer that brought it carried it; the row model, once
  // made, follows the changes made to it since.
  const TaskItem& task() const { return task_; }

 protected:
  std::shared_ptr<TasksItemViewModel> makeItem() override;

 private:
  TaskItem task_;
  std::shared_ptr<const RowMaker> maker_;
};
