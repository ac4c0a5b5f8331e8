#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "Platform/Foundation/Date.h"
#include "Platform/GraphQL/GraphQLEnum.h"
#include "VellomarAPI/Sources/Schema/Enums/UserTaskPriority.h"
#include "VellomarMobile/Models/Shared/ServiceDate.h"
#include "VellomarMobile/Models/Tasks/TaskActivity.h"
#include "VellomarMobile/Models/Tasks/TaskAssignee.h"
#include "VellomarMobile/Models/Tasks/TaskPrimaryRecord.h"
#include "VellomarMobile/Models/Tasks/TaskReminder.h"
#include "VellomarMobile/Models/Tasks/TaskUpdatedBy.h"

// The elements of the optional list `member` satisfy `Protocol`.
#define VELLOMAR_TASK_ITEM_LIST(member, Protocol) \
  requires Protocol<std::ranges::range_value_t<typename decltype(source.member())::value_type>>

// What a task offers in a service result: its own fields, the dates as the
// service's date-time texts, the reminder in minutes, the priority in the
// client's enum wrapper, and its linked records. The task selection sets of
// the tasks query and of the update-task answer offer it as they are.
template <class Source>
concept TaskItemProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.title() } -> std::convertible_to<std::string>;
  requires TaskAssigneeProtocol<std::ranges::range_value_t<decltype(source.assignees())>>;
  { source.startAt() } -> std::convertible_to<std::optional<std::string>>;
  { source.endAt() } -> std::convertible_to<std::optional<std::string>>;
  { source.isAllDay() } -> std::convertible_to<bool>;
  { source.isCompleted() } -> std::convertible_to<bool>;
  { source.completedAt() } -> std::convertible_to<std::optional<std::string>>;
  { source.reminderMinutes() } -> std::convertible_to<int>;
  {
    source.priority()
    } -> std::convertible_to<std::optional<GraphQLEnum<VellomarAPI::UserTaskPriority>>>;
  requires TaskPrimaryRecordProtocol<typename decltype(source.primaryRecord())::value_type>;
  VELLOMAR_TASK_ITEM_LIST(candidates, TaskCandidateProtocol);
  VELLOMAR_TASK_ITEM_LIST(contacts, TaskContactProtocol);
  VELLOMAR_TASK_ITEM_LIST(companies, TaskCompanyProtocol);
  VELLOMAR_TASK_ITEM_LIST(jobs, TaskJobProtocol);
  VELLOMAR_TASK_ITEM_LIST(applications, TaskApplicationProtocol);
  VELLOMAR_TASK_ITEM_LIST(placements, TaskPlacementProtocol);
  VELLOMAR_TASK_ITEM_LIST(opportunities, TaskOpportunityProtocol);
  requires TaskActivityProtocol<typename decltype(source.activity())::value_type>;
  { source.updatedBy() } -> TaskUpdatedByProtocol;
};

#undef VELLOMAR_TASK_ITEM_LIST

// One task of the signed-in user, as the task list, the task detail and the
// task editor show it.
//
// An absent list of linked records (the answer carried none) and an empty
// one are different values. Two tasks are equal when every field is (lists
// element by element, in order; assignees by their own equality, which
// leaves out the avatar address).
struct TaskItem {
  std::int64_t id = 0;
  std::string title{};
  // In the service's order; may be empty.
  std::vector<TaskAssignee> assignees{};
  std::optional<Date> startAt{};
  std::optional<Date> endAt{};
  bool isAllDay = false;
  bool isCompleted = false;
  std::optional<Date> completedAt{};
  std::optional<VellomarAPI::UserTaskPriority> priority{};
  std::optional<TaskPrimaryRecord> primaryRecord{};
  std::optional<std::vector<TaskCandidate>> candidates{};
  std::optional<std::vector<TaskContact>> contacts{};
  std::optional<std::vector<TaskCompany>> companies{};
  std::optional<std::vector<TaskJob>> jobs{};
  std::optional<std::vector<TaskApplication>> applications{};
  std::optional<std::vector<TaskPlacement>> placements{};
  std::optional<std::vector<TaskOpportunity>> opportunities{};
  // Set only by screens that build a task themselves: a task read from the
  // service never carries its activity.
  std::optional<TaskActivity> activity{};
  TaskReminder reminder = TaskReminder::none;
  std::optional<TaskUpdatedBy> updatedBy{};

  // A priority the app does not know gives none; reminder minutes that
  // match no reminder give `none`. Throws DecodingError when a date text is
  // not a date-time (see `serviceDate`).
  template <TaskItemProtocol Source>
  static TaskItem from(const Source& source);
  template <TaskItemProtocol Source>
  static std::optional<TaskItem> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  // The row the day's task list shows while it loads: titled "title", high
  // priority, starting and ending now, updated now by user 1 "First Last".
  static TaskItem placeholder(std::int64_t id);

  friend bool operator==(const TaskItem&, const TaskItem&) = default;
};

namespace task_item_detail {

inline std::optional<Date> taskItemDate(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return serviceDate(*text);
}

// Each element of a list as Record.
template <class Record, class List>
std::vector<Record> taskItemRecords(const List& list) {
  std::vector<Record> records;
  if constexpr (std::ranges::sized_range<const List>) records.reserve(std::ranges::size(list));
  for (const auto& element : list) records.push_back(Record::from(element));
  return records;
}

template <class Record, class List>
std::optional<std::vector<Record>> taskItemList(const List& list) {
  if (!list) return std::nullopt;
  return taskItemRecords<Record>(*list);
}

inline std::optional<VellomarAPI::UserTaskPriority> taskItemPriority(
    const std::optional<GraphQLEnum<VellomarAPI::UserTaskPriority>>& priority) {
  if (!priority) return std::nullopt;
  return fromRawValue<VellomarAPI::UserTaskPriority>(priority->rawValue());
}

}  // namespace task_item_detail

template <TaskItemProtocol Source>
TaskItem TaskItem::from(const Source& source) {
  using task_item_detail::taskItemDate;
  using task_item_detail::taskItemList;
  // Every field in its place at once, in the order of the members.
  return {.id = source.id(),
          .title = source.title(),
          .assignees = task_item_detail::taskItemRecords<TaskAssignee>(source.assignees()),
          .startAt = taskItemDate(source.startAt()),
          .endAt = taskItemDate(source.endAt()),
          .isAllDay = source.isAllDay(),
          .isCompleted = source.isCompleted(),
          .completedAt = taskItemDate(source.completedAt()),
          .priority = task_item_detail::taskItemPriority(source.priority()),
          .primaryRecord = TaskPrimaryRecord::from(source.primaryRecord()),
          .candidates = taskItemList<TaskCandidate>(source.candidates()),
          .contacts = taskItemList<TaskContact>(source.contacts()),
          .companies = taskItemList<TaskCompany>(source.companies()),
          .jobs = taskItemList<TaskJob>(source.jobs()),
          .applications = taskItemList<TaskApplication>(source.applications()),
          .placements = taskItemList<TaskPlacement>(source.placements()),
          .opportunities = taskItemList<TaskOpportunity>(source.opportunities()),
          .reminder = taskReminder(source.reminderMinutes()).value_or(TaskReminder::none),
          .updatedBy = TaskUpdatedBy::from(source.updatedBy())};
}
