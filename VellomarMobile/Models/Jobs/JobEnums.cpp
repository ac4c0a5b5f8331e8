/*
 * Maps schema enum values to the localised texts shown for them, and tells margin fees from the
 * other fee types. Each text function switches over its enum and looks up one key per enumerator,
 * so the functions share no state and can be called in any order. An empty string stands for "no
 * label", both for `notSpecified` and for a value that matches no case. Callers must therefore be
 * ready for an empty result.
 */
#include "VellomarMobile/Models/Jobs/JobEnums.h"

#include "VellomarMobile/Foundation/Translatable.h"

using VellomarAPI::FeeRateTypeEnum;
using VellomarAPI::JobDurationUnitEnum;
using VellomarAPI::JobTypeEnum;
using VellomarAPI::PlacementTypeEnum;
using VellomarAPI::SalaryRateTypeEnum;

std::string displayValue(JobTypeEnum jobType) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point out
  // one added to the schema without a text here.
  switch (jobType) {
    case JobTypeEnum::retained:
      return Translatable::localized("job-type-enum-retained-value");
    case JobTypeEnum::contingent:
      return Translatable::localized("job-type-enum-contingent-value");
    case JobTypeEnum::contingentExclusive:
      return Translatable::localized("job-type-enum-contingent-exclusive-value");
  }
  return {};
}

std::string displayValue(SalaryRateTypeEnum ratePer,
                         std::optional<PlacementTypeEnum> placementType) {
  // This test must come before the switch to override the period: permanent with `hour`, and even
  // with `notSpecified`, gives the year label. An empty optional compares unequal, so a missing
  // placement type goes on to the switch.
  if (placementType == PlacementTypeEnum::permanent) {
    return Translatable::localized("salary-rate-type-enum-year-value");
  }
  switch (ratePer) {
    case SalaryRateTypeEnum::notSpecified:
      return {};
    case SalaryRateTypeEnum::hour:
      return Translatable::localized("salary-rate-type-enum-hour-value");
    case SalaryRateTypeEnum::day:
      return Translatable::localized("salary-rate-type-enum-day-value");
    case SalaryRateTypeEnum::week:
      return Translatable::localized("salary-rate-type-enum-week-value");
    case SalaryRateTypeEnum::month:
      return Translatable::localized("salary-rate-type-enum-month-value");
    case SalaryRateTypeEnum::year:
      return Translatable::localized("salary-rate-type-enum-year-value");
  }
  return {};
}

std::string displayValue(FeeRateTypeEnum feeType) {
  switch (feeType) {
    case FeeRateTypeEnum::notSpecified:
      return {};
    case FeeRateTypeEnum::percentage:
      return Translatable::localized("fee-rate-type-enum-percentage-value");
    case FeeRateTypeEnum::hourlyMargin:
      return Translatable::localized("fee-rate-type-enum-hourly-margin-value");
    case FeeRateTypeEnum::dailyMargin:
      return Translatable::localized("fee-rate-type-enum-daily-margin-value");
    case FeeRateTypeEnum::weeklyMargin:
      return Translatable::localized("fee-rate-type-enum-weekly-margin-value");
    case FeeRateTypeEnum::monthlyMargin:
      return Translatable::localized("fee-rate-type-enum-monthly-margin-value");
    case FeeRateTypeEnum::fixedFee:
      return Translatable::localized("fee-rate-type-enum-fixed-fee-value");
  }
  return {};
}

bool isTypeMargin(FeeRateTypeEnum feeType) {
  // Percentage, fixed and unspecified fees give false; a new margin type has to be added to this
  // list by hand.
  return feeType == FeeRateTypeEnum::hourlyMargin || feeType == FeeRateTypeEnum::dailyMargin ||
         feeType == FeeRateTypeEnum::weeklyMargin || feeType == FeeRateTypeEnum::monthlyMargin;
}

std::string perUnitValue(JobDurationUnitEnum unit) {
  switch (unit) {
    case JobDurationUnitEnum::hours:
      return Translatable::localized("jobduration-per-unit-hour");
    case JobDurationUnitEnum::days:
      return Translatable::localized("jobduration-per-unit-day");
    case JobDurationUnitEnum::weeks:
      return Translatable::localized("jobduration-per-unit-week");
    case JobDurationUnitEnum::months:
      return Translatable::localized("jobduration-per-unit-month");
  }
  // Reached only for a value outside the enumerators; the title built from it then gets an empty
  // unit name.
  return {};
}
