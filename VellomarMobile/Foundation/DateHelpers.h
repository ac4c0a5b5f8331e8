#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/DateComponents.h"
#include "Platform/Foundation/DateFormatter.h"

// The one place where instants become calendar days and back. Every helper
// that needs calendar rules takes the calendar as an argument (callers pass
// the date service's: Gregorian, device zone, device locale); "day", "week"
// and "month" are that calendar's. Pure functions, safe from any thread.

// Components that carry the calendar and the count in exactly one field:
// second, minute, hour, day, week of year, month or year.
DateComponents seconds(std::int64_t count, const Calendar& calendar);
DateComponents minutes(std::int64_t count, const Calendar& calendar);
DateComponents hours(std::int64_t count, const Calendar& calendar);
DateComponents days(std::int64_t count, const Calendar& calendar);
DateComponents weeks(std::int64_t count, const Calendar& calendar);
DateComponents months(std::int64_t count, const Calendar& calendar);
DateComponents years(std::int64_t count, const Calendar& calendar);

// Left plus multiplier times right, field by field (nanosecond, second,
// minute, hour, day, week of year, month, year; an absent field counts as 0
// and all eight are present in the result). Nothing carries between fields.
// The calendar is the left operand's, else the right's; no time zone.
DateComponents combineComponents(const DateComponents& lhs, const DateComponents& rhs,
                                 std::int64_t multiplier = 1);
DateComponents operator+(const DateComponents& lhs, const DateComponents& rhs);
DateComponents operator-(const DateComponents& lhs, const DateComponents& rhs);
// Each of the eight fields negated where present; same calendar, nothing else.
DateComponents operator-(const DateComponents& components);

// The date moved by the components with their calendar, without wrapping:
// adding days or more keeps the wall-clock time, also across daylight-saving
// changes; 31 January plus one month is the last day of February.
// Components without a calendar are added with the device's calendar after
// a warning line on standard output. A move the calendar cannot make leaves
// the date as it was.
Date operator+(Date date, const DateComponents& components);
Date operator+(const DateComponents& components, Date date);
Date operator-(Date date, const DateComponents& components);

// The instant at which that wall-clock time occurs in the calendar's zone;
// none when the fields make no date.
std::optional<Date> dateFromValues(const Calendar& calendar, std::int64_t year, std::int64_t month,
                                   std::int64_t day, std::int64_t hour = 0, std::int64_t minute = 0,
                                   std::int64_t second = 0);
// The date that the given calendar computes for the components.
std::optional<Date> date(const DateComponents& components, const Calendar& calendar);

// One field of the date; 0 when the calendar yields none.
std::int64_t second(Date date, const Calendar& calendar);
std::int64_t minute(Date date, const Calendar& calendar);
std::int64_t hour(Date date, const Calendar& calendar);
std::int64_t day(Date date, const Calendar& calendar);
std::int64_t month(Date date, const Calendar& calendar);
std::int64_t year(Date date, const Calendar& calendar);
// Unadjusted: 1 = Sunday ... 7 = Saturday. Adjusted: the position in the
// week counted from the calendar's first weekday (Thursday is 4 in a
// Monday-first calendar, 5 in a Sunday-first one).
std::int64_t weekDay(Date date, const Calendar& calendar, bool adjusted = false);
// Names in the calendar's locale.
std::string monthName(Date date, const Calendar& calendar);
std::string shortMonthName(Date date, const Calendar& calendar);
std::string weekDayName(Date date, const Calendar& calendar);
std::string shortWeekDayName(Date date, const Calendar& calendar);
// 1, 2, ..., the number of days in the date's month.
std::vector<int> monthDays(Date date, const Calendar& calendar);

// The first instant of the date's day.
Date dayStart(Date date, const Calendar& calendar);
Date previousDay(Date date, const Calendar& calendar);
Date nextDay(Date date, const Calendar& calendar);
// The month members keep the time of day of the date they are given.
Date previousMonthEnd(Date date, const Calendar& calendar);
Date monthStart(Date date, const Calendar& calendar);
Date nextMonthStart(Date date, const Calendar& calendar);
Date monthEnd(Date date, const Calendar& calendar);

bool isSameDate(Date date, Date other, const Calendar& calendar);
// Both absent: true; one absent: false; else equal at the granularity (by
// default: within the same clock minute).
bool isEqualDate(std::optional<Date> date, std::optional<Date> other, const Calendar& calendar,
                 Calendar::Component granularity = Calendar::Component::minute);
// The signed number of days from the first date's day start to the second's.
std::int64_t daysBetween(const Calendar& calendar, Date from, Date to);

// The service's date-time text: RFC 3339 in UTC with exactly three fraction
// digits ("2023-06-30T00:00:00.000Z"). Reading takes "Z" or "+hh:mm"; any
// other text gives none.
std::optional<Date> toIsoDate(std::string_view text);
// Empty for a date that cannot be written (not finite, millions of years
// away).
std::string toIsoString(Date date);
// Whether the service's date-time text carries the date: toIsoString writes
// it and toIsoDate reads it back (finite and within about 34,800 years of
// 1970).
bool isIsoWritable(Date date);

// A shared formatter with the pattern "yyyy-MM-dd'T'HH:mm:ssZ" (offset
// written as +1000) in the ISO 8601 calendar, the device's zone and locale.
const std::shared_ptr<const DateFormatter>& iso8601WithTimezoneFormatter();
