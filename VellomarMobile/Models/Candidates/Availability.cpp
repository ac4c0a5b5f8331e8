/*
 * Turns availability units to and from their coded text, builds availabilities and words them for
 * display. The unit is recognised once, in make, and stored beside the service's own text;
 * displayValue later picks its wording from that stored unit.
 */
#include "VellomarMobile/Models/Candidates/Availability.h"

#include <utility>

#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/String.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/Translatable.h"

void Coding<AvailabilityUnitEnum>::encode(Encoder& encoder, AvailabilityUnitEnum value) {
  encoder.encode(std::string(rawValue(value)));
}

AvailabilityUnitEnum Coding<AvailabilityUnitEnum>::decode(const Decoder& decoder) {
  auto text = decoder.decode<std::string>();
  if (auto value = fromRawValue<AvailabilityUnitEnum>(text)) return *value;
  throw decoder.dataCorrupted("Cannot initialize AvailabilityUnitEnum from an invalid value.");
}

Availability Availability::make(bool isImmediate, std::int64_t period, std::string units,
                                std::optional<Date> atDate) {
  // An unknown text is no error here, unlike in decode: "week" gives notSpecified and stays in
  // units. This must run before units is moved from below.
  AvailabilityUnitEnum unit =
      fromRawValue<AvailabilityUnitEnum>(units).value_or(AvailabilityUnitEnum::notSpecified);
  return {isImmediate, period, std::move(units), unit, atDate};
}

std::string Availability::displayValue() const {
  if (isImmediate) return "Immediate";
  // A date wins over any period, so the period is looked at only without one.
  if (atDate) return Formatting::format(*atDate, *Formatting::shortDateTimeDateOnlyFormatter());
  if (period <= 0 || units.empty()) return {};
  std::string text;
  switch (unitEnum) {
    case AvailabilityUnitEnum::notSpecified:
      // Falls back to the service's own word, so 2 and "fortnight" become "2 fortnight", then "2
      // Fortnight" below.
      text = std::to_string(period) + " " + units;
      break;
    case AvailabilityUnitEnum::hour:
      text = Translatable::localized("job-duration-hours-value-format", period);
      break;
    case AvailabilityUnitEnum::day:
      text = Translatable::localized("job-duration-days-value-format", period);
      break;
    case AvailabilityUnitEnum::week:
      text = Translatable::localized("job-duration-weeks-value-format", period);
      break;
    case AvailabilityUnitEnum::month:
      text = Translatable::localized("job-duration-months-value-format", period);
      break;
    case AvailabilityUnitEnum::year:
      text = Translatable::localized("job-duration-years-value-format", period);
      break;
  }
  // The fixed locale keeps the capitals independent of the device's language.
  return capitalized(text, Locale("en_US_POSIX"));
}
