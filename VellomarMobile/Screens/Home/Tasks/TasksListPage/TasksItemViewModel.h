#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Date.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageItemViewModel.h"
#include "VellomarMobile/Models/Tasks/TaskItem.h"

// One task of the day's task list: the task's values (published where the
// row follows them), the task as a record again, and the user's "complete"
// and "delete" turned into the app-wide task notifications, which the list
// page acts on. The row never calls the service itself. The task detail and
// the task editor are filled from the same object.
class TasksItemViewModel : public DetailPageItemViewModel {
 public:
  TasksItemViewModel(ItemDependencies dependencies, const TaskItem& task);

  Published<std::int64_t> id{this, 0};
  Published<std::string> title{this, ""};
  Published<std::optional<Date>> startAt{this, std::nullopt};
  Published<std::optional<Date>> endAt{this, std::nullopt};
  Published<bool> isAllDay{this, false};
  Published<bool> isCompleted{this, false};
  Published<std::optional<VellomarAPI::UserTaskPriority>> priority{this, std::nullopt};
  Published<std::optional<TaskPrimaryRecord>> primary{this, std::nullopt};

  std::optional<Date> completedAt{};
  TaskReminder reminder = TaskReminder::none;
  std::vector<TaskAssignee> assignees{};
  std::optional<std::vector<TaskCandidate>> candidates{};
  std::optional<std::vector<TaskContact>> contacts{};
  std::optional<std::vector<TaskCompany>> companies{};
  std::optional<std::vector<TaskJob>> jobs{};
  std::optional<std::vector<TaskApplication>> applications{};
  std::optional<std::vector<TaskPlacement>> placements{};
  std::optional<std::vector<TaskOpportunity>> opportunities{};
  std::optional<TaskActivity> activity{};
  std::optional<TaskUpdatedBy> updatedBy{};

  // The task as the row holds it now.
  TaskItem model() const;

  // Flips `isCompleted`, posts `taskCompletion` with this row, then calls
  // `completion` with the new flag; all before returning.
  void toggleCompletion(const std::function<void(bool)>& completion = nullptr);
  // Posts `taskDeletion` with this row, then calls `deletion`.
  void deleteAction(const std::function<void()>& deletion);
};
