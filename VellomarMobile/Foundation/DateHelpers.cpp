/*
 * Does calendar arithmetic on dates and converts them to and from text. The unit helpers build
 * components that carry their calendar, and the date operators use that calendar to move a date;
 * subtraction is addition of the negated components. The day and month helpers are chains of such
 * moves, so they rest on one another: the end of the month comes from the next month's start,
 * which comes from this month's start. Two formatters, each built once on first use, are the state
 * kept between calls.
 */
#include "VellomarMobile/Foundation/DateHelpers.h"

#include <cmath>
#include <cstdio>

#include "Platform/Foundation/ISO8601DateFormatter.h"

namespace {

using Component = Calendar::Component;

// The other fields stay absent rather than zero, so days(3) holds a day of 3 and no month or hour
// at all.
DateComponents oneField(std::int64_t count, const Calendar& calendar, Component field) {
  DateComponents components{.calendar = calendar};
  components.setValue(count, field);
  return components;
}

// Wraps instead of overflowing: arithmetic beyond 64 bits is outside the design.
std::int64_t wrappingAdd(std::int64_t a, std::int64_t b) {
  // Signed overflow is undefined in C++, so the sum is taken unsigned and cast back: the largest
  // value plus 1 gives the smallest.
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
std::int64_t wrappingMultiply(std::int64_t a, std::int64_t b) {
  // Negating through this is defined for every input; the smallest 64-bit value times -1 comes
  // back unchanged.
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

// Combining and negating both walk this list, so a component that is not in it, such as weekday,
// is missing from their results.
constexpr Component arithmeticFields[] = {
    Component::nanosecond, Component::second,     Component::minute, Component::hour,
    Component::day,        Component::weekOfYear, Component::month,  Component::year};

const ISO8601DateFormatter& isoFormatter() {
  static const ISO8601DateFormatter formatter(ISO8601DateFormatter::Options::withInternetDateTime |
                                              ISO8601DateFormatter::Options::withFractionalSeconds);
  return formatter;
}

}  // namespace

DateComponents seconds(std::int64_t count, const Calendar& calendar) {
  return oneField(count, calendar, Component::second);
}
DateComponents minutes(std::int64_t count, const Calendar& calendar) {
  return oneField(count, calendar, Component::minute);
}
DateComponents hours(std::int64_t count, const Calendar& calendar) {
  return oneField(count, calendar, Component::hour);
}
DateComponents days(std::int64_t count, const Calendar& calendar) {
  return oneField(count, calendar, Component::day);
}
DateComponents weeks(std::int64_t count, const Calendar& calendar) {
  return oneField(count, calendar, Component::weekOfYear);
}
DateComponents months(std::int64_t count, const Calendar& calendar) {
  return oneField(count, calendar, Component::month);
}
DateComponents years(std::int64_t count, const Calendar& calendar) {
  return oneField(count, calendar, Component::year);
}

DateComponents combineComponents(const DateComponents& lhs, const DateComponents& rhs,
                                 std::int64_t multiplier) {
  DateComponents result{.calendar = lhs.calendar ? lhs.calendar : rhs.calendar};
  for (Component field : arithmeticFields) {
    std::int64_t left = lhs.value(field).value_or(0);
    std::int64_t right = rhs.value(field).value_or(0);
    // One month and 2 days minus 5 days gives month 1 and day -3; the negative day is left for the
    // calendar to resolve when the components are added to a date.
    result.setValue(wrappingAdd(left, wrappingMultiply(multiplier, right)), field);
  }
  return result;
}

DateComponents operator+(const DateComponents& lhs, const DateComponents& rhs) {
  return combineComponents(lhs, rhs);
}

DateComponents operator-(const DateComponents& lhs, const DateComponents& rhs) {
  return combineComponents(lhs, rhs, -1);
}

DateComponents operator-(const DateComponents& components) {
  DateComponents result{.calendar = components.calendar};
  for (Component field : arithmeticFields) {
    // Absent fields stay absent here, whereas combineComponents fills them with 0.
    if (auto value = components.value(field)) result.setValue(wrappingMultiply(*value, -1), field);
  }
  return result;
}

Date operator+(Date date, const DateComponents& components) {
  std::optional<Date> moved;
  if (components.calendar) {
    moved = components.calendar->dateByAdding(components, date);
  } else {
    std::fputs("WARNING: DateComponents with no calendar. Using current calendar instead.\n",
               stdout);
    moved = Calendar::current().dateByAdding(components, date);
  }
  // Callers get no sign of a failed move other than an unchanged date.
  return moved.value_or(date);
}

Date operator+(const DateComponents& components, Date date) {
  return date + components;
}

Date operator-(Date date, const DateComponents& components) {
  return date + (-components);
}

std::optional<Date> dateFromValues(const Calendar& calendar, std::int64_t year, std::int64_t month,
                                   std::int64_t day, std::int64_t hour, std::int64_t minute,
                                   std::int64_t second) {
  // The calendar travels inside the components, and date() takes no other, so it must be set here.
  return DateComponents{.calendar = calendar,
                        .year = year,
                        .month = month,
                        .day = day,
                        .hour = hour,
                        .minute = minute,
                        .second = second}
      .date();
}

std::optional<Date> date(const DateComponents& components, const Calendar& calendar) {
  return calendar.dateFrom(components);
}

std::int64_t second(Date date, const Calendar& calendar) {
  return calendar.component(Component::second, date);
}
std::int64_t minute(Date date, const Calendar& calendar) {
  return calendar.component(Component::minute, date);
}
std::int64_t hour(Date date, const Calendar& calendar) {
  return calendar.component(Component::hour, date);
}
std::int64_t day(Date date, const Calendar& calendar) {
  return calendar.component(Component::day, date);
}
std::int64_t month(Date date, const Calendar& calendar) {
  return calendar.component(Component::month, date);
}
std::int64_t year(Date date, const Calendar& calendar) {
  return calendar.component(Component::year, date);
}

std::int64_t weekDay(Date date, const Calendar& calendar, bool adjusted) {
  if (!adjusted) return calendar.component(Component::weekday, date);
  // The 0 for a missing position lies outside the range 1 to 7, so it cannot be mistaken for a
  // weekday.
  return calendar.ordinality(Component::weekday, Component::weekOfMonth, date).value_or(0);
}

namespace {

std::string symbolAt(const std::vector<std::string>& symbols, std::int64_t position) {
  // Positions count from 1, so March, 3, reads index 2. The check comes before the subtraction,
  // and a position of 0 or one past the end gives an empty name.
  if (position < 1 || static_cast<std::size_t>(position) > symbols.size()) return {};
  return symbols[static_cast<std::size_t>(position - 1)];
}

}  // namespace

std::string monthName(Date date, const Calendar& calendar) {
  return symbolAt(calendar.monthSymbols(), month(date, calendar));
}
std::string shortMonthName(Date date, const Calendar& calendar) {
  return symbolAt(calendar.shortMonthSymbols(), month(date, calendar));
}
std::string weekDayName(Date date, const Calendar& calendar) {
  // The symbol list starts at Sunday whatever the calendar's first weekday is, so the unadjusted
  // number is needed: Thursday is 5 and reads index 4. The adjusted number in a Monday-first
  // calendar would be 4 and name Wednesday.
  return symbolAt(calendar.weekdaySymbols(), weekDay(date, calendar));
}
std::string shortWeekDayName(Date date, const Calendar& calendar) {
  return symbolAt(calendar.shortWeekdaySymbols(), weekDay(date, calendar));
}

std::vector<int> monthDays(Date date, const Calendar& calendar) {
  std::vector<int> result;
  auto range = calendar.range(Component::day, Component::month, date);
  if (!range) return result;
  // The upper bound is exclusive: a 30-day month has the range 1 to 31 and yields 1 to 30. When
  // the calendar gives no range, the list is empty.
  for (auto value = range->lowerBound; value < range->upperBound; ++value) {
    result.push_back(static_cast<int>(value));
  }
  return result;
}

Date dayStart(Date date, const Calendar& calendar) {
  return calendar.startOfDay(date);
}
Date previousDay(Date date, const Calendar& calendar) {
  return date - days(1, calendar);
}
Date nextDay(Date date, const Calendar& calendar) {
  return date + days(1, calendar);
}

Date previousMonthEnd(Date date, const Calendar& calendar) {
  // Going back by the day number lands on the day before the 1st: 15 March minus 15 days is the
  // last day of February.
  return date - days(day(date, calendar), calendar);
}
Date monthStart(Date date, const Calendar& calendar) {
  return previousMonthEnd(date, calendar) + days(1, calendar);
}
Date nextMonthStart(Date date, const Calendar& calendar) {
  // The month is added to the 1st, a day that every month has. Adding it to 31 January directly
  // would be cut to the end of February instead of reaching 1 February.
  return monthStart(date, calendar) + months(1, calendar);
}
Date monthEnd(Date date, const Calendar& calendar) {
  // Stepping back from the next month's start avoids any need for the month's length: 1 April
  // minus one day is 31 March.
  return nextMonthStart(date, calendar) - days(1, calendar);
}

bool isSameDate(Date date, Date other, const Calendar& calendar) {
  return calendar.isDateInSameDayAs(date, other);
}

bool isEqualDate(std::optional<Date> date, std::optional<Date> other, const Calendar& calendar,
                 Calendar::Component granularity) {
  // Past this line both dates are present, so they can be dereferenced.
  if (!date || !other) return !date && !other;
  return calendar.isDateEqualTo(*date, *other, granularity);
}

std::int64_t daysBetween(const Calendar& calendar, Date from, Date to) {
  // Reducing both to day starts counts calendar days rather than full 24-hour spans: 23:00 to
  // 01:00 the next morning is 1, and the reverse is -1.
  return calendar.dateComponents({Component::day}, dayStart(from, calendar), dayStart(to, calendar))
      .day.value_or(0);
}

std::optional<Date> toIsoDate(std::string_view text) {
  return isoFormatter().date(text);
}

std::string toIsoString(Date date) {
  return isoFormatter().string(date);
}

bool isIsoWritable(Date date) {
  const TimeInterval interval = date.timeIntervalSince1970();
  // The limit is asked of the same formatter that toIsoString uses, so the two agree; the absolute
  // value applies it equally before and after 1970.
  return std::isfinite(interval) && std::fabs(interval) <= isoFormatter().maximumInterval();
}

const std::shared_ptr<const DateFormatter>& iso8601WithTimezoneFormatter() {
  // The lambda finishes the setup before the pointer to const is published, so callers share one
  // formatter that they cannot alter through it.
  static const std::shared_ptr<const DateFormatter> formatter = [] {
    auto made = std::make_shared<DateFormatter>();
    made->setCalendar(Calendar(Calendar::Identifier::iso8601));
    made->setDateFormat("yyyy-MM-dd'T'HH:mm:ssZ");
    return made;
  }();
  return formatter;
}
