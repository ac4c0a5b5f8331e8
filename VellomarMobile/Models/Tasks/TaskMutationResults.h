#pragma once

#include <concepts>
#include <cstdint>
#include <optional>

#include "VellomarMobile/Models/Tasks/TaskItem.h"

// What the answers of the four task mutations become. Each answer is read
// through what it offers (the protocols below, which the mutations' result
// selection sets offer as they are); a null `value` gives a result without
// its part, never a failure, and a false `isDeleted` is an answer too.

// What the new task of the add answer offers: its id.
template <class Source>
concept UserTaskAddedProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
};

// What the add answer offers: the new task, or none.
template <class Source>
concept AddUserTaskProtocol = requires(const Source& source) {
  requires UserTaskAddedProtocol<typename decltype(source.value())::value_type>;
};

// What the update answer offers: the whole task, or none.
template <class Source>
concept UpdateUserTaskProtocol = requires(const Source& source) {
  requires TaskItemProtocol<typename decltype(source.value())::value_type>;
};

// What the task of the completion answer offers.
template <class Source>
concept UserTaskProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.isCompleted() } -> std::convertible_to<bool>;
};

// What the completion answer offers: the task, or none.
template <class Source>
concept UpdateUserTaskCompletionProtocol = requires(const Source& source) {
  requires UserTaskProtocol<typename decltype(source.value())::value_type>;
};

// What the deletion answer offers.
template <class Source>
concept DeleteUserTaskProtocol = requires(const Source& source) {
  { source.isDeleted() } -> std::convertible_to<bool>;
};

// The task the service created.
struct UserTaskAdded {
  std::int64_t id = 0;

  template <UserTaskAddedProtocol Source>
  static std::optional<UserTaskAdded> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return UserTaskAdded{.id = source->id()};
  }
};

// The answer of the add mutation.
struct AddUserTask {
  // None when the service answered no task.
  std::optional<UserTaskAdded> userTaskAdded{};

  template <AddUserTaskProtocol Source>
  static AddUserTask from(const Source& source) {
    return {.userTaskAdded = UserTaskAdded::from(source.value())};
  }
};

// The answer of the update mutation: the task as the service stored it.
struct UpdateUserTask {
  // None when the service answered no task (an unknown id).
  std::optional<TaskItem> taskItem{};

  // Throws DecodingError when a date text of the task is not a date-time.
  template <UpdateUserTaskProtocol Source>
  static UpdateUserTask from(const Source& source) {
    return {.taskItem = TaskItem::from(source.value())};
  }
};

// A task's id and completion as the service now holds them.
struct UserTask {
  std::int64_t id = 0;
  bool isCompleted = false;

  template <UserTaskProtocol Source>
  static std::optional<UserTask> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return UserTask{.id = source->id(), .isCompleted = source->isCompleted()};
  }
};

// The answer of the completion mutation.
struct UpdateUserTaskCompletion {
  // None when the service answered no task (an unknown id).
  std::optional<UserTask> userTask{};

  template <UpdateUserTaskCompletionProtocol Source>
  static UpdateUserTaskCompletion from(const Source& source) {
    return {.userTask = UserTask::from(source.value())};
  }
};

// The answer of the deletion mutation: whether the service deleted the task.
struct DeleteUserTask {
  bool isDeleted = false;

  template <DeleteUserTaskProtocol Source>
  static DeleteUserTask from(const Source& source) {
    return {.isDeleted = source.isDeleted()};
  }
};
