#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/Foundation/Date.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/TimeZone.h"

struct DateComponents;

// A calendar system with a time zone, a locale and the week rules that turn
// instants into calendar fields and back (over ICU's calendars). A value type:
// setters change this copy only. Computations are thread-safe.
class Calendar {
 public:
  enum class Identifier { gregorian, iso8601 };

  enum class Component {
    era,
    year,
    month,
    day,
    hour,
    minute,
    second,
    weekday,
    weekdayOrdinal,
    quarter,
    weekOfMonth,
    weekOfYear,
    yearForWeekOfYear,
    nanosecond,
    calendar,
    timeZone,
  };
  using ComponentSet = std::set<Component>;

  // A half-open range of field values, such as 1..<32 for the days of October.
  struct Range {
    std::int64_t lowerBound = 0;
    std::int64_t upperBound = 0;

    std::int64_t count() const { return upperBound - lowerBound; }
    bool contains(std::int64_t value) const { return lowerBound <= value && value < upperBound; }
    friend bool operator==(const Range&, const Range&) = default;
  };

  // A calendar of that system in the device's time zone and locale; the
  // first weekday follows the locale (Sunday in the US, Monday in Germany).
  explicit Calendar(Identifier identifier = Identifier::gregorian);
  // The device's calendar: Gregorian, device time zone and locale.
  static Calendar current();

  Identifier identifier() const;
  TimeZone timeZone() const;
  void setTimeZone(TimeZone timeZone);
  Locale locale() const;
  // A new locale also brings its first weekday and minimum days in the first
  // week, unless they were set explicitly.
  void setLocale(Locale locale);
  // 1 = Sunday ... 7 = Saturday.
  int firstWeekday() const;
  void setFirstWeekday(int weekday);
  int minimumDaysInFirstWeek() const;
  void setMinimumDaysInFirstWeek(int days);

  // Fields of an instant. `weekday` is 1 = Sunday ... 7 = Saturday whatever
  // the first weekday; `nanosecond` is the fraction of the second.
  std::int64_t component(Component component, Date date) const;
  DateComponents dateComponents(const ComponentSet& components, Date date) const;
  // The difference from `start` to `end` expressed in the given fields, the
  // larger fields taken first (for days: whole days, negative when `end` lies
  // before `start`).
  DateComponents dateComponents(const ComponentSet& components, Date start, Date end) const;

  // The instant of the components' wall-clock time in this calendar (the
  // components' own time zone wins over the calendar's). Fields left out take
  // their smallest value. None when the fields cannot make a date.
  std::optional<Date> dateFrom(const DateComponents& components) const;
  // The date moved by the components, the larger fields first. Without
  // wrapping, a field that runs over carries into the larger ones and the
  // day is pinned to the month's end (31 Jan + 1 month = end of February);
  // adding days or more keeps the wall-clock time across daylight-saving
  // changes. With wrapping, each field rolls within its range.
  std::optional<Date> dateByAdding(const DateComponents& components, Date date,
                                   bool wrappingComponents = false) const;
  std::optional<Date> dateByAdding(Component component, std::int64_t value, Date date,
                                   bool wrappingComponents = false) const;
  // The date's day at that time of day; none when the time does not exist.
  std::optional<Date> dateBySettingHour(int hour, int minute, int second, Date date) const;

  // The first instant of the date's day.
  Date startOfDay(Date date) const;
  // The day, week, month or year that contains the date.
  std::optional<DateInterval> dateInterval(Component component, Date date) const;

  bool isDateInSameDayAs(Date date, Date other) const;
  bool isDateInToday(Date date) const;
  // Whether both dates lie in the same unit of the granularity and of every
  // larger unit (the same minute, day or month).
  bool isDateEqualTo(Date date, Date other, Component granularity) const;
  std::strong_ordering compare(Date date, Date other, Component granularity) const;

  // The range of the smaller field inside the larger field at the date (the
  // days of that month); none for pairs that make no sense.
  std::optional<Range> range(Component smaller, Component larger, Date date) const;
  std::optional<Range> minimumRange(Component component) const;
  std::optional<Range> maximumRange(Component component) const;
  // The position (from 1) of the date's smaller unit inside the larger one:
  // (weekday, weekOfMonth) counts from the first weekday.
  std::optional<std::int64_t> ordinality(Component smaller, Component larger, Date date) const;

  // Names in the calendar's locale. Month lists begin with January, weekday
  // lists with Sunday.
  std::vector<std::string> monthSymbols() const;
  std::vector<std::string> shortMonthSymbols() const;
  std::vector<std::string> veryShortMonthSymbols() const;
  std::vector<std::string> standaloneMonthSymbols() const;
  std::vector<std::string> shortStandaloneMonthSymbols() const;
  std::vector<std::string> weekdaySymbols() const;
  std::vector<std::string> shortWeekdaySymbols() const;
  std::vector<std::string> veryShortWeekdaySymbols() const;
  std::vector<std::string> standaloneWeekdaySymbols() const;
  std::vector<std::string> shortStandaloneWeekdaySymbols() const;
  std::string amSymbol() const;
  std::string pmSymbol() const;

  friend bool operator==(const Calendar& a, const Calendar& b);

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
  friend struct CalendarAccess;
};
