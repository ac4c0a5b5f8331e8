/*
 * Formats startDate with a date-only formatter, whatever isImmediate and relativeDuration hold.
 */
#include "VellomarMobile/Models/Jobs/JobStart.h"

#include "VellomarMobile/Foundation/Formatting.h"

std::string JobStart::startDateValue() const {
  return Formatting::format(startDate, *Formatting::shortDateTimeDateOnlyFormatter());
}
