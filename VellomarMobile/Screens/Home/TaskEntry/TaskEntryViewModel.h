#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Reactive/Published.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarViewModel.h"
#include "VellomarMobile/Models/Shared/SelectorChoice.h"
#include "VellomarMobile/Models/Tasks/AnyTaskRecord.h"
#include "VellomarMobile/Networking/NetworkError.h"
#include "VellomarMobile/Screens/Home/TaskEntry/RecordSelectedViewModel.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEditableViewModel.h"

class AddAssigneesViewModel;
struct ValidatedTaskInput;
class AvatarViewModel;
class TaskRecordTypeSelectorViewModel;
class TaskRecordsSelectorViewModel;

// The task editor: a new task (create mode) or an existing one (edit mode)
// on one form. Besides the editable fields of its base it keeps the texts
// of its title bar, whether the form may be saved, the task as loaded, one
// list of chips per kind of linked record, and the subscriptions that keep
// the fields consistent: the save rule follows the title; the selector
// sheet's answers fill the day, times, priority and reminder; a day puts
// the start on the next quarter hour (or moves the times onto it); a start
// moves the end and sets the default reminder; the chips follow the lists.
//
// It saves through the add or update mutation, tells the app by
// notification and closes itself by telling its presenting view model;
// leaving a changed form asks first. Made by the view-model builder only;
// main thread only.
class TaskEntryViewModel : public TaskEditableViewModel, public DetailTitleBarViewModel {
 public:
  using Chips = std::vector<std::shared_ptr<RecordSelectedViewModel>>;

  TaskEntryViewModel(TaskDependencies dependencies, std::vector<TaskAssignee> initialAssignees,
                     const std::optional<TaskPrimaryRecord>& primaryRecord, PageMode initialMode,
                     std::function<void()> onEmptyUpdateResponse = nullptr,
                     const std::shared_ptr<PresentingViewModel>& presentingViewModel = nullptr);

  // The form's title and the save button's title, by mode.
  std::string taskTitleValue;
  std::string trailingTitleValue;
  // The label of the linked contacts.
  std::string taskAssociatedRecordContactTitle;
  // Who changed the edited task last.
  std::optional<TaskUpdatedBy> updatedBy;

  // The edited task as loaded, then as the last update answered; none in
  // create mode.
  Published<std::optional<TaskItem>> taskItem{this, std::nullopt};
  // The title holds more than blanks.
  Published<bool> canSave{this, false};
  Published<Chips> candidatesSelected{this, {}};
  Published<Chips> contactsSelected{this, {}};
  Published<Chips> companiesSelected{this, {}};
  Published<Chips> jobsSelected{this, {}};
  Published<Chips> applicationSelected{this, {}};
  Published<Chips> placementSelected{this, {}};

  const std::vector<TaskAssignee>& initialAssignees() const { return initialAssignees_; }

  // MARK: Title bar

  std::optional<std::string> titleBar() const override { return taskTitleValue; }
  std::string trailingTitleBar() const override { return trailingTitleValue; }
  // Leaves, asking first when the form holds changes.
  void titleBarLeadingButtonTapped() override;
  // Adds a new task, or updates the edited one.
  void titleBarTrailingButtonTapped() override;

  // MARK: Filling and saving

  void configure(const TasksItemViewModel& item) override;
  // The start-time rule for a day and the all-day flag.
  void updateTaskStartTime(std::optional<Date> date, bool allDay);
  // Each sends its mutation unless a save is in flight or done.
  void addTask();
  void updateTask();
  // What is sent as start and end: the day and its last second on an
  // all-day task, else the times.
  std::optional<Date> getStartAt() const;
  std::optional<Date> getEndAt() const;

  // MARK: Picking

  // Ends text entry.
  void exitTextEntry();
  // Each hides the keyboard, then opens the selector sheet for its field.
  void selectTaskDate();
  void selectStartTime();
  void selectEndTime();
  void selectReminder();
  void selectPriority();
  std::shared_ptr<AddAssigneesViewModel> createAddAssigneesViewModel();
  std::shared_ptr<TaskRecordTypeSelectorViewModel> createTaskRecordTypeSelectorViewModel(
      SelectRecordType type);
  std::shared_ptr<TaskRecordsSelectorViewModel> createTaskRecordsSelectorViewModel(
      SelectRecordType type, TaskRecordType taskRecordType);
  void updateSelectedAssignees(std::vector<TaskAssignee> selected);
  // Another primary record empties every list of linked records.
  void updateSelectedTaskPrimaryRecord(const std::optional<TaskPrimaryRecord>& record);
  void updateSelectedTaskRecordItems(const std::vector<AnyTaskRecord>& items, TaskRecordType type);
  // Removes the first linked record of the kind with the id.
  void didRemoveRecord(std::int64_t recordId, TaskRecordType recordType);
  // A new, loading avatar of the current primary record.
  std::shared_ptr<AvatarViewModel> getAvatarPrimaryRecord();
  using TaskEditableViewModel::getAvatarPrimaryRecord;

  void didInit() override;

 private:
  ValidatedTaskInput taskInput() const;
  Date updateStartAt(Date date, Date time) const;
  TaskItem formTaskItem() const;
  void confirmDismissalIfNeeded();
  bool compareAddTaskItem(const TaskItem& task) const;
  bool compareUpdateTaskItem(const TaskItem& task) const;
  void showAlertWarning();
  template <class Record>
  Chips makeChips(const std::vector<Record>& records) const;
  template <class Record>
  void bindChips(Published<std::optional<std::vector<Record>>>& records, Published<Chips>& chips);
  void applySelectorChoice(const SelectorChoice& choice);
  // Sends a save: the form is busy from then on; a failure shows and frees it.
  template <class Answer>
  void sendTask(AnyPublisher<Answer, NetworkError> request,
                std::function<void(TaskEntryViewModel&, const Answer&)> onAnswer);

  bool isCompleted_ = false;
  std::optional<Date> completedAt_;
  std::function<void()> onEmptyUpdateResponse_;
  const std::vector<TaskAssignee> initialAssignees_;
};
