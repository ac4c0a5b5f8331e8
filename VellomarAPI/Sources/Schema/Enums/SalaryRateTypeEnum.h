#pragma once

#include <string_view>

#include "Platform/GraphQL/GraphQLEnum.h"

namespace VellomarAPI {

enum class SalaryRateTypeEnum { notSpecified, hour, day, week, month, year };

}  // namespace VellomarAPI

template <>
struct EnumTraits<VellomarAPI::SalaryRateTypeEnum> {
  static constexpr std::string_view name = "SalaryRateTypeEnum";
  static constexpr EnumCase<VellomarAPI::SalaryRateTypeEnum> cases[] = {
      {VellomarAPI::SalaryRateTypeEnum::notSpecified, "NOT_SPECIFIED"},
      {VellomarAPI::SalaryRateTypeEnum::hour, "HOUR"},
      {VellomarAPI::SalaryRateTypeEnum::day, "DAY"},
      {VellomarAPI::SalaryRateTypeEnum::week, "WEEK"},
      {VellomarAPI::SalaryRateTypeEnum::month, "MONTH"},
      {VellomarAPI::SalaryRateTypeEnum::year, "YEAR"},
  };
};
