#pragma once

#include <memory>
#include <vector>

#include "Platform/Foundation/Date.h"
#include "VellomarMobile/Models/Tasks/TaskItem.h"

class UIView;
class TasksItemViewModel;

// The nine sample tasks of the task row's design-time previews, all dated
// from `start` (the start of today), so that they look the same whatever
// day they are shown on: a very long title, the one overdue task, completed
// and all-day tasks, morning and afternoon times of the day, tasks without
// dates, every priority and none, a company, a candidate and no linked
// record.
namespace TaskItemPreviews {

TaskItem preview0(Date start);
TaskItem preview1(Date start);
TaskItem preview2(Date start);
TaskItem preview3(Date start);
TaskItem preview4(Date start);
TaskItem preview5(Date start);
TaskItem preview6(Date start);
TaskItem preview7(Date start);
TaskItem preview8(Date start);

// The nine, in order.
std::vector<TaskItem> all(Date start);

}  // namespace TaskItemPreviews

// The preview panes of the task row: a column of row cards (each as wide as
// `width`) on the list background, for the rows given.
std::shared_ptr<UIView> tasksItemCellPreviewPane(
    const std::vector<std::shared_ptr<TasksItemViewModel>>& rows, double width = 390);
