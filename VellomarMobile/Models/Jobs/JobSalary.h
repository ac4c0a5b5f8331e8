#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"
#include "Platform/GraphQL/GraphQLEnum.h"
#include "VellomarMobile/Models/Jobs/JobEnums.h"

// What a record of the service must offer to be read as a job's salary. The
// salary selection set of the job detail query offers it as it is.
template <class Source>
concept JobSalaryProtocol = requires(const Source& source) {
  { source.rateLow() } -> std::convertible_to<double>;
  { source.rateHigh() } -> std::convertible_to<double>;
  { source.ratePerEnum() } -> std::convertible_to<GraphQLEnum<VellomarAPI::SalaryRateTypeEnum>>;
  { source.currencyCode() } -> std::convertible_to<std::string>;
  { source.timePerWeek() } -> std::convertible_to<double>;
};

// The pay-rate range of a job: from `rateLow` to `rateHigh` per
// `ratePerEnum`, in `currencyCode` (empty: the caller's default currency),
// with the working time per duration unit counted in rate periods.
//
// Coded as {"rateLow", "rateHigh", "ratePerEnum", "currencyCode",
// "timePerWeek"}, all required, the period as its wire value.
struct JobSalary {
  double rateLow = 0;
  double rateHigh = 0;
  VellomarAPI::SalaryRateTypeEnum ratePerEnum = VellomarAPI::SalaryRateTypeEnum::notSpecified;
  std::string currencyCode{};
  double timePerWeek = 0;

  // A pay period this app does not know yet is read as not specified, so
  // the salary is kept and shown without a period label.
  template <JobSalaryProtocol Source>
  static JobSalary from(const Source& source) {
    using VellomarAPI::SalaryRateTypeEnum;
    GraphQLEnum<SalaryRateTypeEnum> ratePer = source.ratePerEnum();
    return {.rateLow = source.rateLow(),
            .rateHigh = source.rateHigh(),
            .ratePerEnum = fromRawValue<SalaryRateTypeEnum>(ratePer.rawValue())
                               .value_or(SalaryRateTypeEnum::notSpecified),
            .currencyCode = source.currencyCode(),
            .timePerWeek = source.timePerWeek()};
  }
  template <JobSalaryProtocol Source>
  static std::optional<JobSalary> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  // The working time with two decimals and a full stop, whatever the
  // locale: 5 gives "5.00".
  std::string timePerWeekValue() const;
  // "Hours per <unit>" for an hourly rate, "Days per <unit>" for a daily
  // one, localised; empty for any other period.
  std::string timePerWeekTitle(VellomarAPI::JobDurationUnitEnum duration) const;
  // The range as money in the given currency ("£80,000 - £95,000"), one
  // amount when both ends are equal; the ends are never swapped.
  std::string payRate(std::string_view currencyCode, std::string_view defaultCurrencyCode) const;

  static auto codingKeys() {
    return std::tuple{CodingKey{"rateLow", &JobSalary::rateLow},
                      CodingKey{"rateHigh", &JobSalary::rateHigh},
                      CodingKey{"ratePerEnum", &JobSalary::ratePerEnum},
                      CodingKey{"currencyCode", &JobSalary::currencyCode},
                      CodingKey{"timePerWeek", &JobSalary::timePerWeek}};
  }
};
