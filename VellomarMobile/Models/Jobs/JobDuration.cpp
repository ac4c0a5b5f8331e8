/*
 * Turns a period and its optional unit into display text, with one localised format key per unit.
 */
#include "VellomarMobile/Models/Jobs/JobDuration.h"

#include "VellomarMobile/Foundation/Translatable.h"

std::string JobDuration::value() const {
  if (!unitEnum) return std::to_string(period);
  switch (*unitEnum) {
    case VellomarAPI::JobDurationUnitEnum::hours:
      return Translatable::localized("job-duration-hours-value-format", period);
    case VellomarAPI::JobDurationUnitEnum::days:
      return Translatable::localized("job-duration-days-value-format", period);
    case VellomarAPI::JobDurationUnitEnum::weeks:
      return Translatable::localized("job-duration-weeks-value-format", period);
    case VellomarAPI::JobDurationUnitEnum::months:
      return Translatable::localized("job-duration-months-value-format", period);
  }
  // Reached only when the enum holds a value outside the four cases; the bare number is shown
  // then, as without a unit.
  return std::to_string(period);
}
