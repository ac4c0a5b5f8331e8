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
class UserTaskAttachedContactInput;
}

// What a contact linked to a task offers in a service result. The contact
// selection sets of the tasks query and of the update-task answer offer it
// as they are (the attached ones also carry the company's id and avatar,
// which are not read).
template <class Source>
concept TaskContactProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.salutation() } -> std::convertible_to<std::string>;
  { source.firstName() } -> std::convertible_to<std::string>;
  { source.lastName() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
  { source.companyName() } -> std::convertible_to<std::string>;
  { source.role() } -> std::convertible_to<std::string>;
  { source.city() } -> std::convertible_to<std::string>;
  { source.state() } -> std::convertible_to<std::string>;
  { source.country() } -> std::convertible_to<std::string>;
  requires StatusProtocol<typename decltype(source.contactStatus())::value_type>;
};

// A contact person linked to a task, with role, company and place. A person
// and a place to `Formattable`; equal when every field is.
struct TaskContact {
  static constexpr TaskRecordType type = TaskRecordType::contact;

  std::int64_t id = 0;
  std::string salutation{};
  std::string firstName{};
  std::string lastName{};
  std::string avatarUrl{};
  // The contact's position.
  std::string role{};
  std::string companyName{};
  std::string city{};
  std::string state{};
  std::string country{};
  std::optional<Status> contactStatus{};

  template <TaskContactProtocol Source>
  static TaskContact from(const Source& source) {
    return {.id = source.id(),
            .salutation = source.salutation(),
            .firstName = source.firstName(),
            .lastName = source.lastName(),
            .avatarUrl = source.avatarUrl(),
            .role = source.role(),
            .companyName = source.companyName(),
            .city = source.city(),
            .state = source.state(),
            .country = source.country(),
            .contactStatus = Status::from(source.contactStatus())};
  }
  template <TaskContactProtocol Source>
  static std::optional<TaskContact> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  const std::string& givenName() const { return firstName; }
  const std::string& familyName() const { return lastName; }

  AvatarStyle avatarStyle() const { return ::avatarStyle(type); }
  bool isDetailAvailable() const { return true; }
  // The full name and initials, the avatar in the person look, the role,
  // and the company name as the place line.
  SelectableItem selectableItem() const;
  // The avatar picture and the initials, in the person look.
  AvatarConfiguration avatarConfiguration() const;
  // The id alone, as the task mutations link the contact.
  VellomarAPI::UserTaskAttachedContactInput dataInput() const;

  friend bool operator==(const TaskContact&, const TaskContact&) = default;
};
