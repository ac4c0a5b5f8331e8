/*
 * Pins down the calendar helpers: moving a date to day and month boundaries, reading its fields
 * and names, arithmetic with DateComponents, day comparison and ISO text. Most expectations are
 * built with the same calendar that is passed to the helper, so they hold in whatever zone the
 * device has. Tests about a particular zone set it on their own calendar, and the ISO tests
 * compare with fixed seconds since 1970.
 */
#include <gtest/gtest.h>

#include "VellomarMobile/Foundation/DateHelpers.h"

namespace {

using Component = Calendar::Component;

// The device's zone (CI runs these tests under several TZ values), with a
// chosen locale.
Calendar deviceCalendar(const char* locale = "en_US") {
  Calendar calendar = Calendar::current();
  calendar.setLocale(Locale(locale));
  return calendar;
}

Date at(const Calendar& calendar, int year, int month, int day, int hour = 0, int minute = 0,
        int second = 0) {
  // The optional is dereferenced unchecked, so callers must pass values that name a real date and
  // time.
  return *dateFromValues(calendar, year, month, day, hour, minute, second);
}

class DateHelpersTest : public testing::Test {
 protected:
  Calendar calendar = deviceCalendar();
  // The odd time of day, 20:31:14, makes it visible when a helper drops or changes the hour,
  // minute or second.
  Date thursday = at(calendar, 2022, 10, 20, 20, 31, 14);
};

TEST_F(DateHelpersTest, DayAndMonthBoundariesKeepTheTimeOfDay) {
  EXPECT_EQ(dayStart(thursday, calendar), at(calendar, 2022, 10, 20));
  EXPECT_EQ(previousDay(thursday, calendar), at(calendar, 2022, 10, 19, 20, 31, 14));
  EXPECT_EQ(nextDay(thursday, calendar), at(calendar, 2022, 10, 21, 20, 31, 14));
  // Month boundaries change only the day: the end of the previous month is 30 September at
  // 20:31:14, not midnight or the last second of that day. Only dayStart clears the time.
  EXPECT_EQ(previousMonthEnd(thursday, calendar), at(calendar, 2022, 9, 30, 20, 31, 14));
  EXPECT_EQ(monthStart(thursday, calendar), at(calendar, 2022, 10, 1, 20, 31, 14));
  EXPECT_EQ(monthEnd(thursday, calendar), at(calendar, 2022, 10, 31, 20, 31, 14));
  EXPECT_EQ(nextMonthStart(thursday, calendar), at(calendar, 2022, 11, 1, 20, 31, 14));
  // A leap year checks that month lengths come from the calendar: the month before March 2024 ends
  // on the 29th, while February 2023 below ends on the 28th.
  EXPECT_EQ(previousMonthEnd(at(calendar, 2024, 3, 15), calendar), at(calendar, 2024, 2, 29));
  EXPECT_EQ(monthDays(at(calendar, 2024, 2, 10), calendar).size(), 29u);
  EXPECT_EQ(monthDays(at(calendar, 2023, 2, 10), calendar).back(), 28);
  EXPECT_EQ(monthDays(at(calendar, 2023, 2, 10), calendar).front(), 1);
}

TEST_F(DateHelpersTest, FieldsAndNames) {
  EXPECT_EQ(day(thursday, calendar), 20);
  EXPECT_EQ(month(thursday, calendar), 10);
  EXPECT_EQ(year(thursday, calendar), 2022);
  EXPECT_EQ(hour(thursday, calendar), 20);
  EXPECT_EQ(minute(thursday, calendar), 31);
  EXPECT_EQ(second(thursday, calendar), 14);
  // By default Sunday counts as 1, so Thursday is 5 in either locale. With the last argument true,
  // counting starts at the calendar's own first weekday: still 5 in en_US, but 4 in de_DE, where
  // Monday is 1.
  EXPECT_EQ(weekDay(thursday, calendar), 5);
  EXPECT_EQ(weekDay(thursday, calendar, true), 5);  // Sunday-first
  Calendar mondayFirst = deviceCalendar("de_DE");
  EXPECT_EQ(weekDay(thursday, mondayFirst), 5);
  EXPECT_EQ(weekDay(thursday, mondayFirst, true), 4);
  EXPECT_EQ(monthName(thursday, calendar), "October");
  EXPECT_EQ(shortMonthName(thursday, calendar), "Oct");
  EXPECT_EQ(weekDayName(thursday, calendar), "Thursday");
  EXPECT_EQ(shortWeekDayName(thursday, mondayFirst), "Do.");
}

TEST_F(DateHelpersTest, CombinesComponentsFieldByField) {
  DateComponents sum = hours(1, calendar) + minutes(90, calendar);
  EXPECT_EQ(sum.hour, 1);
  // Fields are added separately with no carry, so 90 minutes do not turn into an extra hour and a
  // half.
  EXPECT_EQ(sum.minute, 90);
  for (auto field : {Component::nanosecond, Component::second, Component::day,
                     Component::weekOfYear, Component::month, Component::year}) {
    SCOPED_TRACE(testing::Message() << "component " << static_cast<int>(field));
    // Amounts that neither operand set come out as 0 in a sum, while the zone and weekday, which
    // are not amounts, stay unset.
    EXPECT_EQ(sum.value(field), 0);
  }
  EXPECT_FALSE(sum.timeZone.has_value());
  EXPECT_FALSE(sum.weekday.has_value());
  EXPECT_EQ((days(3, calendar) - days(5, calendar)).day, -2);

  DateComponents noCalendar{.day = 1};
  // An operand without a calendar takes the one from the other side.
  EXPECT_EQ((noCalendar + days(1, calendar)).calendar, calendar);

  DateComponents negated = -days(2, calendar);
  EXPECT_EQ(negated.day, -2);
  EXPECT_EQ(negated.calendar, calendar);
  // Negation keeps unset fields unset, unlike a sum, which fills them with 0.
  EXPECT_FALSE(negated.hour.has_value());
  EXPECT_EQ(weeks(1, calendar).weekOfYear, 1);
  EXPECT_EQ(years(-1, calendar).year, -1);
}

TEST_F(DateHelpersTest, MovesDatesByComponents) {
  // February 2023 has no 31st, so the day is cut to the 28th instead of running over into March;
  // the hour is kept.
  EXPECT_EQ(at(calendar, 2023, 1, 31, 9) + months(1, calendar), at(calendar, 2023, 2, 28, 9));
  EXPECT_EQ(days(-1, calendar) + thursday, at(calendar, 2022, 10, 19, 20, 31, 14));
  EXPECT_EQ(thursday - hours(1, calendar), thursday - 3600.0);

  // Standard output is captured because the fallback to the current calendar is reported there.
  testing::internal::CaptureStdout();
  Date moved = thursday + DateComponents{.day = 1};
  Date again = thursday + DateComponents{.day = 2};
  std::string output = testing::internal::GetCapturedStdout();
  EXPECT_EQ(moved, nextDay(thursday, Calendar::current()));
  EXPECT_EQ(again, nextDay(moved, Calendar::current()));
  const std::string line =
      "WARNING: DateComponents with no calendar. Using current calendar instead.\n";
  // The warning is printed for both moves, not just for the first one in the process.
  EXPECT_EQ(output, line + line);
}

TEST(DateHelpersZonesTest, NextDayOfADayStartBeforeADaylightSavingChangeIsTheNextMidnight) {
  for (const char* zone : {"Europe/Berlin", "Australia/Sydney", "America/New_York"}) {
    Calendar calendar = Calendar::current();
    calendar.setTimeZone(*TimeZone::fromIdentifier(zone));
    auto change =
        calendar.timeZone().nextDaylightSavingTimeTransition(*dateFromValues(calendar, 2023, 1, 1));
    ASSERT_TRUE(change.has_value()) << zone;
    // Stepping back 86400 seconds lands on the day before the change. In Berlin the 2023 change
    // falls on 26 March, so before is midnight on the 25th and next must be midnight on the 26th.
    Date before = dayStart(*change - 86400, calendar);
    Date next = nextDay(before, calendar);
    // A date equal to its own day start is a midnight; the day count that follows makes sure it is
    // the very next one.
    EXPECT_EQ(next, dayStart(next, calendar)) << zone;
    EXPECT_EQ(daysBetween(calendar, before, next), 1) << zone;
  }
}

TEST_F(DateHelpersTest, ComparesDays) {
  EXPECT_TRUE(isEqualDate(std::nullopt, std::nullopt, calendar));
  EXPECT_FALSE(isEqualDate(thursday, std::nullopt, calendar));
  EXPECT_FALSE(isEqualDate(std::nullopt, thursday, calendar));
  // Without a component the comparison goes down to the minute. It compares calendar fields, not
  // distance: 10:15:05 and 10:15:50 match, but 10:15:50 and 10:16:05 differ although only 15
  // seconds apart.
  EXPECT_TRUE(isEqualDate(at(calendar, 2022, 10, 20, 10, 15, 5),
                          at(calendar, 2022, 10, 20, 10, 15, 50), calendar));
  EXPECT_FALSE(isEqualDate(at(calendar, 2022, 10, 20, 10, 15, 50),
                           at(calendar, 2022, 10, 20, 10, 16, 5), calendar));
  EXPECT_TRUE(isEqualDate(at(calendar, 2022, 10, 20, 1), thursday, calendar, Component::day));

  Date lateEvening = at(calendar, 2024, 3, 1, 23, 59);
  Date earlyMorning = at(calendar, 2024, 3, 2, 0, 1);
  // Midnights crossed are counted, not 24-hour spans: 23:59 to 00:01 is one day, and 01:00 to
  // 23:59 on one date is none. The sign follows the argument order.
  EXPECT_EQ(daysBetween(calendar, lateEvening, earlyMorning), 1);
  EXPECT_EQ(daysBetween(calendar, earlyMorning, lateEvening), -1);
  EXPECT_EQ(daysBetween(calendar, at(calendar, 2024, 3, 1, 1), lateEvening), 0);
  EXPECT_TRUE(isSameDate(at(calendar, 2024, 3, 1, 0, 0), lateEvening, calendar));
  EXPECT_FALSE(isSameDate(lateEvening, earlyMorning, calendar));
}

TEST(DateHelpersIsoTest, WritesAndReadsTheServicesDateText) {
  EXPECT_EQ(toIsoString(Date::fromTimeIntervalSince1970(1688083200)), "2023-06-30T00:00:00.000Z");
  // The offset is applied on reading: 09:59:46 at +10:00 is 23:59:46 UTC on 5 April.
  EXPECT_EQ(toIsoDate("2023-04-06T09:59:46.000+10:00"),
            Date::fromTimeIntervalSince1970(1680739186));
  // The fraction of a second is required, so the same text without .000 gives no date.
  EXPECT_FALSE(toIsoDate("2023-04-06T09:59:46+10:00").has_value());
  EXPECT_FALSE(toIsoDate("garbage").has_value());

  // A local midnight travels as the UTC instant of that midnight.
  Calendar brisbane = Calendar::current();
  brisbane.setTimeZone(*TimeZone::fromIdentifier("Australia/Brisbane"));
  EXPECT_EQ(toIsoString(*dateFromValues(brisbane, 2022, 10, 20)), "2022-10-19T14:00:00.000Z");
}

TEST(DateHelpersIsoTest, TheTimezoneFormatterReadsAndWritesNumericOffsets) {
  const auto& formatter = iso8601WithTimezoneFormatter();
  // Equal addresses show that both calls return a reference to one shared object.
  EXPECT_EQ(&formatter, &iso8601WithTimezoneFormatter());
  Date date = Date::fromTimeIntervalSince1970(642873600);  // 1990-05-16T16:00:00Z
  EXPECT_EQ(formatter->date("1990-05-17T00:00:00+0800"), date);
  auto written = formatter->string(date);
  EXPECT_EQ(formatter->date(written), date) << written;
  // The text is checked by reading it back and by its length, 24 characters, so no particular
  // offset is assumed. A Z or an offset with a colon would change the length.
  EXPECT_EQ(written.size(), std::string("1990-05-17T00:00:00+0800").size()) << written;
}

}  // namespace
