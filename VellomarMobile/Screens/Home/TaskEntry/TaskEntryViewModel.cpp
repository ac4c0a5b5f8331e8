/*
 * Holds the state behind a form that creates or edits a task, and sends that task to the API. The
 * selector and the pickers write into published fields, and the subscriptions made in didInit
 * derive the rest from them: the save button, the chips, the start and end times and the primary
 * record's model. Saving reads the fields back through taskInput, and leaving reads them through
 * formTaskItem to decide whether to warn first. In edit mode, configure has to supply the loaded
 * task, because leaving compares the form with it.
 */
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewModel.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "Platform/Reactive/PublisherCombining.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Application/AppNotifications.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/ViewModelBuilder.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/KeyboardController.h"
#include "VellomarMobile/Controllers/Overlays/AlertController.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Foundation/StringHelpers.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Tasks/TaskMutationResults.h"
#include "VellomarMobile/Models/Tasks/ValidatedTaskInput.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksViewModel/TasksItemViewModel.h"

namespace {

// The title holds a character that is neither a blank nor a line break.
bool taskEntryHasText(std::string_view text) {
  // Works byte by byte, so each byte outside these six ASCII blanks counts as text: " \n" has
  // none, while "é" has some, and so does a no-break space in UTF-8. An empty title gives false.
  return std::any_of(text.begin(), text.end(), [](unsigned char c) {
    return c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f';
  });
}

// The chip of one linked record: its name, initials (people only) and
// picture.
struct TaskEntryChipLook {
  std::string name;
  std::string initials;
  std::string avatarUrl;
};

// Shared by the record kinds that stand for a person. The overloads below pick the look by record
// type, so makeChips does not compile for a kind that has no overload.
template <class Person>
TaskEntryChipLook taskEntryPersonChip(const Person& person) {
  return {Formattable::fullName(person), Formattable::initials(person), person.avatarUrl};
}
TaskEntryChipLook taskEntryChip(const TaskCandidate& record) {
  return taskEntryPersonChip(record);
}
TaskEntryChipLook taskEntryChip(const TaskContact& record) {
  return taskEntryPersonChip(record);
}
TaskEntryChipLook taskEntryChip(const TaskApplication& record) {
  return taskEntryPersonChip(record);
}
TaskEntryChipLook taskEntryChip(const TaskPlacement& record) {
  return taskEntryPersonChip(record);
}
TaskEntryChipLook taskEntryChip(const TaskCompany& record) {
  return {record.name, "", record.avatarUrl};
}
// A job is shown with its company's picture; like a company, it leaves the initials empty.
TaskEntryChipLook taskEntryChip(const TaskJob& record) {
  return {record.title, "", record.companyAvatarUrl};
}

// Keeps the difference between no list and an empty one: nullopt stays nullopt, while a list whose
// last record was removed becomes an empty vector.
template <class Record, class Input>
std::optional<std::vector<Input>> taskEntryInputs(const std::optional<std::vector<Record>>& list) {
  if (!list) return std::nullopt;
  std::vector<Input> inputs;
  inputs.reserve(list->size());
  for (const auto& record : *list) inputs.push_back(record.dataInput());
  return inputs;
}

// The records of one kind among picked records; none when any is of
// another kind.
template <class Record>
std::optional<std::vector<Record>> taskEntryRecordsOf(const std::vector<AnyTaskRecord>& items) {
  std::vector<Record> records;
  for (const auto& item : items) {
    const auto* record = std::get_if<Record>(&item.value);
    // One record of another kind discards the whole result, not just that record. No items at all
    // gives an empty list, not nullopt.
    if (!record) return std::nullopt;
    records.push_back(*record);
  }
  return records;
}

// Edits a copy and assigns it back in one step, so subscribers see a single change: removing 7
// from 4, 7, 9 publishes 4, 9. An absent list or an unknown id returns early and publishes
// nothing.
template <class Record>
void taskEntryRemove(Published<std::optional<std::vector<Record>>>& list, std::int64_t id) {
  auto records = list.get();
  if (!records) return;
  auto found = std::find_if(records->begin(), records->end(),
                            [id](const Record& record) { return record.id == id; });
  if (found == records->end()) return;
  records->erase(found);
  list = std::move(records);
}

// Wraps the records for a picker. No list and an empty list both come out as an empty vector here.
template <class Record>
std::vector<AnyTaskRecord> taskEntryAnyRecords(const std::optional<std::vector<Record>>& list) {
  std::vector<AnyTaskRecord> records;
  if (list) {
    for (const auto& record : *list) records.push_back(AnyTaskRecord{record});
  }
  return records;
}

}  // namespace

// The base class is initialized before the members, so it receives the assignees before they are
// moved into initialAssignees_, which compareAddTaskItem later uses as the starting point. The
// primary record's model is made here because the subscription in didInit skips the current value
// and reacts just to later changes.
TaskEntryViewModel::TaskEntryViewModel(
    TaskDependencies dependencies, std::vector<TaskAssignee> initialAssignees,
    const std::optional<TaskPrimaryRecord>& primaryRecord, PageMode initialMode,
    std::function<void()> onEmptyUpdateResponse,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : TaskEditableViewModel(std::move(dependencies), initialAssignees, initialMode,
                            presentingViewModel),
      onEmptyUpdateResponse_(std::move(onEmptyUpdateResponse)),
      initialAssignees_(std::move(initialAssignees)) {
  this->primaryRecord = primaryRecord;
  taskPrimaryRecordViewModel = std::make_shared<TaskPrimaryRecordViewModel>(primaryRecord);
  const bool editing = initialMode == PageMode::edit;
  taskTitleValue = Translatable::localized(editing ? "taskentryview-task-edit-title"
                                                   : "taskentryview-task-create-title");
  trailingTitleValue = Translatable::localized(editing ? "general-save" : "general-create");
  taskAssociatedRecordContactTitle = Translatable::localized("taskattachedrecord-type-contact");
}

// Builds a new chip model for each record, in list order. Each chip carries the record's id and
// kind, the two values didRemoveRecord needs to find the record again.
template <class Record>
TaskEntryViewModel::Chips TaskEntryViewModel::makeChips(const std::vector<Record>& records) const {
  Chips chips;
  chips.reserve(records.size());
  for (const auto& record : records) {
    const auto look = taskEntryChip(record);
    chips.push_back(std::make_shared<RecordSelectedViewModel>(
        dependencies(), record.id, Record::type, look.name, look.initials, look.avatarUrl,
        record.avatarStyle()));
  }
  return chips;
}

// Keeps `chips` in step with `records`. The handler holds `chips` by reference, so it must be a
// member of this view model and not a local of the caller.
template <class Record>
void TaskEntryViewModel::bindChips(Published<std::optional<std::vector<Record>>>& records,
                                   Published<Chips>& chips) {
  follow(records, *this,
         [&chips](TaskEntryViewModel& self, const std::optional<std::vector<Record>>& list) {
           // An absent list leaves the present chips alone; clearing them takes an empty list.
           if (list) chips = self.makeChips(*list);
         });
}

// Makes all the subscriptions that tie the fields together. Those given `queue` run after the
// change that caused them, so a handler may set other fields without doing so in the middle of
// that change.
void TaskEntryViewModel::didInit() {
  TaskEditableViewModel::didInit();
  // What the form shows follows at once: the save button and the chips.
  follow(title, *this, [](TaskEntryViewModel& self, const std::string& text) {
    self.canSave = taskEntryHasText(text);
  });
  bindChips(candidates, candidatesSelected);
  bindChips(contacts, contactsSelected);
  bindChips(companies, companiesSelected);
  bindChips(jobs, jobsSelected);
  bindChips(applications, applicationSelected);
  bindChips(placements, placementSelected);

  // What the user changes is applied a turn later, once the change is done.
  const auto queue = viewModelQueue();
  // The first value is the choice that already stood when the form was made; dropping it keeps
  // that choice from being applied to this task.
  follow(
      selectorController()->selectedOption.publisher().dropFirst(), *this,
      [](TaskEntryViewModel& self, const std::optional<SelectorChoice>& choice) {
        if (choice) self.applySelectorChoice(*choice);
      },
      queue);
  // Nothing fires until the day changes for the first time, since combineLatest needs a value from
  // both sides. After that, a change of either the day or the all-day switch recomputes the times.
  follow(
      taskDate.publisher().dropFirst().combineLatest(isAllDay.publisher()), *this,
      [](TaskEntryViewModel& self, const std::tuple<std::optional<Date>, bool>& value) {
        self.updateTaskStartTime(std::get<0>(value), std::get<1>(value));
      },
      queue);
  // A new start, whether picked by the user or moved along with the day, brings the end and the
  // reminder up to date.
  follow(
      startAt.publisher().dropFirst(), *this,
      [](TaskEntryViewModel& self, const std::optional<Date>& start) {
        self.updateTaskEndTime(start);
        self.updateTaskReminder(start);
      },
      queue);
  // Without removeDuplicates, setting an equal record again would replace the model and have its
  // observers redraw for nothing.
  follow(
      primaryRecord.publisher().dropFirst().removeDuplicates(), *this,
      [](TaskEntryViewModel& self, const std::optional<TaskPrimaryRecord>& record) {
        self.taskPrimaryRecordViewModel = std::make_shared<TaskPrimaryRecordViewModel>(record);
      },
      queue);
}

// Passes the choice to the update method for its kind. A choice of a kind not listed here changes
// nothing.
void TaskEntryViewModel::applySelectorChoice(const SelectorChoice& choice) {
  if (const auto* date = std::get_if<SelectorChoice::date>(&choice.value)) {
    updateDate(date->value);
  } else if (const auto* start = std::get_if<SelectorChoice::startTime>(&choice.value)) {
    updateStartTime(start->value);
  } else if (const auto* end = std::get_if<SelectorChoice::endTime>(&choice.value)) {
    updateEndTime(end->value);
  } else if (const auto* picked = std::get_if<SelectorChoice::taskPriority>(&choice.value)) {
    updatePriority(picked->value);
  } else if (const auto* chosen = std::get_if<SelectorChoice::taskReminder>(&choice.value)) {
    updateReminder(chosen->value);
  }
}

// Keeps the loaded task as the baseline for compareUpdateTaskItem. Completion and the last editor
// are stored next to it because formTaskItem has to return them unchanged; otherwise an untouched
// form would look edited.
void TaskEntryViewModel::configure(const TasksItemViewModel& item) {
  TaskEditableViewModel::configure(item);
  taskItem = item.model();
  isCompleted_ = item.isCompleted.get();
  completedAt_ = item.completedAt;
  updatedBy = item.updatedBy;
}

// MARK: Title bar

void TaskEntryViewModel::titleBarLeadingButtonTapped() {
  confirmDismissalIfNeeded();
}

// Every mode other than create saves as an update.
void TaskEntryViewModel::titleBarTrailingButtonTapped() {
  if (initialMode == PageMode::create) {
    addTask();
  } else {
    updateTask();
  }
}

// MARK: Start time

Date TaskEntryViewModel::updateStartAt(Date date, Date time) const {
  auto dates = dateController();
  const auto& calendar = dates->calendar;
  const auto minute = ::minute(time, calendar);
  const auto second = ::second(time, calendar);
  // Minutes left to the next quarter hour. At 10:07 it is 8, giving 10:15; at 10:50 it stays 10,
  // giving 11:00. Minutes 15, 30 and 45 add 0, while a full hour moves on to quarter past.
  std::int64_t add = 60 - minute;
  if (minute <= 15) {
    add = 15 - minute;
  } else if (minute <= 30) {
    add = 30 - minute;
  } else if (minute <= 45) {
    add = 45 - minute;
  }
  // Whole seconds: a fraction of the current second goes too.
  const Date whole = Date::fromTimeIntervalSince1970(std::floor(time.timeIntervalSince1970()));
  // With the time 10:07:20.6, `whole` is 10:07:20, eight minutes more is 10:15:20, and taking off
  // the 20 seconds leaves 10:15:00.
  const Date rounded = whole + minutes(add, calendar) - seconds(second, calendar);
  return dates->updateDateForTime(date, rounded);
}

// Fits the times to a new day or a changed all-day switch. An all-day task, or one without a day,
// has its times reset; otherwise the start moves to the day, and the end after it.
void TaskEntryViewModel::updateTaskStartTime(std::optional<Date> date, bool allDay) {
  if (!date || allDay) {
    resetTime();
    return;
  }
  auto dates = dateController();
  const auto start = startAt.get();
  // The first start on a chosen day comes from the current time, rounded by updateStartAt. The end
  // is not set here: the subscription to startAt in didInit sees to it.
  if (!start) {
    updateStartTime(updateStartAt(*date, dates->now()));
    return;
  }
  // The end keeps its distance from the start: a task that ends after
  // midnight still does on its new day, and one whose day did not change
  // (the form filled in for editing) keeps its times exactly. A distance that
  // would carry the end past the service's date range gives way to the new
  // day at the end's own time of day (an end before the start then becomes
  // the start plus one hour).
  const auto end = endAt.get();
  const Date moved = dates->updateDateForTime(*date, *start);
  // A start that could not be written for the service leaves both times as they were.
  if (!isIsoWritable(moved)) return;
  updateStartTime(moved);
  if (!end) return;
  // `start` and `end` were read before the start was updated, so this is the old distance. A task
  // from Monday 23:00 to Tuesday 01:00 moved to Wednesday starts Wednesday 23:00 and ends two
  // hours later, Thursday 01:00.
  const Date movedEnd = moved + (*end - *start);
  updateEndTime(isIsoWritable(movedEnd) ? movedEnd : dates->updateDateForTime(*date, *end));
}

// MARK: Saving

std::optional<Date> TaskEntryViewModel::getStartAt() const {
  // An all-day task starts at the chosen day itself, so the time fields play no part in what is
  // saved or compared.
  return isAllDay.get() ? taskDate.get() : startAt.get();
}

std::optional<Date> TaskEntryViewModel::getEndAt() const {
  // The end of an all-day task is worked out from the day at each call and is not read from endAt.
  return isAllDay.get() ? dateController()->getEndTimeOfDay(taskDate.get()) : endAt.get();
}

ValidatedTaskInput TaskEntryViewModel::taskInput() const {
  ValidatedTaskInput input{.title = title.get(),
                           .startAt = getStartAt(),
                           .endAt = getEndAt(),
                           .isAllDay = isAllDay.get(),
                           .isCompleted = isCompleted_,
                           .completedAt = completedAt_,
                           .reminder = reminder.get()};
  // With no priority picked, the input keeps the value it was created with.
  if (const auto picked = priority.get()) input.priority = *picked;
  for (const auto& assignee : assignees.get()) input.assignees.push_back(assignee.dataInput());
  if (const auto record = primaryRecord.get()) input.primaryRecord = record->dataInput();
  input.candidates =
      taskEntryInputs<TaskCandidate, VellomarAPI::UserTaskAttachedCandidateInput>(candidates.get());
  input.contacts =
      taskEntryInputs<TaskContact, VellomarAPI::UserTaskAttachedContactInput>(contacts.get());
  input.companies =
      taskEntryInputs<TaskCompany, VellomarAPI::UserTaskAttachedCompanyInput>(companies.get());
  input.jobs = taskEntryInputs<TaskJob, VellomarAPI::UserTaskAttachedJobInput>(jobs.get());
  input.applications =
      taskEntryInputs<TaskApplication, VellomarAPI::UserTaskAttachedApplicationInput>(
          applications.get());
  input.placements =
      taskEntryInputs<TaskPlacement, VellomarAPI::UserTaskAttachedPlacementInput>(placements.get());
  input.opportunities =
      taskEntryInputs<TaskOpportunity, VellomarAPI::UserTaskAttachedOpportunityInput>(
          opportunities.get());
  return input;
}

// Sends a request and passes its answer to `onAnswer` on the view model's queue. Both handlers
// hold the view model weakly, so a request in flight does not keep a closed form alive, and an
// answer that arrives after it is gone is dropped.
template <class Answer>
void TaskEntryViewModel::sendTask(
    AnyPublisher<Answer, NetworkError> request,
    std::function<void(TaskEntryViewModel&, const Answer&)> onAnswer) {
  std::weak_ptr<TaskEntryViewModel> weak = sharedAs<TaskEntryViewModel>();
  // Named weakly: the handlers are part of the subscription, which
  // `dataSubscriptions` alone keeps. A saved form stays busy, so it saves
  // no more; a failed one is free again.
  auto holder = std::make_shared<AnyCancellable::Weak>();
  auto cancellable =
      request.receive(viewModelQueue())
          .sink(
              [weak, holder](const Subscribers::Completion<NetworkError>& completion) {
                auto self = weak.lock();
                // A normal completion needs no work here, because the answer handler has already
                // done it. A failure shows the error and removes the subscription.
                if (!self || !completion.isFailure()) return;
                self->toastController()->showNetworkError(completion.error());
                if (auto kept = holder->lock()) self->dataSubscriptions.erase(*kept);
              },
              [weak, onAnswer = std::move(onAnswer)](const Answer& answer) {
                if (auto self = weak.lock()) onAnswer(*self, answer);
              });
  *holder = cancellable.weak();
  dataSubscriptions.insert(cancellable);
}

// The busy check keeps a second tap from creating the task twice while the first request is
// running. Listeners to the notification receive the input that was sent, not the server's answer.
void TaskEntryViewModel::addTask() {
  if (isBusy.get()) return;
  auto input = taskInput().userTaskInput();
  sendTask<AddUserTask>(
      apiController()->taskAddedPublisher(input),
      [input](TaskEntryViewModel& self, const AddUserTask&) {
        self.toastController()->showToast(ToastMessage{
            .toastType = ToastType::done,
            .message = Translatable::localized("taskentryview-task-created-successfully")});
        NotificationCenter::defaultCenter()->post(AppNotifications::taskAdded(), input);
        self.childViewModelDidDismiss(DismissMode::manual);
      });
}

void TaskEntryViewModel::updateTask() {
  if (isBusy.get()) return;
  auto input = taskInput().userTaskUpdate(id.get());
  sendTask<UpdateUserTask>(
      apiController()->taskUpdatedPublisher(input),
      [input](TaskEntryViewModel& self, const UpdateUserTask& answer) {
        // An answer without a task goes to the callback, if there is one, and this method then
        // does not dismiss the form. The toast and the notification follow in both cases.
        if (!answer.taskItem) {
          if (self.onEmptyUpdateResponse_) self.onEmptyUpdateResponse_();
        } else {
          // Set before the dismissal, so whoever reacts to the dismissal already finds the saved
          // task here.
          self.taskItem = answer.taskItem;
          self.childViewModelDidDismiss(DismissMode::manual);
        }
        self.toastController()->showToast(ToastMessage{
            .toastType = ToastType::done,
            .message = Translatable::localized("taskentryview-task-updated-successfully")});
        NotificationCenter::defaultCenter()->post(AppNotifications::taskUpdated(), input);
      });
}

// MARK: Picking

void TaskEntryViewModel::exitTextEntry() {
  keyboardController()->hideKeyboard();
}

void TaskEntryViewModel::selectTaskDate() {
  auto self = sharedAs<TaskEntryViewModel>();
  // The selector opens from the keyboard's callback, and the day is read at that moment, not at
  // the tap. The callback holds the view model strongly until it is released.
  keyboardController()->hideKeyboard(
      [self] { self->selectorController()->chooseDate(self->taskDate.get()); });
}

// Does nothing without a start, as for an all-day task whose times were reset. Unlike the day, the
// start is read at the tap and handed on as it was then.
void TaskEntryViewModel::selectStartTime() {
  const auto start = startAt.get();
  if (!start) return;
  auto selectors = selectorController();
  keyboardController()->hideKeyboard([selectors, start] { selectors->chooseStartTime(*start); });
}

void TaskEntryViewModel::selectEndTime() {
  const auto start = startAt.get();
  const auto end = endAt.get();
  // Both times are needed: the end is the value to change, and the start is passed along with it.
  if (!start || !end) return;
  auto selectors = selectorController();
  keyboardController()->hideKeyboard(
      [selectors, start, end] { selectors->chooseEndTime(*end, *start); });
}

void TaskEntryViewModel::selectReminder() {
  auto self = sharedAs<TaskEntryViewModel>();
  keyboardController()->hideKeyboard(
      [self] { self->selectorController()->chooseReminder(self->reminder.get()); });
}

void TaskEntryViewModel::selectPriority() {
  auto self = sharedAs<TaskEntryViewModel>();
  keyboardController()->hideKeyboard(
      [self] { self->selectorController()->choosePriority(self->priority.get()); });
}

std::shared_ptr<AddAssigneesViewModel> TaskEntryViewModel::createAddAssigneesViewModel() {
  return viewModelBuilder()->createAddAssigneesViewModel(assignees.get(),
                                                         sharedAs<PresentingViewModel>());
}

std::shared_ptr<TaskRecordTypeSelectorViewModel>
TaskEntryViewModel::createTaskRecordTypeSelectorViewModel(SelectRecordType type) {
  return viewModelBuilder()->createTaskRecordTypeSelectorViewModel(type,
                                                                   sharedAs<PresentingViewModel>());
}

std::shared_ptr<TaskRecordsSelectorViewModel>
TaskEntryViewModel::createTaskRecordsSelectorViewModel(SelectRecordType type,
                                                       TaskRecordType taskRecordType) {
  // The picker is given the records of this kind that are already linked, along with the primary
  // record.
  std::vector<AnyTaskRecord> items;
  switch (taskRecordType) {
    case TaskRecordType::candidate:
      items = taskEntryAnyRecords(candidates.get());
      break;
    case TaskRecordType::company:
      items = taskEntryAnyRecords(companies.get());
      break;
    case TaskRecordType::contact:
      items = taskEntryAnyRecords(contacts.get());
      break;
    case TaskRecordType::job:
      items = taskEntryAnyRecords(jobs.get());
      break;
    case TaskRecordType::application:
      items = taskEntryAnyRecords(applications.get());
      break;
    case TaskRecordType::placement:
      items = taskEntryAnyRecords(placements.get());
      break;
    case TaskRecordType::opportunity:
      items = taskEntryAnyRecords(opportunities.get());
      break;
  }
  return viewModelBuilder()->createTaskRecordsSelectorViewModel(
      primaryRecord.get(), items, type, taskRecordType, sharedAs<PresentingViewModel>());
}

void TaskEntryViewModel::updateSelectedAssignees(std::vector<TaskAssignee> selected) {
  assignees = std::move(selected);
}

// Choosing the same record again keeps the linked records. Any other choice, including none, drops
// them all, since they were picked under the former primary record.
void TaskEntryViewModel::updateSelectedTaskPrimaryRecord(
    const std::optional<TaskPrimaryRecord>& record) {
  if (record == primaryRecord.get()) return;
  primaryRecord = record;
  // Empty lists rather than nullopt: bindChips ignores nullopt, so the old chips would stay on
  // screen.
  candidates = std::vector<TaskCandidate>{};
  contacts = std::vector<TaskContact>{};
  companies = std::vector<TaskCompany>{};
  jobs = std::vector<TaskJob>{};
  applications = std::vector<TaskApplication>{};
  placements = std::vector<TaskPlacement>{};
  opportunities = std::vector<TaskOpportunity>{};
}

// Replaces the whole list of one kind with the picker's answer; nothing is merged with the earlier
// records. An empty answer therefore clears that kind and its chips.
void TaskEntryViewModel::updateSelectedTaskRecordItems(const std::vector<AnyTaskRecord>& items,
                                                       TaskRecordType type) {
  switch (type) {
    case TaskRecordType::candidate:
      candidates = taskEntryRecordsOf<TaskCandidate>(items);
      break;
    case TaskRecordType::company:
      companies = taskEntryRecordsOf<TaskCompany>(items);
      break;
    case TaskRecordType::contact:
      contacts = taskEntryRecordsOf<TaskContact>(items);
      break;
    case TaskRecordType::job:
      jobs = taskEntryRecordsOf<TaskJob>(items);
      break;
    case TaskRecordType::application:
      applications = taskEntryRecordsOf<TaskApplication>(items);
      break;
    case TaskRecordType::placement:
      placements = taskEntryRecordsOf<TaskPlacement>(items);
      break;
    case TaskRecordType::opportunity:
      opportunities = taskEntryRecordsOf<TaskOpportunity>(items);
      break;
  }
}

// The kind picks the list and the id is looked up in that list alone, so records of different
// kinds may share an id.
void TaskEntryViewModel::didRemoveRecord(std::int64_t recordId, TaskRecordType recordType) {
  switch (recordType) {
    case TaskRecordType::candidate:
      taskEntryRemove(candidates, recordId);
      break;
    case TaskRecordType::company:
      taskEntryRemove(companies, recordId);
      break;
    case TaskRecordType::contact:
      taskEntryRemove(contacts, recordId);
      break;
    case TaskRecordType::job:
      taskEntryRemove(jobs, recordId);
      break;
    case TaskRecordType::application:
      taskEntryRemove(applications, recordId);
      break;
    case TaskRecordType::placement:
      taskEntryRemove(placements, recordId);
      break;
    case TaskRecordType::opportunity:
      taskEntryRemove(opportunities, recordId);
      break;
  }
}

std::shared_ptr<AvatarViewModel> TaskEntryViewModel::getAvatarPrimaryRecord() {
  // The model is replaced a turn after primaryRecord changes, so a call made in the same turn as
  // the change still uses the former record.
  return getAvatarPrimaryRecord(taskPrimaryRecordViewModel.get());
}

// MARK: Leaving

TaskItem TaskEntryViewModel::formTaskItem() const {
  // Start and end go through the same getters as in taskInput, so the check on leaving sees the
  // times that saving would send.
  return TaskItem{.id = id.get(),
                  .title = title.get(),
                  .assignees = assignees.get(),
                  .startAt = getStartAt(),
                  .endAt = getEndAt(),
                  .isAllDay = isAllDay.get(),
                  .isCompleted = isCompleted_,
                  .completedAt = completedAt_,
                  .priority = priority.get(),
                  .primaryRecord = primaryRecord.get(),
                  .candidates = candidates.get(),
                  .contacts = contacts.get(),
                  .companies = companies.get(),
                  .jobs = jobs.get(),
                  .applications = applications.get(),
                  .placements = placements.get(),
                  .opportunities = opportunities.get(),
                  .activity = activity.get(),
                  .reminder = reminder.get(),
                  .updatedBy = updatedBy};
}

void TaskEntryViewModel::confirmDismissalIfNeeded() {
  const auto task = formTaskItem();
  // A new form is measured against its starting state, an edited one against the loaded task. If
  // nothing changed, the form closes without asking.
  const bool untouched =
      initialMode == PageMode::create ? compareAddTaskItem(task) : compareUpdateTaskItem(task);
  if (untouched) {
    childViewModelDidDismiss(DismissMode::manual);
  } else {
    showAlertWarning();
  }
}

// Absent and empty lists count alike here, because updateSelectedTaskPrimaryRecord leaves empty
// lists behind. Assignees are compared with those the form opened with, so preset ones are no
// change. A title of blanks counts as one, although it cannot be saved.
bool TaskEntryViewModel::compareAddTaskItem(const TaskItem& task) const {
  return task.title.empty() && task.assignees == initialAssignees_ && !task.isAllDay &&
         !task.completedAt && !task.priority && !task.startAt &&
         Optional::isNilOrEmpty(task.candidates) && Optional::isNilOrEmpty(task.contacts) &&
         Optional::isNilOrEmpty(task.companies) && Optional::isNilOrEmpty(task.jobs) &&
         Optional::isNilOrEmpty(task.applications) && Optional::isNilOrEmpty(task.placements) &&
         Optional::isNilOrEmpty(task.opportunities);
}

bool TaskEntryViewModel::compareUpdateTaskItem(const TaskItem& task) const {
  const auto loaded = taskItem.get();
  // With no loaded task to compare with, the form counts as changed and the warning appears.
  if (!loaded) return false;
  const auto& calendar = dateController()->calendar;
  // All-day tasks match when they start on the same day, whatever the hour: 00:00 and 14:30 are
  // equal. Timed tasks match to the minute, so 10:15:00 equals 10:15:40.
  const bool sameStart =
      isEqualDate(task.startAt, loaded->startAt, calendar,
                  task.isAllDay ? Calendar::Component::day : Calendar::Component::minute);
  // An all-day end is derived from the day, which sameStart already covers, so a different stored
  // end time is no edit.
  const bool sameEnd = task.isAllDay || isEqualDate(task.endAt, loaded->endAt, calendar);
  return task.id == loaded->id && task.title == loaded->title &&
         task.assignees == loaded->assignees && task.isAllDay == loaded->isAllDay &&
         task.isCompleted == loaded->isCompleted && task.completedAt == loaded->completedAt &&
         task.priority == loaded->priority && task.primaryRecord == loaded->primaryRecord &&
         task.candidates == loaded->candidates && task.contacts == loaded->contacts &&
         task.companies == loaded->companies && task.jobs == loaded->jobs &&
         task.applications == loaded->applications && task.placements == loaded->placements &&
         task.opportunities == loaded->opportunities && task.activity == loaded->activity &&
         task.reminder == loaded->reminder && task.updatedBy == loaded->updatedBy && sameStart &&
         sameEnd;
}

void TaskEntryViewModel::showAlertWarning() {
  // Weak, so an open alert does not keep the form's view model alive. Just the confirming button
  // has an action; cancelling runs nothing here, and the form stays as it is.
  std::weak_ptr<TaskEntryViewModel> weak = sharedAs<TaskEntryViewModel>();
  alertController()->alert(AlertMessage{
      .title = Translatable::localized("taskentryview-task-edit-alert-title"),
      .message = Translatable::localized("taskentryview-task-edit-alert-message"),
      .cancelTitle = Translatable::localized("taskentryview-task-edit-alert-cancel"),
      .actionTitle = Translatable::localized("taskentryview-task-edit-alert-action"),
      .action =
          [weak] {
            if (auto self = weak.lock()) self->childViewModelDidDismiss(DismissMode::manual);
          },
      .isDestructive = true,
  });
}
