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
class UserTaskAttachedJobInput;
}

// What a job linked to a task offers in a service result. The job selection
// sets of the tasks query and of the update-task answer offer it as they are
// (they also carry the company's id, which is not read).
template <class Source>
concept TaskJobProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.title() } -> std::convertible_to<std::string>;
  { source.contactSalutation() } -> std::convertible_to<std::string>;
  { source.contactFirstName() } -> std::convertible_to<std::string>;
  { source.contactLastName() } -> std::convertible_to<std::string>;
  { source.companyName() } -> std::convertible_to<std::string>;
  { source.companyAvatarUrl() } -> std::convertible_to<std::string>;
  { source.city() } -> std::convertible_to<std::string>;
  { source.state() } -> std::convertible_to<std::string>;
  { source.country() } -> std::convertible_to<std::string>;
  requires StatusProtocol<typename decltype(source.jobStatus())::value_type>;
};

// A job linked to a task: its title, its contact person, its company and
// place. To `Formattable` the job is its contact person (the salutation takes
// no part), and a company with a place; it has no picture of its own and is
// drawn with its company's. Equal when every field is.
struct TaskJob {
  static constexpr TaskRecordType type = TaskRecordType::job;

  std::int64_t id = 0;
  std::string title{};
  std::string contactSalutation{};
  std::string contactFirstName{};
  std::string contactLastName{};
  std::string companyName{};
  std::string companyAvatarUrl{};
  std::string city{};
  std::string state{};
  std::string country{};
  std::optional<Status> jobStatus{};

  template <TaskJobProtocol Source>
  static TaskJob from(const Source& source) {
    return {.id = source.id(),
            .title = source.title(),
            .contactSalutation = source.contactSalutation(),
            .contactFirstName = source.contactFirstName(),
            .contactLastName = source.contactLastName(),
            .companyName = source.companyName(),
            .companyAvatarUrl = source.companyAvatarUrl(),
            .city = source.city(),
            .state = source.state(),
            .country = source.country(),
            .jobStatus = Status::from(source.jobStatus())};
  }
  template <TaskJobProtocol Source>
  static std::optional<TaskJob> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  const std::string& givenName() const { return contactFirstName; }
  const std::string& familyName() const { return contactLastName; }
  // The company's picture.
  const std::string& avatarUrl() const { return companyAvatarUrl; }

  AvatarStyle avatarStyle() const { return ::avatarStyle(type); }
  bool isDetailAvailable() const { return true; }
  // The title, the company's avatar in the company look, the company and
  // place ("Atlas Digital • London, …"), and the contact person's full name.
  SelectableItem selectableItem() const;
  // The company's picture with empty initials, in the company look.
  AvatarConfiguration avatarConfiguration() const;
  // The id alone, as the task mutations link the job.
  VellomarAPI::UserTaskAttachedJobInput dataInput() const;

  friend bool operator==(const TaskJob&, const TaskJob&) = default;
};
