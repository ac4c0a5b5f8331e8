#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

#include "VellomarMobile/Models/Shared/AvatarConfiguration.h"
#include "VellomarMobile/Models/Shared/SelectableItem.h"
#include "VellomarMobile/Models/Shared/Status.h"
#include "VellomarMobile/Models/Tasks/TaskRecordType.h"

namespace VellomarAPI {
class UserTaskAttachedPlacementInput;
}

// What a placement and a job application linked to a task both offer in a
// service result: the candidate (id, names, picture), the company (id,
// name, picture) and the place.
template <class Source>
concept TaskPlacedCandidateProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.title() } -> std::convertible_to<std::string>;
  { source.candidateId() } -> std::convertible_to<std::int64_t>;
  { source.salutation() } -> std::convertible_to<std::string>;
  { source.firstName() } -> std::convertible_to<std::string>;
  { source.lastName() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
  { source.companyId() } -> std::convertible_to<std::int64_t>;
  { source.companyName() } -> std::convertible_to<std::string>;
  { source.companyAvatarUrl() } -> std::convertible_to<std::string>;
  { source.city() } -> std::convertible_to<std::string>;
  { source.state() } -> std::convertible_to<std::string>;
  { source.country() } -> std::convertible_to<std::string>;
};

// What a placement linked to a task offers in a service result. The
// placement selection sets of the tasks query and of the update-task answer
// offer it as they are.
template <class Source>
concept TaskPlacementProtocol = TaskPlacedCandidateProtocol<Source> &&
    requires(const Source& source) {
  requires StatusProtocol<typename decltype(source.placementStatus())::value_type>;
};

// A placement linked to a task: its title, the placed candidate (names and
// picture), the company and the place. To `Formattable` it is the candidate
// and a company with a place; it has no detail screen. Equal when every
// field is.
struct TaskPlacement {
  static constexpr TaskRecordType type = TaskRecordType::placement;

  std::int64_t id = 0;
  std::string title{};
  std::int64_t candidateId = 0;
  std::string salutation{};
  std::string firstName{};
  std::string lastName{};
  // The candidate's picture.
  std::string avatarUrl{};
  std::int64_t companyId = 0;
  std::string companyName{};
  std::string companyAvatarUrl{};
  std::string city{};
  std::string state{};
  std::string country{};
  std::optional<Status> placementStatus{};

  template <TaskPlacementProtocol Source>
  static TaskPlacement from(const Source& source) {
    return {.id = source.id(),
            .title = source.title(),
            .candidateId = source.candidateId(),
            .salutation = source.salutation(),
            .firstName = source.firstName(),
            .lastName = source.lastName(),
            .avatarUrl = source.avatarUrl(),
            .companyId = source.companyId(),
            .companyName = source.companyName(),
            .companyAvatarUrl = source.companyAvatarUrl(),
            .city = source.city(),
            .state = source.state(),
            .country = source.country(),
            .placementStatus = Status::from(source.placementStatus())};
  }
  template <TaskPlacementProtocol Source>
  static std::optional<TaskPlacement> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  const std::string& givenName() const { return firstName; }
  const std::string& familyName() const { return lastName; }

  AvatarStyle avatarStyle() const { return ::avatarStyle(type); }
  bool isDetailAvailable() const { return false; }
  // The title, the candidate's picture in the person look (no initials),
  // and the company with its place.
  SelectableItem selectableItem() const;
  // The candidate's picture and initials, in the person look.
  AvatarConfiguration avatarConfiguration() const;
  // The id alone, as the task mutations link the placement.
  VellomarAPI::UserTaskAttachedPlacementInput dataInput() const;

  friend bool operator==(const TaskPlacement&, const TaskPlacement&) = default;
};
