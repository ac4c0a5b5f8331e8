#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

#include "VellomarMobile/Models/Shared/AvatarConfiguration.h"
#include "VellomarMobile/Models/Shared/SelectableItem.h"
#include "VellomarMobile/Models/Tasks/TaskRecordType.h"

namespace VellomarAPI {
class UserTaskAttachedOpportunityInput;
}

// What an opportunity linked to a task offers in a service result. The
// opportunity selection sets of the tasks query and of the update-task
// answer offer it as they are.
template <class Source>
concept TaskOpportunityProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.name() } -> std::convertible_to<std::string>;
};

// An opportunity linked to a task: its id and name, no picture, no detail
// screen. Equal when both fields are.
struct TaskOpportunity {
  static constexpr TaskRecordType type = TaskRecordType::opportunity;

  std::int64_t id = 0;
  std::string name{};

  template <TaskOpportunityProtocol Source>
  static TaskOpportunity from(const Source& source) {
    return {.id = source.id(), .name = source.name()};
  }
  template <TaskOpportunityProtocol Source>
  static std::optional<TaskOpportunity> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  // Always empty: an opportunity has no picture.
  std::string avatarUrl() const { return {}; }

  AvatarStyle avatarStyle() const { return ::avatarStyle(type); }
  bool isDetailAvailable() const { return false; }
  // The name alone, with no avatar style.
  SelectableItem selectableItem() const;
  // No picture, empty initials, the person look.
  AvatarConfiguration avatarConfiguration() const;
  // The id alone, as the task mutations link the opportunity.
  VellomarAPI::UserTaskAttachedOpportunityInput dataInput() const;

  friend bool operator==(const TaskOpportunity&, const TaskOpportunity&) = default;
};
