/*
 * Formats a job's working time and pay range for display, taking unit names from `perUnitValue`
 * and money texts from SalaryFormatter.
 */
#include "VellomarMobile/Models/Jobs/JobSalary.h"

#include <charconv>

#include "VellomarMobile/Foundation/SalaryFormatter.h"
#include "VellomarMobile/Foundation/Translatable.h"

std::string JobSalary::timePerWeekValue() const {
  char buffer[64];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, timePerWeek, std::chars_format::fixed, 2);
  // Fixed notation writes every integer digit, so a value of about 1e61 or more overflows the 64
  // characters and gives an empty text.
  if (result.ec != std::errc()) return {};
  // `to_chars` writes no terminating null, so the end pointer sets the length.
  return std::string(buffer, result.ptr);
}

std::string JobSalary::timePerWeekTitle(VellomarAPI::JobDurationUnitEnum duration) const {
  switch (ratePerEnum) {
    case VellomarAPI::SalaryRateTypeEnum::hour:
      return Translatable::localized("jobdetailview-detail-unit-hours-per-unit-title",
                                     perUnitValue(duration));
    case VellomarAPI::SalaryRateTypeEnum::day:
      return Translatable::localized("jobdetailview-detail-unit-days-per-unit-title",
                                     perUnitValue(duration));
    default:
      return {};
  }
}

std::string JobSalary::payRate(std::string_view currencyCode,
                               std::string_view defaultCurrencyCode) const {
  // The parameter hides the member `currencyCode`, so the salary's own currency counts only if the
  // caller passes it in.
  return SalaryFormatter::payRate(rateLow, rateHigh, currencyCode, defaultCurrencyCode);
}
