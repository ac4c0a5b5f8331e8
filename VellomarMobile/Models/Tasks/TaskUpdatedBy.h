#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"
#include "Platform/Foundation/Date.h"
#include "VellomarMobile/Models/Shared/ServiceDate.h"

// What a task's last-change stamp offers in a service result: the user's
// id and name and the service's date-time text. The stamp selection sets of
// the tasks query and of the update-task answer offer it as they are.
template <class Source>
concept TaskUpdatedByProtocol = requires(const Source& source) {
  { source.userId() } -> std::convertible_to<std::int64_t>;
  { source.fullName() } -> std::convertible_to<std::string>;
  { source.updatedAt() } -> std::convertible_to<std::string>;
};

// Who changed a task last, and when. Equal when all three fields are (the
// instant exactly). Coded as {"userId", "fullName", "updatedAt"}, all
// required, the date in the coder's date form.
struct TaskUpdatedBy {
  std::int64_t userId = 0;
  std::string fullName{};
  Date updatedAt{};

  // Throws DecodingError when the date text is not a date-time (see
  // `serviceDate`).
  template <TaskUpdatedByProtocol Source>
  static TaskUpdatedBy from(const Source& source) {
    return {.userId = source.userId(),
            .fullName = source.fullName(),
            .updatedAt = serviceDate(source.updatedAt())};
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"userId", &TaskUpdatedBy::userId},
                      CodingKey{"fullName", &TaskUpdatedBy::fullName},
                      CodingKey{"updatedAt", &TaskUpdatedBy::updatedAt}};
  }

  friend bool operator==(const TaskUpdatedBy&, const TaskUpdatedBy&) = default;
};
