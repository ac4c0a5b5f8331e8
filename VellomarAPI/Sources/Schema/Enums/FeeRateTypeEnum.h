#pragma once

#include <string_view>

#include "Platform/GraphQL/GraphQLEnum.h"

namespace VellomarAPI {

enum class FeeRateTypeEnum {
  notSpecified,
  percentage,
  hourlyMargin,
  dailyMargin,
  weeklyMargin,
  monthlyMargin,
  fixedFee
};

}  // namespace VellomarAPI

template <>
struct EnumTraits<VellomarAPI::FeeRateTypeEnum> {
  static constexpr std::string_view name = "FeeRateTypeEnum";
  static constexpr EnumCase<VellomarAPI::FeeRateTypeEnum> cases[] = {
      {VellomarAPI::FeeRateTypeEnum::notSpecified, "NOT_SPECIFIED"},
      {VellomarAPI::FeeRateTypeEnum::percentage, "PERCENTAGE"},
      {VellomarAPI::FeeRateTypeEnum::hourlyMargin, "HOURLY_MARGIN"},
      {VellomarAPI::FeeRateTypeEnum::dailyMargin, "DAILY_MARGIN"},
      {VellomarAPI::FeeRateTypeEnum::weeklyMargin, "WEEKLY_MARGIN"},
      {VellomarAPI::FeeRateTypeEnum::monthlyMargin, "MONTHLY_MARGIN"},
      {VellomarAPI::FeeRateTypeEnum::fixedFee, "FIXED_FEE"},
  };
};
