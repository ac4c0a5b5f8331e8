#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "VellomarMobile/Models/Shared/AvatarConfiguration.h"

namespace VellomarAPI {
class UserTaskAssigneeInput;
}

// What an assignee offers in a service result. The assignee selection sets
// of the tasks query and of the update-task answer offer it as they are.
template <class Source>
concept TaskAssigneeProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.firstName() } -> std::convertible_to<std::string>;
  { source.lastName() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
};

// A user a task is assigned to. A person to `Formattable`.
//
// Two assignees are equal when their id and names are: the avatar address
// takes no part (it may change between two answers for the same user).
struct TaskAssignee {
  // The user's id.
  std::int64_t id = 0;
  std::string firstName{};
  std::string lastName{};
  // Empty for no picture.
  std::string avatarUrl{};

  template <TaskAssigneeProtocol Source>
  static TaskAssignee from(const Source& source) {
    return {.id = source.id(),
            .firstName = source.firstName(),
            .lastName = source.lastName(),
            .avatarUrl = source.avatarUrl()};
  }

  const std::string& givenName() const { return firstName; }
  const std::string& familyName() const { return lastName; }

  // The picture and the initials, with no style of its own.
  AvatarConfiguration avatarConfiguration() const;
  // The id alone, as the task mutations assign the user.
  VellomarAPI::UserTaskAssigneeInput dataInput() const;

  friend bool operator==(const TaskAssignee& a, const TaskAssignee& b) {
    return a.id == b.id && a.firstName == b.firstName && a.lastName == b.lastName;
  }
};
