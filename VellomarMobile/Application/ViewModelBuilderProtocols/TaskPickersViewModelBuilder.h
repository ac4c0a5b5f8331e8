#pragma once

#include <memory>
#include <optional>
#include <vector>

class AddAssigneesViewModel;
class TaskRecordTypeSelectorViewModel;
class TaskRecordsSelectorViewModel;
class PresentingViewModel;
struct AnyTaskRecord;
struct TaskAssignee;
struct TaskPrimaryRecord;
enum class SelectRecordType;
enum class TaskRecordType;

// The part of the tasks builder that makes the three sheets the task editor
// opens: the assignee picker, the record-type picker and the record picker.
// Every call makes a new view model; the presenting view model (the
// editor's, usually) is passed on unchanged, none for the short forms.
class TaskPickersViewModelBuilder {
 public:
  virtual ~TaskPickersViewModelBuilder() = default;

  virtual std::shared_ptr<AddAssigneesViewModel> createAddAssigneesViewModel(
      const std::vector<TaskAssignee>& initialAssignees,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  std::shared_ptr<AddAssigneesViewModel> createAddAssigneesViewModel(
      const std::vector<TaskAssignee>& initialAssignees) {
    return createAddAssigneesViewModel(initialAssignees, nullptr);
  }

  virtual std::shared_ptr<TaskRecordTypeSelectorViewModel> createTaskRecordTypeSelectorViewModel(
      SelectRecordType selectRecordType,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  std::shared_ptr<TaskRecordTypeSelectorViewModel> createTaskRecordTypeSelectorViewModel(
      SelectRecordType selectRecordType) {
    return createTaskRecordTypeSelectorViewModel(selectRecordType, nullptr);
  }

  // `taskRecordItems` are the records of the kind the task links already
  // (read in associated mode only).
  virtual std::shared_ptr<TaskRecordsSelectorViewModel> createTaskRecordsSelectorViewModel(
      const std::optional<TaskPrimaryRecord>& primaryRecord,
      const std::vector<AnyTaskRecord>& taskRecordItems, SelectRecordType selectRecordType,
      TaskRecordType taskRecordType,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  std::shared_ptr<TaskRecordsSelectorViewModel> createTaskRecordsSelectorViewModel(
      const std::optional<TaskPrimaryRecord>& primaryRecord,
      const std::vector<AnyTaskRecord>& taskRecordItems, SelectRecordType selectRecordType,
      TaskRecordType taskRecordType) {
    return createTaskRecordsSelectorViewModel(primaryRecord, taskRecordItems, selectRecordType,
                                              taskRecordType, nullptr);
  }
};
