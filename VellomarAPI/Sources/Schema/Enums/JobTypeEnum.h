#pragma once

#include <string_view>

#include "Platform/GraphQL/GraphQLEnum.h"

namespace VellomarAPI {

enum class JobTypeEnum { retained, contingent, contingentExclusive };

}  // namespace VellomarAPI

template <>
struct EnumTraits<VellomarAPI::JobTypeEnum> {
  static constexpr std::string_view name = "JobTypeEnum";
  static constexpr EnumCase<VellomarAPI::JobTypeEnum> cases[] = {
      {VellomarAPI::JobTypeEnum::retained, "RETAINED"},
      {VellomarAPI::JobTypeEnum::contingent, "CONTINGENT"},
      {VellomarAPI::JobTypeEnum::contingentExclusive, "CONTINGENT_EXCLUSIVE"},
  };
};
