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
class UserTaskAttachedCandidateInput;
}

// What a candidate linked to a task offers in a service result. The
// candidate selection sets of the tasks query and of the update-task answer
// offer it as they are.
template <class Source>
concept TaskCandidateProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.salutation() } -> std::convertible_to<std::string>;
  { source.firstName() } -> std::convertible_to<std::string>;
  { source.lastName() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
  { source.role() } -> std::convertible_to<std::string>;
  { source.city() } -> std::convertible_to<std::string>;
  { source.state() } -> std::convertible_to<std::string>;
  { source.country() } -> std::convertible_to<std::string>;
  requires StatusProtocol<typename decltype(source.candidateStatus())::value_type>;
  { source.employerName() } -> std::convertible_to<std::string>;
};

// A candidate linked to a task: names, picture, current job and employer,
// place and status. A person, a job holder (role at employer) and a place to
// `Formattable`; equal when every field is.
struct TaskCandidate {
  static constexpr TaskRecordType type = TaskRecordType::candidate;

  std::int64_t id = 0;
  std::string salutation{};
  std::string firstName{};
  std::string lastName{};
  // Empty for no picture.
  std::string avatarUrl{};
  // The candidate's current job title.
  std::string role{};
  std::string city{};
  std::string state{};
  std::string country{};
  std::optional<Status> candidateStatus{};
  std::string employerName{};

  template <TaskCandidateProtocol Source>
  static TaskCandidate from(const Source& source) {
    return {.id = source.id(),
            .salutation = source.salutation(),
            .firstName = source.firstName(),
            .lastName = source.lastName(),
            .avatarUrl = source.avatarUrl(),
            .role = source.role(),
            .city = source.city(),
            .state = source.state(),
            .country = source.country(),
            .candidateStatus = Status::from(source.candidateStatus()),
            .employerName = source.employerName()};
  }
  template <TaskCandidateProtocol Source>
  static std::optional<TaskCandidate> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  const std::string& givenName() const { return firstName; }
  const std::string& familyName() const { return lastName; }
  const std::string& jobTitle() const { return role; }
  const std::string& companyName() const { return employerName; }

  AvatarStyle avatarStyle() const { return ::avatarStyle(type); }
  bool isDetailAvailable() const { return true; }
  // The full name and initials, the picture in the person look, the
  // employment ("Software Engineer • Quantum Ledger") and the place.
  SelectableItem selectableItem() const;
  // The picture and the initials, in the person look.
  AvatarConfiguration avatarConfiguration() const;
  // The id alone, as the task mutations link the candidate.
  VellomarAPI::UserTaskAttachedCandidateInput dataInput() const;

  friend bool operator==(const TaskCandidate&, const TaskCandidate&) = default;
};
