#pragma once

#include <concepts>
#include <string>

// What a task's activity offers in a service result. The activity
// selection sets of the tasks query and of the update-task answer offer it
// as they are.
template <class Source>
concept TaskActivityProtocol = requires(const Source& source) {
  { source.name() } -> std::convertible_to<std::string>;
  { source.activityType() } -> std::convertible_to<std::string>;
};

// The activity a task stands for: its name and its type. Equal when both
// are.
struct TaskActivity {
  std::string name{};
  std::string activityType{};

  template <TaskActivityProtocol Source>
  static TaskActivity from(const Source& source) {
    return {.name = source.name(), .activityType = source.activityType()};
  }

  // The type, then the name ("CALL - Phone call", with a no-break space
  // after the hyphen), each left out when empty.
  std::string activityText() const;

  friend bool operator==(const TaskActivity&, const TaskActivity&) = default;
};
