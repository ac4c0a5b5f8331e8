/*
 * Pairs the two sort choices with their GraphQL names.
 */
#pragma once

#include <string_view>

#include "Platform/GraphQL/GraphQLEnum.h"

namespace VellomarAPI {

enum class UserTaskSort { dueDate, priority };

}  // namespace VellomarAPI

template <>
struct EnumTraits<VellomarAPI::UserTaskSort> {
  static constexpr std::string_view name = "UserTaskSort";
  // The names must be spelled out: upper-casing dueDate would give "DUEDATE", not "DUE_DATE".
  static constexpr EnumCase<VellomarAPI::UserTaskSort> cases[] = {
      {VellomarAPI::UserTaskSort::dueDate, "DUE_DATE"},
      {VellomarAPI::UserTaskSort::priority, "PRIORITY"},
  };
};
