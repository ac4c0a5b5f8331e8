#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Date.h"
#include "Platform/Reactive/Published.h"
#include "Platform/UI/Text/TextLayoutCache.h"
#include "VellomarAPI/Sources/Schema/Enums/UserTaskPriority.h"
#include "VellomarMobile/Controllers/Overlays/DependencyProtocols.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageItemViewModel.h"
#include "VellomarMobile/Controls/UIKit/TableViewCellConfiguration.h"
#include "VellomarMobile/Models/Tasks/TaskItem.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksViewModel/TaskPrimaryRecordViewModel.h"

class AvatarViewModel;
class DateController;

// One task of the day's list, shared by the list, the task detail and the
// task editor: the task's values as published state, the texts the row
// shows (time range, overdue days, priority, linked record) derived from
// them a turn of the view-model queue after each change, and the two
// avatars of the linked record (drawn as a company or as a person).
//
// Completing or deleting goes through the row: it flips its own flag or
// asks for the deletion by posting `taskCompletion` or `taskDeletion` with
// itself as the object; the list page runs the service call. Rows are made
// by `TaskItem::viewModel` (through the view-model builder) and are equal
// only to themselves.
class TasksItemViewModel : public DetailPageItemViewModel, public TableViewCellConfiguring {
 public:
  using TaskDependencies = Dependencies<HasViewModelBuilder, AvatarViewModelBuilder,
                                        HasDateController, HasViewModelQueue>;

  TasksItemViewModel(TaskDependencies dependencies, const TaskItem& task);

  std::shared_ptr<AvatarViewModel> companyAvatarViewModel;
  std::shared_ptr<AvatarViewModel> personAvatarViewModel;

  Published<std::int64_t> id;
  Published<std::string> title;
  Published<std::optional<Date>> startAt;
  Published<std::optional<Date>> endAt;
  Published<bool> isOverdue{this, false};
  Published<std::optional<std::string>> formattedOverdueDays{this, std::nullopt};
  Published<bool> hasTimeRange{this, false};
  Published<std::optional<std::string>> formattedTimeRange{this, std::nullopt};
  Published<bool> isAllDay;
  Published<bool> isCompleted;
  Published<std::optional<VellomarAPI::UserTaskPriority>> priority;
  Published<bool> hasPriority{this, false};
  Published<std::optional<std::string>> formattedPriority{this, std::nullopt};
  Published<std::optional<TaskPrimaryRecord>> primary;
  Published<std::shared_ptr<TaskPrimaryRecordViewModel>> primaryViewModel;
  Published<bool> hasPrimary{this, false};
  Published<std::string> primaryRecordName{this, ""};
  // Nothing sets it at present.
  Published<bool> isBusy{this, false};
  // The title as the card lays it out, kept with the row: a card bound to
  // it again (the list scrolled back) shapes nothing, however long the day.
  std::shared_ptr<TextLayoutCache::Keeper> titleLayouts =
      std::make_shared<TextLayoutCache::Keeper>();

  std::optional<Date> completedAt;
  TaskReminder reminder;
  std::vector<TaskAssignee> assignees;
  std::optional<std::vector<TaskCandidate>> candidates;
  std::optional<std::vector<TaskContact>> contacts;
  std::optional<std::vector<TaskCompany>> companies;
  std::optional<std::vector<TaskJob>> jobs;
  std::optional<std::vector<TaskApplication>> applications;
  std::optional<std::vector<TaskPlacement>> placements;
  std::optional<std::vector<TaskOpportunity>> opportunities;
  std::optional<TaskActivity> activity;
  std::optional<TaskUpdatedBy> updatedBy;

  // The task as its current values say (the completion time as made).
  TaskItem model() const;
  // The avatar a row shows for its linked `record`: the one drawn as a
  // company when the member that names the record (the first present, as
  // for `primaryRecordName`) is a company or a job, the one drawn as a
  // person for any other kind; none without a record or a member.
  std::shared_ptr<AvatarViewModel> primaryAvatarViewModel(
      const std::optional<TaskPrimaryRecord>& record) const;

  // Flips `isCompleted`, posts `taskCompletion` with the row, then gives
  // the new flag to `completion`; all before returning. The row does not
  // wait for the service nor turn back when saving fails.
  virtual void toggleCompletion(std::function<void(bool)> completion = nullptr);
  // Posts `taskDeletion` with the row, then calls `deletion`.
  virtual void deleteAction(std::function<void()> deletion);

  // The task row cell.
  TableViewCellConfiguration configuration() const override;

  void didInit();

 private:
  void updateTimes(const std::optional<Date>& start, const std::optional<Date>& end, bool allDay,
                   bool completed);
  void updatePrimary(const std::shared_ptr<TaskPrimaryRecordViewModel>& primary);
  void updatePriority(const std::optional<VellomarAPI::UserTaskPriority>& value);

  TaskDependencies taskDependencies_;
};

// The row of a task, with every field of the task copied into it.
std::shared_ptr<TasksItemViewModel> taskItemViewModel(
    const TaskItem& task, TasksItemViewModel::TaskDependencies dependencies);
