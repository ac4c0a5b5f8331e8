/*
 * Turns the fields of an editable task into ready-made row values and carries out what the user
 * does on the detail screen. configure copies a task row into the published fields; the
 * subscriptions set up in didInit then rebuild the date, time, priority, activity, reminder,
 * primary record and last-change values. The associated records are not followed: configure
 * computes them directly. Completing and deleting go through the kept row, taskItem, and end by
 * telling the presenting view model. Child screens are asked for through displayState, which is
 * cleared again when a child reports its dismissal.
 */
#include "VellomarMobile/Screens/Home/TaskDetail/TaskDetailViewModel.h"

#include <tuple>
#include <utility>
#include <vector>

#include "Platform/Reactive/PublisherCombining.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/ViewModelBuilder.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/Overlays/AlertController.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarViewModel.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Models/Tasks/TaskPriority.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewModel.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksViewModel/TasksItemViewModel.h"

namespace {

// One overload for each kind of linked record, so that the generic visitor in
// bindAssociatedRecordsData can call a single name for every list. A new kind of record needs its
// own overload here before its list can be visited.
std::string taskDetailDisplayName(const TaskCandidate& record) {
  return Formattable::fullName(record);
}
std::string taskDetailDisplayName(const TaskContact& record) {
  return Formattable::fullName(record);
}
std::string taskDetailDisplayName(const TaskPlacement& record) {
  return Formattable::fullName(record);
}
std::string taskDetailDisplayName(const TaskApplication& record) {
  return Formattable::fullName(record);
}
std::string taskDetailDisplayName(const TaskCompany& record) {
  return record.name;
}
std::string taskDetailDisplayName(const TaskJob& record) {
  return record.title;
}
std::string taskDetailDisplayName(const TaskOpportunity& record) {
  return record.name;
}

// The priority, activity, reminder and last-change texts of the detail.
void followTaskDetailTexts(TaskDetailViewModel& model) {
  // A missing value yields a default-constructed row, whose isHidden is true, so clearing the
  // priority also hides its row instead of leaving the old text on screen. The activity below
  // works the same way.
  follow(model.priority, model,
         [](TaskDetailViewModel& self, const std::optional<VellomarAPI::UserTaskPriority>& value) {
           self.taskPriorityViewModel =
               value ? TaskDetailViewModel::TaskPriorityViewModel{shortName(*value), icon(*value),
                                                                  false}
                     : TaskDetailViewModel::TaskPriorityViewModel{};
         });
  follow(model.activity, model,
         [](TaskDetailViewModel& self, const std::optional<TaskActivity>& value) {
           self.taskActivityViewModel =
               value ? TaskDetailViewModel::TaskActivityViewModel{value->activityText(), false}
                     : TaskDetailViewModel::TaskActivityViewModel{};
         });
  // Combined with isAllDay because an all-day task hides its reminder row. The reminder's text is
  // still filled in, so switching isAllDay back to false shows the row with the right text.
  follow(model.reminder.publisher().combineLatest(model.isAllDay.publisher()), model,
         [](TaskDetailViewModel& self, const std::tuple<TaskReminder, bool>& value) {
           self.taskReminderViewModel = TaskDetailViewModel::TaskReminderViewModel{
               name(std::get<0>(value)), std::get<1>(value)};
         });
  // Follows only updatedAt and reads updatedUserName at that moment. Whoever sets both must
  // therefore set the name first, as configure does; a name changed alone does not rebuild this
  // text.
  follow(model.updatedAt, model, [](TaskDetailViewModel& self, const std::optional<Date>& date) {
    const Date when = date.value_or(self.dateController()->now());
    self.taskStatusText = Translatable::localized("taskdetailview-last-updated-status") + "\n" +
                          self.updatedUserName.get() + ", " +
                          Formatting::taskDateChangeFormatter()->string(when);
  });
}

}  // namespace

// Only hands its arguments to the base class. The subscriptions wait for didInit, so an instance
// without that call would never fill the rows that follow the task's fields.
TaskDetailViewModel::TaskDetailViewModel(
    TaskDependencies dependencies, std::vector<TaskAssignee> initialAssignees, PageMode initialMode,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : TaskEditableViewModel(std::move(dependencies), std::move(initialAssignees), initialMode,
                            presentingViewModel) {}

// The subscriptions form a chain: start, end, all-day and completion produce the overdue and range
// texts, and those in turn produce the date and time rows.
void TaskDetailViewModel::didInit() {
  TaskEditableViewModel::didInit();
  // Each row follows the task's fields as soon as they change, so a screen
  // bound to a configured detail shows every row from its first frame.
  follow(startAt.publisher().combineLatest(endAt.publisher(), isAllDay.publisher(),
                                           isCompleted.publisher()),
         *this,
         [](TaskDetailViewModel& self,
            const std::tuple<std::optional<Date>, std::optional<Date>, bool, bool>& value) {
           const auto& [start, end, allDay, completed] = value;
           const auto [overdue, range] = self.dateController()->formatTime(start, end, allDay);
           // Flags are written before the texts derived with them. The date row's subscription
           // reads isOverdueTaskDate, a plain member that announces no change, when
           // formattedOverdueDays changes, so setting it afterwards would give the row the
           // previous flag. An empty range makes hasTimeRange false, and a completed task never
           // counts as overdue.
           self.hasTimeRange = !range.empty();
           self.isOverdueTaskDate = !completed && overdue && !overdue->empty();
           self.formattedOverdueDays = overdue;
           self.formattedTimeRange = range;
         });
  follow(taskDate, *this, [](TaskDetailViewModel& self, const std::optional<Date>& date) {
    self.formattedTaskDate =
        date ? std::optional<std::string>(Formatting::taskEntryDateFormatter()->string(*date))
             : std::nullopt;
  });
  follow(taskPrimaryRecordViewModel, *this,
         [](TaskDetailViewModel& self, const std::shared_ptr<TaskPrimaryRecordViewModel>& record) {
           // The avatar first: the screen binds it when the row's texts change.
           self.avatarPrimaryRecordViewModel = self.getAvatarPrimaryRecord(record);
           // The row hides when the record has no primary, and its disclosure hides when the
           // record has no detail to open. Without any record the default value hides both.
           self.primaryRecordTextViewModel =
               record ? PrimaryRecordViewModel{record->name, record->attachedType,
                                               !record->hasPrimary, !record->isDetailAvailable}
                      : PrimaryRecordViewModel{};
         });
  follow(formattedTaskDate.publisher().combineLatest(formattedOverdueDays.publisher(),
                                                     isCompleted.publisher()),
         *this,
         [](TaskDetailViewModel& self,
            const std::tuple<std::optional<std::string>, std::optional<std::string>, bool>& value) {
           // An open task shows its overdue text in place of the date. With date "May 4" and
           // overdue text "2 days", an open task shows "2 days" and a completed one "May 4".
           // Visibility depends on the date alone, so a task without a date hides the row even
           // when there is overdue text.
           const auto& [date, overdue, completed] = value;
           const std::string text = overdue && !completed ? *overdue : date.value_or("");
           self.taskDateViewModel = TaskDateViewModel{text, self.isOverdueTaskDate, !date};
         });
  follow(hasTimeRange.publisher().combineLatest(formattedTimeRange.publisher()), *this,
         [](TaskDetailViewModel& self, const std::tuple<bool, std::optional<std::string>>& value) {
           const auto& [hasRange, range] = value;
           std::string text;
           if (range) text = hasRange ? *range : std::string("Not set");
           self.taskTimeViewModel = TaskTimeViewModel{text, !hasRange};
         });
  followTaskDetailTexts(*this);
}

void TaskDetailViewModel::configure(const TasksItemViewModel& item) {
  TaskEditableViewModel::configure(item);
  // Needs the row to be owned by a shared_ptr already, since shared_from_this throws otherwise.
  // The const is cast away because completing and deleting later act on this same row.
  taskItem = std::const_pointer_cast<TasksItemViewModel>(
      std::static_pointer_cast<const TasksItemViewModel>(item.shared_from_this()));
  assignees = item.assignees;
  isCompleted = item.isCompleted.get();
  completedAt = item.completedAt;
  // The name goes before updatedAt, whose subscription reads it to build the last-change text.
  updatedUserName = item.updatedBy ? item.updatedBy->fullName : "";
  updatedAt = item.updatedBy ? std::optional<Date>(item.updatedBy->updatedAt) : std::nullopt;
  bindAssociatedRecordsData();
  updateReminder(item.reminder);
}

// Reads the linked-record lists once, as they stand now. A list changed later reaches the row only
// through another configure.
void TaskDetailViewModel::bindAssociatedRecordsData() {
  std::vector<AvatarConfiguration> configurations;
  std::string recordName;
  std::optional<AnyTaskRecord> found;
  // Collects an avatar for every record, but keeps the name and record only until a non-empty name
  // has been found. A null list counts as empty.
  auto visit = [&](const auto& list) {
    if (!list) return;
    for (const auto& record : *list) {
      configurations.push_back(record.avatarConfiguration());
      if (recordName.empty()) {
        recordName = taskDetailDisplayName(record);
        found = AnyTaskRecord{record};
      }
    }
  };
  // The order of these calls decides the order of the avatars and which record is kept.
  visit(candidates.get());
  visit(contacts.get());
  visit(companies.get());
  visit(jobs.get());
  visit(placements.get());
  visit(applications.get());
  visit(opportunities.get());
  // A name is shown only for a single record. One job titled "Welder" gives the name "Welder" and,
  // if its detail is available, a disclosure. Add a company and there are two avatars, so the name
  // is cleared and the disclosure hides with it.
  if (configurations.size() >= 2) recordName.clear();
  // Set before the row value, which asks associatedRecord whether its detail is available.
  associatedRecord = found;
  associatedRecordsViewModel = AssociatedRecordsViewModel{
      recordName, configurations.empty(),
      recordName.empty() || !associatedRecord || !associatedRecord->isDetailAvailable()};
  auto avatars = viewModelBuilder()->createMultiAvatarViewModel(configurations);
  avatarAssociatedRecordsViewModel = avatars;
  if (avatars) avatars->loadAvatars(3);
}

// MARK: Actions

void TaskDetailViewModel::titleBarLeadingButtonTapped() {
  if (auto presenting = presentingViewModel())
    presenting->childViewModelDidDismiss(DismissMode::manual);
}

void TaskDetailViewModel::titleBarTrailingButtonTapped() {
  displayState = DisplayState::isShowingTaskEdit;
}

// Does nothing without a row. The new state is the one the row reports back, not a local flip of
// isCompleted. The callback holds this model weakly, so a result that arrives after the detail is
// gone is dropped.
void TaskDetailViewModel::toggleCompletion() {
  if (!taskItem) return;
  std::weak_ptr<TaskDetailViewModel> weak = sharedAs<TaskDetailViewModel>();
  taskItem->toggleCompletion([weak](bool completed) {
    auto self = weak.lock();
    if (!self) return;
    self->isCompleted = completed;
    if (auto presenting = self->presentingViewModel()) {
      presenting->childViewModelDidDismiss(DismissMode::manual);
    }
  });
}

void TaskDetailViewModel::deleteTaskAction() {
  auto self = sharedAs<TaskDetailViewModel>();
  // The alert's action holds the model strongly, so it is still there when the user confirms; the
  // row is looked up only then. The deletion callback holds it weakly and leaves the screen only
  // if the model still exists.
  showAlertConfirmDelete([self] {
    if (!self->taskItem) return;
    std::weak_ptr<TaskDetailViewModel> weak = self;
    self->taskItem->deleteAction([weak] {
      auto model = weak.lock();
      if (!model) return;
      if (auto presenting = model->presentingViewModel()) {
        presenting->childViewModelDidDismiss(DismissMode::manual);
      }
    });
  });
}

void TaskDetailViewModel::showAlertConfirmDelete(std::function<void()> deleteAction) {
  alertController()->alert(AlertMessage{
      .title = Translatable::localized("taskdetailview-task-delete-alert-title"),
      .message = Translatable::localized("taskdetailview-task-delete-alert-message"),
      .cancelTitle = Translatable::localized("taskdetailview-task-delete-alert-cancel"),
      .actionTitle = Translatable::localized("taskdetailview-task-delete-alert-action"),
      .action = std::move(deleteAction),
      .isDestructive = true,
  });
}

void TaskDetailViewModel::showPrimaryRecordDetail() {
  displayState = DisplayState::isShowingPrimaryRecordDetail;
}

// The detail screens are built from search records, so the task's candidate is converted to one
// first. Passing this model as the presenter brings the child's dismissal back to
// childViewModelDidDismiss. The three creators below follow the same pattern.
std::shared_ptr<CandidateDetailViewModel> TaskDetailViewModel::createCandidateDetailViewModel(
    const TaskCandidate& candidate) {
  return viewModelBuilder()->createCandidateDetailViewModel(
      SearchCandidate::person(candidate, candidate.employerName, candidate.candidateStatus),
      sharedAs<PresentingViewModel>());
}

std::shared_ptr<ContactDetailViewModel> TaskDetailViewModel::createContactDetailViewModel(
    const TaskContact& contact) {
  return viewModelBuilder()->createContactDetailViewModel(
      SearchContact::person(contact, contact.companyName, contact.contactStatus),
      sharedAs<PresentingViewModel>());
}

std::shared_ptr<CompanyDetailViewModel> TaskDetailViewModel::createCompanyDetailViewModel(
    const TaskCompany& company) {
  const auto key = SearchCompany::make(company.id, company.companyStatus,
                                       {.companyName = company.name,
                                        .avatarUrl = company.avatarUrl,
                                        .city = company.city,
                                        .state = company.state,
                                        .country = company.country});
  return viewModelBuilder()->createCompanyDetailViewModel(key, sharedAs<PresentingViewModel>());
}

std::shared_ptr<JobDetailViewModel> TaskDetailViewModel::createJobDetailViewModel(
    const TaskJob& job) {
  // The personal names in this key are those of the job's contact, while the picture is the
  // company's.
  const auto key = SearchJob::make(job.id, job.jobStatus,
                                   {.firstName = job.contactFirstName,
                                    .lastName = job.contactLastName,
                                    .salutation = job.contactSalutation,
                                    .jobTitle = job.title,
                                    .companyName = job.companyName,
                                    .avatarUrl = job.companyAvatarUrl,
                                    .city = job.city,
                                    .state = job.state,
                                    .country = job.country});
  return viewModelBuilder()->createJobDetailViewModel(key, sharedAs<PresentingViewModel>());
}

// Counts the avatars rather than testing associatedRecord, which stays set when several records
// are linked. With two or more, a tap does nothing.
void TaskDetailViewModel::showAssociatedRecordDetail() {
  const auto avatars = avatarAssociatedRecordsViewModel.get();
  if (avatars && avatars->avatars.get().size() == 1) {
    displayState = DisplayState::isShowingAssociatedRecordDetail;
  }
}

std::shared_ptr<TaskEntryViewModel> TaskDetailViewModel::createTaskEntryViewModel() {
  if (!taskItem) return nullptr;
  auto self = sharedAs<TaskDetailViewModel>();
  return viewModelBuilder()->createTaskEntryEditViewModel(
      taskItem,
      [self] {
        // Skips the detail as well: the callback tells this model's own presenter, not this model,
        // that the screen is finished.
        if (auto presenting = self->presentingViewModel()) {
          presenting->childViewModelDidDismiss(DismissMode::manual);
        }
      },
      self);
}

void TaskDetailViewModel::updateTaskItem(const TaskItem& task) {
  // configure stores the new row in taskItem, which keeps it alive after this local pointer goes.
  // If no row could be made, the detail keeps its present task.
  if (auto row = viewModelBuilder()->createTaskItemViewModel(task)) configure(*row);
}

void TaskDetailViewModel::childViewModelDidDismiss(DismissMode) {
  // Clearing the request makes asking for the same screen again a real change of state. The
  // dismiss mode makes no difference here.
  displayState = std::nullopt;
}
