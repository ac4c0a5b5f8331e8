/*
 * Turns one task into a live row. The constructor copies the task into published state and plain
 * fields; `didInit` then subscribes three updaters that rebuild the derived texts and flags when
 * the times, completion, linked record or priority change. `taskItemViewModel` runs both steps in
 * that order. Completion and deletion requests leave through the notification centre with the row
 * as their object, and `model` gathers the current values back into a `TaskItem`.
 */
#include "VellomarMobile/Screens/Home/Tasks/TasksViewModel/TasksItemViewModel.h"

#include <tuple>
#include <utility>

#include "Platform/Reactive/PublisherCombining.h"
#include "VellomarMobile/Application/AppNotifications.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Models/Tasks/TaskPriority.h"

// The base class reads `dependencies` before it is moved: members initialise in declaration order
// and `taskDependencies_` is declared last, so it must stay last if others come to use the
// parameter.
TasksItemViewModel::TasksItemViewModel(TaskDependencies dependencies, const TaskItem& task)
    : DetailPageItemViewModel(dependencies),
      id(this, task.id),
      title(this, task.title),
      startAt(this, task.startAt),
      endAt(this, task.endAt),
      isAllDay(this, task.isAllDay),
      isCompleted(this, task.isCompleted),
      priority(this, task.priority),
      primary(this, task.primaryRecord),
      primaryViewModel(this, std::make_shared<TaskPrimaryRecordViewModel>(task.primaryRecord)),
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
      updatedBy(task.updatedBy),
      taskDependencies_(std::move(dependencies)) {
  // Both avatars start without content and must exist before `didInit`, because `updatePrimary`
  // uses them unchecked.
  companyAvatarViewModel = avatarViewModelBuilder().createAvatarViewModel(std::nullopt);
  personAvatarViewModel = avatarViewModelBuilder().createAvatarViewModel(std::nullopt);
}

void TasksItemViewModel::didInit() {
  // Derived at once: a row's card shows its texts and rows from its first
  // frame.
  follow(startAt.publisher().combineLatest(endAt.publisher(), isAllDay.publisher(),
                                           isCompleted.publisher()),
         *this, [](TasksItemViewModel& self, const auto& values) {
           // The four values are combined because one formatting call needs both dates and the
           // all-day flag, and the overdue flag needs completion too.
           const auto& [start, end, allDay, completed] = values;
           self.updateTimes(start, end, allDay, completed);
         });
  // The name and avatars follow `primaryViewModel`, while `model` returns `primary`, so changing
  // the linked record means setting both.
  follow(primaryViewModel, *this, &TasksItemViewModel::updatePrimary);
  follow(priority, *this, &TasksItemViewModel::updatePriority);
}

void TasksItemViewModel::updateTimes(const std::optional<Date>& start,
                                     const std::optional<Date>& end, bool allDay, bool completed) {
  const auto [overdue, time] =
      taskDependencies_.get<HasDateController>().dateController()->formatTime(start, end, allDay);
  hasTimeRange = !time.empty();
  // Completion clears only the flag: a completed task whose end has passed can still carry text in
  // `formattedOverdueDays`, so `isOverdue` decides whether the task counts as overdue.
  isOverdue = !completed && overdue && !overdue->empty();
  formattedOverdueDays = overdue;
  formattedTimeRange = time;
}

void TasksItemViewModel::updatePrimary(const std::shared_ptr<TaskPrimaryRecordViewModel>& record) {
  if (record && record->hasPrimary) {
    primaryRecordName = record->name;
    // Both avatars get the same address and initials, so whichever one `primaryAvatarViewModel`
    // picks is already filled.
    const AvatarConfiguration configuration{
        .url = record->avatarUrl, .avatar = nullptr, .initials = record->initials};
    companyAvatarViewModel->configure(configuration);
    personAvatarViewModel->configure(configuration);
    hasPrimary = true;
  } else {
    // The avatars keep their last configuration here; `hasPrimary` is what says that there is no
    // record to show.
    primaryRecordName = "";
    hasPrimary = false;
  }
}

std::shared_ptr<AvatarViewModel> TasksItemViewModel::primaryAvatarViewModel(
    const std::optional<TaskPrimaryRecord>& record) const {
  // A temporary object applies the same member order as the row's own record. Only the choice of
  // avatar depends on the argument: the returned object still holds what `updatePrimary` last gave
  // it.
  const TaskPrimaryRecordViewModel named(record);
  if (!named.avatarStyle) return nullptr;
  return *named.avatarStyle == AvatarStyle::company ? companyAvatarViewModel
                                                    : personAvatarViewModel;
}

void TasksItemViewModel::updatePriority(const std::optional<VellomarAPI::UserTaskPriority>& value) {
  if (value) {
    formattedPriority = formatted(*value);
    hasPriority = true;
  } else {
    formattedPriority = std::nullopt;
    hasPriority = false;
  }
}

TaskItem TasksItemViewModel::model() const {
  // Designated initialisers must follow the declaration order of `TaskItem`, so a new field has to
  // be added at its matching place.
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

void TasksItemViewModel::toggleCompletion(std::function<void(bool)> completion) {
  // The flag flips before the post, so an observer reading the row sees the new state: an open
  // task arrives with `isCompleted` true.
  isCompleted = !isCompleted.get();
  // `shared_from_this` needs the row to be owned by a shared pointer and throws otherwise. The
  // cast gives observers the row type to look for.
  NotificationCenter::defaultCenter()->post(
      AppNotifications::taskCompletion(),
      std::static_pointer_cast<TasksItemViewModel>(shared_from_this()));
  if (completion) completion(isCompleted.get());
}

void TasksItemViewModel::deleteAction(std::function<void()> deletion) {
  NotificationCenter::defaultCenter()->post(
      AppNotifications::taskDeletion(),
      std::static_pointer_cast<TasksItemViewModel>(shared_from_this()));
  // Runs once the request is posted, with no result from the service; an empty function is
  // skipped.
  if (deletion) deletion();
}

std::shared_ptr<TasksItemViewModel> taskItemViewModel(
    const TaskItem& task, TasksItemViewModel::TaskDependencies dependencies) {
  auto row = std::make_shared<TasksItemViewModel>(std::move(dependencies), task);
  // Without this call the derived fields keep their defaults, such as no time range and an empty
  // record name. Callers should not repeat it, as each call subscribes the updaters again.
  row->didInit();
  return row;
}
