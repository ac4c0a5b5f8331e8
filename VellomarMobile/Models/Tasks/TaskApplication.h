#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

#include "VellomarMobile/Models/Shared/AvatarConfiguration.h"
#include "VellomarMobile/Models/Shared/SelectableItem.h"
#include "VellomarMobile/Models/Shared/Status.h"
#include "VellomarMobile/Models/Tasks/TaskPlacement.h"
#include "VellomarMobile/Models/Tasks/TaskRecordType.h"

namespace VellomarAPI {
class UserTaskAttachedApplicationInput;
}

// What a job application's status offers: a name, no active flag.
template <class Source>
concept ApplicationStatusProtocol = requires(const Source& source) {
  { source.name() } -> std::convertible_to<std::string>;
};

// What a job application linked to a task offers in a service result. The
// application selection sets of the tasks query and of the update-task
// answer offer it as they are.
template <class Source>
concept TaskApplicationProtocol = TaskPlacedCandidateProtocol<Source> &&
    requires(const Source& source) {
  requires ApplicationStatusProtocol<typename decltype(source.jobApplicationStatus())::value_type>;
};

// A job application linked to a task: its title, the applying candidate
// (names and picture), the company and the place. To `Formattable` it is the
// candidate and a company with a place; it has no detail screen. Equal when
// every field is.
struct TaskApplication {
  static constexpr TaskRecordType type = TaskRecordType::application;

  std::int64_t id = 0;
  std::string title{};
  std::int64_t candidateId = 0;
  std::string salutation{};
  std::string firstName{};
  std::string lastName{};
  // The candidate's picture, possibly empty.
  std::string avatarUrl{};
  std::int64_t companyId = 0;
  std::string companyName{};
  std::string companyAvatarUrl{};
  std::string city{};
  std::string state{};
  std::string country{};
  // The status's name, always active.
  std::optional<Status> jobApplicationStatus{};

  template <TaskApplicationProtocol Source>
  static TaskApplication from(const Source& source) {
    TaskApplication application{.id = source.id(),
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
                                .country = source.country()};
    if (const auto status = source.jobApplicationStatus()) {
      application.jobApplicationStatus = Status::from(std::optional(status->name()), true);
    }
    return application;
  }
  template <TaskApplicationProtocol Source>
  static std::optional<TaskApplication> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  const std::string& givenName() const { return firstName; }
  const std::string& familyName() const { return lastName; }

  AvatarStyle avatarStyle() const { return ::avatarStyle(type); }
  bool isDetailAvailable() const { return false; }
  // The title, the candidate's picture in the person look (no initials),
  // the company with its place, and the candidate's full name.
  SelectableItem selectableItem() const;
  // The candidate's picture and initials, in the person look.
  AvatarConfiguration avatarConfiguration() const;
  // The id alone, as the task mutations link the application.
  VellomarAPI::UserTaskAttachedApplicationInput dataInput() const;

  friend bool operator==(const TaskApplication&, const TaskApplication&) = default;
};
