/*
 * Keeps one task beside a row maker shared by pointer, and makes the row's model on request, or
 * null when the maker is missing or empty.
 */
#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksListRow.h"

#include <utility>

#include "VellomarMobile/Screens/Home/Tasks/TasksViewModel/TasksItemViewModel.h"

TasksListRow::TasksListRow(TaskItem task, std::shared_ptr<const RowMaker> maker)
    : task_(std::move(task)), maker_(std::move(maker)) {}

std::shared_ptr<TasksItemViewModel> TasksListRow::makeItem() {
  return maker_ && *maker_ ? (*maker_)(task_) : nullptr;
}
