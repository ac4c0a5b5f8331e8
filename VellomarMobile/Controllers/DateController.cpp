/*
 * Derives days, times and display texts from one calendar and a clock that can be shifted.
 * Readings of the present go through `now()`, and `today()` cuts that to a day, so a shift also
 * moves the overdue text and `isToday`. Clock times typed as text are parsed in the calendar's
 * time zone and then placed on a day by `dayAtTime`.
 */
#include "VellomarMobile/Controllers/DateController.h"

#include <algorithm>

#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/String.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/TimeTools.h"
#include "VellomarMobile/Foundation/Translatable.h"

DateController::DateController() : calendar(Calendar::Identifier::gregorian) {}

Date DateController::now() const {
  return Date::now() + offset_;
}

Date DateController::today() const {
  return calendar.startOfDay(now());
}

std::string DateController::timezoneId() const {
  return calendar.timeZone().identifier();
}

std::vector<std::string> DateController::weekDayNames(bool adjusted) const {
  std::vector<std::string> names = calendar.shortWeekdaySymbols();
  if (!adjusted || names.empty()) return names;
  // `firstWeekday` counts from 1 for Sunday. With Monday first it is 2, the shift is 1, and the
  // names run from Monday to Sunday. The clamp and the remainder keep the shift inside the list.
  auto shift =
      static_cast<std::size_t>(std::clamp(calendar.firstWeekday() - 1, 0, 6)) % names.size();
  std::rotate(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(shift), names.end());
  return names;
}

bool DateController::isToday(Date date) const {
  return isSameDate(date, today(), calendar);
}

void DateController::offsetTo(TimeInterval seconds) {
  offset_ = seconds;
}

void DateController::offsetTo(Date date) {
  // Stores a distance, not a fixed moment, so the clock keeps running: ten seconds after this call
  // `now()` is ten seconds past `date`.
  offset_ = date - Date::now();
}

std::pair<std::optional<std::string>, std::string> DateController::formatTime(
    std::optional<Date> startAt, std::optional<Date> endAt, bool isAllDay) const {
  return {TimeTools::formatOverdueDays(startAt, today(), calendar),
          TimeTools::formatTimeRange(startAt, endAt, isAllDay)};
}

namespace {

// The date's day at the given time of day. The day keeps its era: a year
// counts from the start of its era, so without it a day before year 1 would
// land on the same year after it.
std::optional<Date> dayAtTime(const Calendar& calendar, Date date, std::int64_t hour,
                              std::int64_t minute, std::int64_t second) {
  using Component = Calendar::Component;
  DateComponents parts = calendar.dateComponents(
      {Component::era, Component::year, Component::month, Component::day}, date);
  // Only the day was taken from `date`, so its own clock time is lost: 5 March 17:20 with 9, 30, 0
  // gives 5 March 09:30:00.
  parts.hour = hour;
  parts.minute = minute;
  parts.second = second;
  return calendar.dateFrom(parts);
}

}  // namespace

Date DateController::updateDateForTime(Date date, Date time) const {
  // When the calendar can form no such moment, the date comes back unchanged, with its own clock
  // time.
  return dayAtTime(calendar, date, hour(time, calendar), minute(time, calendar),
                   second(time, calendar))
      .value_or(date);
}

std::optional<Date> DateController::getEndTimeOfDay(std::optional<Date> date) const {
  if (!date) return std::nullopt;
  return dayAtTime(calendar, *date, 23, 59, 59);
}

std::string DateController::displayDateAndTime(std::optional<Date> date,
                                               const std::string& timeStr) const {
  // Text that does not parse counts as no time, so the date is then shown alone.
  std::optional<Date> time = convertTimeStringToTime(timeStr);
  const auto& dateOnly = Formatting::shortDateTimeDateOnlyFormatter();
  const auto& timeOnly = Formatting::shortDateTimeTimeOnlyFormatter();
  if (date && time) {
    Date moment = updateDateForTime(*date, *time);
    return lowercased(dateOnly->string(moment) +
                      Translatable::localized("jobdetailview-detail-candidate-dates-date-at-time",
                                              timeOnly->string(moment)));
  }
  if (date) {
    return Translatable::localized("jobdetailview-detail-candidate-dates-date-no-time",
                                   dateOnly->string(*date));
  }
  if (time) return lowercased(timeOnly->string(*time));
  return {};
}

std::optional<Date> DateController::convertTimeStringToTime(const std::string& text) const {
  DateFormatter formatter;
  // The POSIX locale keeps "HH:mm" a fixed 24-hour pattern whatever the user's settings. The
  // calendar's time zone makes the hour read back in `updateDateForTime` the one that was typed.
  formatter.setLocale(Locale("en_US_POSIX"));
  formatter.setTimeZone(calendar.timeZone());
  formatter.setDateFormat("HH:mm");
  return formatter.date(text);
}
