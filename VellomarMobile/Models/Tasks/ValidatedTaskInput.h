#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Date.h"
#include "Platform/GraphQL/GraphQLEnum.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskUpdate.h"
#include "VellomarMobile/Models/Tasks/TaskReminder.h"

// The task editor's form as it stands when the user saves, already checked
// by the editor (the title is not blank once trimmed) and mostly in the form
// the service takes: linked records, primary record and assignees as the ids
// the mutations send, the priority as the schema's value. The dates stay
// instants and the reminder the app's own.
//
// Each linked list keeps the form's order; an absent list stays absent and
// an empty one empty. The completion fields are carried but neither
// mutation input takes them: completion changes go through the completion
// mutation alone.
struct ValidatedTaskInput {
  // As typed, not trimmed.
  std::string title{};
  std::optional<Date> startAt{};
  std::optional<Date> endAt{};
  bool isAllDay = false;
  bool isCompleted = false;
  std::optional<Date> completedAt{};
  std::optional<GraphQLEnum<VellomarAPI::UserTaskPriority>> priority{};
  std::vector<VellomarAPI::UserTaskAssigneeInput> assignees{};
  std::optional<VellomarAPI::UserTaskPrimaryRecordInput> primaryRecord{};
  std::optional<std::vector<VellomarAPI::UserTaskAttachedCandidateInput>> candidates{};
  std::optional<std::vector<VellomarAPI::UserTaskAttachedContactInput>> contacts{};
  std::optional<std::vector<VellomarAPI::UserTaskAttachedCompanyInput>> companies{};
  std::optional<std::vector<VellomarAPI::UserTaskAttachedJobInput>> jobs{};
  std::optional<std::vector<VellomarAPI::UserTaskAttachedApplicationInput>> applications{};
  std::optional<std::vector<VellomarAPI::UserTaskAttachedPlacementInput>> placements{};
  std::optional<std::vector<VellomarAPI::UserTaskAttachedOpportunityInput>> opportunities{};
  TaskReminder reminder = TaskReminder::none;

  // The new-task input of the add mutation. Every field the form leaves
  // empty is left out of the input (never sent as null); the dates are
  // written in UTC with milliseconds ("2024-03-05T07:30:00.000Z"); the
  // activity is never sent; the reminder travels in `reminderMinutes`
  // alone, with `reminder` always "NONE".
  VellomarAPI::UserTaskInput userTaskInput() const;
  // The changed-task input of the update mutation for the task `id`: the
  // fields of `userTaskInput()` with the id, and never the completion.
  VellomarAPI::UserTaskUpdate userTaskUpdate(std::int64_t id) const;
};
