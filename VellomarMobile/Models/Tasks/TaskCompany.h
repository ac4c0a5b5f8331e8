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
class UserTaskAttachedCompanyInput;
}

// What a company linked to a task offers in a service result. The company
// selection sets of the tasks query and of the update-task answer (primary
// record and attached list) offer it as they are.
template <class Source>
concept TaskCompanyProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.name() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
  { source.city() } -> std::convertible_to<std::string>;
  { source.state() } -> std::convertible_to<std::string>;
  { source.country() } -> std::convertible_to<std::string>;
  requires StatusProtocol<typename decltype(source.companyStatus())::value_type>;
};

// A company linked to a task: its name, avatar and place. A place to
// `Formattable`; equal when every field is.
struct TaskCompany {
  static constexpr TaskRecordType type = TaskRecordType::company;

  std::int64_t id = 0;
  std::string name{};
  std::string avatarUrl{};
  std::string city{};
  std::string state{};
  std::string country{};
  std::optional<Status> companyStatus{};

  template <TaskCompanyProtocol Source>
  static TaskCompany from(const Source& source) {
    return {.id = source.id(),
            .name = source.name(),
            .avatarUrl = source.avatarUrl(),
            .city = source.city(),
            .state = source.state(),
            .country = source.country(),
            .companyStatus = Status::from(source.companyStatus())};
  }
  template <TaskCompanyProtocol Source>
  static std::optional<TaskCompany> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  AvatarStyle avatarStyle() const { return ::avatarStyle(type); }
  bool isDetailAvailable() const { return true; }
  // The name, the avatar in the company look and the place ("Leeds, West
  // Yorkshire, United Kingdom").
  SelectableItem selectableItem() const;
  // The avatar picture with empty initials, in the company look.
  AvatarConfiguration avatarConfiguration() const;
  // The id alone, as the task mutations link the company.
  VellomarAPI::UserTaskAttachedCompanyInput dataInput() const;

  friend bool operator==(const TaskCompany&, const TaskCompany&) = default;
};
