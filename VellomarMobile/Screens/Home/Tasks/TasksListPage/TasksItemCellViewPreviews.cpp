#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksItemCellViewPreviews.h"

#include <string>

#include "Platform/Foundation/Calendar.h"
#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksItemTableViewCell.h"

namespace {

const Calendar& taskPreviewCalendar() {
  static const Calendar calendar = Calendar::current();
  return calendar;
}

// The wall-clock time HH:MM of the day `daysBack` days before `start`.
Date taskPreviewTime(Date start, int daysBack, int hour, int minute) {
  const Calendar& calendar = taskPreviewCalendar();
  Date date = dateFromValues(calendar, year(start, calendar), month(start, calendar),
                             day(start, calendar), hour, minute, 0)
                  .value_or(start);
  if (daysBack != 0) date = date - days(daysBack, calendar);
  return date;
}

TaskItem taskPreviewBase(std::int64_t id, std::string title) {
  static const TaskUpdatedBy updatedBy{.userId = 1, .fullName = "First Last", .updatedAt = Date()};
  return TaskItem{
      .id = id,
      .title = std::move(title),
      .assignees = {TaskAssignee{.id = 1, .firstName = "Olivia", .lastName = "Bennett"}},
      .reminder = TaskReminder::none,
      .updatedBy = updatedBy};
}

TaskCandidate taskPreviewCandidate(std::int64_t id, std::string first, std::string last,
                                   std::string city, std::string country) {
  return TaskCandidate{
      .id = id,
      .salutation = "Mr",
      .firstName = std::move(first),
      .lastName = std::move(last),
      .avatarUrl = "https://images.example.com/people/" + std::to_string(id) + ".jpg",
      .city = std::move(city),
      .country = std::move(country)};
}

const std::string kTaskPreviewLongTitle =
    "Call the client back about the two outstanding invoices from last month and agree on a "
    "payment date for both of them; this title is extra long on purpose to show the maximum "
    "length a task row can take.";

}  // namespace

namespace TaskItemPreviews {

TaskItem preview0(Date start) {
  TaskItem task = taskPreviewBase(1, kTaskPreviewLongTitle);
  task.startAt = taskPreviewTime(start, 12, 9, 45);
  task.endAt = taskPreviewTime(start, 12, 10, 0);
  task.priority = VellomarAPI::UserTaskPriority::medium;
  task.primaryRecord = TaskPrimaryRecord{
      .company = TaskCompany{.id = 1,
                             .name = "Harbour Health Group",
                             .avatarUrl = "https://images.example.com/companies/1.png",
                             .city = "Bristol",
                             .state = "Avon",
                             .country = "England"}};
  return task;
}

TaskItem preview1(Date start) {
  TaskItem task = taskPreviewBase(2, "Send client application form");
  task.startAt = taskPreviewTime(start, 4, 9, 20);
  task.endAt = taskPreviewTime(start, 4, 9, 50);
  task.isAllDay = true;
  task.isCompleted = true;
  task.priority = VellomarAPI::UserTaskPriority::low;
  task.primaryRecord =
      TaskPrimaryRecord{.candidate = taskPreviewCandidate(2, "Tom", "Okafor", "Leeds", "England")};
  return task;
}

TaskItem preview2(Date start) {
  TaskItem task = taskPreviewBase(3, "Follow up on workboot rental application and late fees");
  task.startAt = taskPreviewTime(start, 0, 9, 20);
  task.endAt = taskPreviewTime(start, 0, 9, 50);
  task.isAllDay = true;
  task.isCompleted = true;
  task.priority = VellomarAPI::UserTaskPriority::low;
  task.primaryRecord =
      TaskPrimaryRecord{.candidate = taskPreviewCandidate(1, "Ann", "Lee", "York", "England")};
  return task;
}

TaskItem preview3(Date start) {
  TaskItem task =
      taskPreviewBase(4, "Follow up on the interview process outcome and reference checks");
  task.startAt = taskPreviewTime(start, 0, 10, 0);
  task.endAt = taskPreviewTime(start, 0, 11, 0);
  task.priority = VellomarAPI::UserTaskPriority::high;
  task.primaryRecord =
      TaskPrimaryRecord{.candidate = taskPreviewCandidate(2, "Priya", "Shah", "Cardiff", "Wales")};
  return task;
}

TaskItem preview4(Date start) {
  TaskItem task = taskPreviewBase(5, "Progress Candidates in UI/UX");
  task.startAt = taskPreviewTime(start, 0, 16, 0);
  task.endAt = taskPreviewTime(start, 0, 17, 0);
  task.priority = VellomarAPI::UserTaskPriority::high;
  return task;
}

TaskItem preview5(Date) {
  TaskItem task = taskPreviewBase(6, "A task with no record or time associated with it");
  task.priority = VellomarAPI::UserTaskPriority::low;
  return task;
}

TaskItem preview6(Date) {
  return taskPreviewBase(7, "This task was created with nothing but the title");
}

TaskItem preview7(Date start) {
  TaskItem task = preview2(start);
  task.id = 8;
  task.priority = VellomarAPI::UserTaskPriority::high;
  return task;
}

TaskItem preview8(Date start) {
  TaskItem task = preview5(start);
  task.id = 9;
  task.isCompleted = true;
  task.completedAt = start + hours(3, taskPreviewCalendar());
  return task;
}

std::vector<TaskItem> all(Date start) {
  return {preview0(start), preview1(start), preview2(start), preview3(start), preview4(start),
          preview5(start), preview6(start), preview7(start), preview8(start)};
}

}  // namespace TaskItemPreviews

std::shared_ptr<UIView> tasksItemCellPreviewPane(
    const std::vector<std::shared_ptr<TasksItemViewModel>>& rows, double width) {
  auto pane = fluent(std::make_shared<UIStackView>())
                  .withAxis(NSLayoutConstraint::Axis::vertical)
                  .withSpacing(Sizes::spacingXS)
                  .withBackgroundColor(Colors::backgroundLists())
                  .withLayoutMarginsRelativeArrangement(true)
                  .withDirectionalLayoutMargins(
                      {Sizes::spacingXS, Sizes::spacingXS, Sizes::spacingXS, Sizes::spacingXS})
                  .get();
  for (const auto& row : rows) pane->addArrangedSubview(makeView<TasksItemCellView>(row));
  pane->setTranslatesAutoresizingMaskIntoConstraints(false);
  pane->widthAnchor().constraintEqualToConstant(width)->setActive(true);
  return pane;
}
