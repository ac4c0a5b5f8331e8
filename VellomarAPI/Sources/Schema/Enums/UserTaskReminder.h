/*
 * Pairs the reminder choices of a task with their GraphQL names.
 */
#pragma once

#include <string_view>

#include "Platform/GraphQL/GraphQLEnum.h"

namespace VellomarAPI {

enum class UserTaskReminder { none, min10, min30, hour01, hour02, hour03, day01, day02 };

}  // namespace VellomarAPI

template <>
struct EnumTraits<VellomarAPI::UserTaskReminder> {
  static constexpr std::string_view name = "UserTaskReminder";
  // An enumerator added above needs its own row here, because the array is a separate list; hour01
  // and "HOUR01" are tied only by sharing a row.
  static constexpr EnumCase<VellomarAPI::UserTaskReminder> cases[] = {
      {VellomarAPI::UserTaskReminder::none, "NONE"},
      {VellomarAPI::UserTaskReminder::min10, "MIN10"},
      {VellomarAPI::UserTaskReminder::min30, "MIN30"},
      {VellomarAPI::UserTaskReminder::hour01, "HOUR01"},
      {VellomarAPI::UserTaskReminder::hour02, "HOUR02"},
      {VellomarAPI::UserTaskReminder::hour03, "HOUR03"},
      {VellomarAPI::UserTaskReminder::day01, "DAY01"},
      {VellomarAPI::UserTaskReminder::day02, "DAY02"},
  };
};
