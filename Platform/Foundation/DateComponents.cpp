/*
 * Gives access by component to the separate optional fields, and asks the record's own calendar
 * for a date. Reading and writing share one mapping from component to field, so a new field needs
 * a case only there.
 */
#include "Platform/Foundation/DateComponents.h"

namespace {

// Returns a pointer to member, not a value, so the same result serves a const read and a write.
// Null means the component has no integer field.
std::optional<std::int64_t> DateComponents::*fieldOf(Calendar::Component component) {
  using C = Calendar::Component;
  switch (component) {
    case C::era:
      return &DateComponents::era;
    case C::year:
      return &DateComponents::year;
    case C::month:
      return &DateComponents::month;
    case C::day:
      return &DateComponents::day;
    case C::hour:
      return &DateComponents::hour;
    case C::minute:
      return &DateComponents::minute;
    case C::second:
      return &DateComponents::second;
    case C::nanosecond:
      return &DateComponents::nanosecond;
    case C::weekday:
      return &DateComponents::weekday;
    case C::weekdayOrdinal:
      return &DateComponents::weekdayOrdinal;
    case C::quarter:
      return &DateComponents::quarter;
    case C::weekOfMonth:
      return &DateComponents::weekOfMonth;
    case C::weekOfYear:
      return &DateComponents::weekOfYear;
    case C::yearForWeekOfYear:
      return &DateComponents::yearForWeekOfYear;
    case C::calendar:
    case C::timeZone:
      return nullptr;
  }
  return nullptr;
}

}  // namespace

std::optional<Date> DateComponents::date() const {
  if (!calendar) return std::nullopt;
  return calendar->dateFrom(*this);
}

std::optional<std::int64_t> DateComponents::value(Calendar::Component component) const {
  auto field = fieldOf(component);
  return field ? this->*field : std::nullopt;
}

void DateComponents::setValue(std::optional<std::int64_t> value, Calendar::Component component) {
  // For calendar and timeZone this does nothing; passing nullopt for any other component clears
  // its field.
  if (auto field = fieldOf(component)) this->*field = value;
}
