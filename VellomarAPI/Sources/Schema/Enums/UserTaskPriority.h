/*
 * Ties three task priorities to their GraphQL names, so low stands for "LOW"; a task carries one
 * in a GraphQLNullable field that may be absent.
 */
#pragma once

#include <string_view>

#include "Platform/GraphQL/GraphQLEnum.h"

namespace VellomarAPI {

enum class UserTaskPriority { low, medium, high };

}  // namespace VellomarAPI

template <>
struct EnumTraits<VellomarAPI::UserTaskPriority> {
  static constexpr std::string_view name = "UserTaskPriority";
  static constexpr EnumCase<VellomarAPI::UserTaskPriority> cases[] = {
      {VellomarAPI::UserTaskPriority::low, "LOW"},
      {VellomarAPI::UserTaskPriority::medium, "MEDIUM"},
      {VellomarAPI::UserTaskPriority::high, "HIGH"},
  };
};
