#pragma once

#include <string_view>

#include "Platform/GraphQL/GraphQLEnum.h"

namespace VellomarAPI {

enum class JobDurationUnitEnum { hours, days, weeks, months };

}  // namespace VellomarAPI

template <>
struct EnumTraits<VellomarAPI::JobDurationUnitEnum> {
  static constexpr std::string_view name = "JobDurationUnitEnum";
  static constexpr EnumCase<VellomarAPI::JobDurationUnitEnum> cases[] = {
      {VellomarAPI::JobDurationUnitEnum::hours, "HOURS"},
      {VellomarAPI::JobDurationUnitEnum::days, "DAYS"},
      {VellomarAPI::JobDurationUnitEnum::weeks, "WEEKS"},
      {VellomarAPI::JobDurationUnitEnum::months, "MONTHS"},
  };
};
