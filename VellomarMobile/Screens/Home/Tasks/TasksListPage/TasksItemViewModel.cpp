#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksItemViewModel.h"

#include "VellomarMobile/Application/AppNotifications.h"

TasksItemViewModel::TasksItemViewModel(ItemDependencies dependencies, const TaskItem& task)
    : DetailPageItemViewModel(std::move(dependencies)),
      completedAt(task.completedAt),
      reminder(task.reminder),
      assignees(task.assignees),
      candidates(task.candidates),
      contacts(task.contacts),
      companies(task.companies),
      jobs(task.jobs),
      applications(task.applications),
      placements(task.placements),
      opportunities(task.opportunities),
      activity(task.activity),
      updatedBy(task.updatedBy) {
  id = task.id;
  title = task.title;
  startAt = task.startAt;
  endAt = task.endAt;
  isAllDay = task.isAllDay;
  isCompleted = task.isCompleted;
  priority = task.priority;
  primary = task.primaryRecord;
}

TaskItem TasksItemViewModel::model() const {
  return TaskItem{.id = id.get(),
                  .title = title.get(),
                  .assignees = assignees,
                  .startAt = startAt.get(),
                  .endAt = endAt.get(),
                  .isAllDay = isAllDay.get(),
                  .isCompleted = isCompleted.get(),
                  .completedAt = completedAt,
                  .priority = priority.get(),
                  .primaryRecord = primary.get(),
                  .candidates = candidates,
                  .contacts = contacts,
                  .companies = companies,
                  .jobs = jobs,
                  .applications = applications,
                  .placements = placements,
                  .opportunities = opportunities,
                  .activity = activity,
                  .reminder = reminder,
                  .updatedBy = updatedBy};
}

void TasksItemViewModel::toggleCompletion(const std::function<void(bool)>& completion) {
  isCompleted = !isCompleted.get();
  NotificationCenter::defaultCenter()->post(
      AppNotifications::taskCompletion(),
      std::static_pointer_cast<TasksItemViewModel>(shared_from_this()));
  if (completion) completion(isCompleted.get());
}

void TasksItemViewModel::deleteAction(const std::function<void()>& deletion) {
  NotificationCenter::defaultCenter()->post(
      AppNotifications::taskDeletion(),
      std::static_pointer_cast<TasksItemViewModel>(shared_from_this()));
  if (deletion) deletion();
}
