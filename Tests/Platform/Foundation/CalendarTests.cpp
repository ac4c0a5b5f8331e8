/*
 * Checks dates, calendar arithmetic and time zones against instants and field values worked out
 * beforehand. The calendar cases build a calendar from a named zone and locale, turn wall-clock
 * readings into dates with it, and compare the outcome with another reading or with elapsed
 * seconds, since the two part ways where daylight saving changes. The fixed clock is state shared
 * through DateClock, so the case that sets it also clears it. The last case instead compares the
 * process's own zone with the one TZ names.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/DateClock.h"
#include "Platform/Foundation/DateComponents.h"
#include "Tests/Platform/Foundation/FoundationTestSupport.h"
#include "Tests/Support/TestSupport.h"

namespace {

using Component = Calendar::Component;

TEST(DateTest, NowStandsAtAFixedInstantUntilTheSystemClockComesBack) {
  const Date fixed = Date::fromTimeIntervalSince1970(1778846400);  // 2026-05-15T12:00Z
  DateClock::setFixedNow(fixed);
  EXPECT_EQ(Date::now(), fixed);
  EXPECT_DOUBLE_EQ(Date::fromTimeIntervalSinceNow(60).timeIntervalSince(fixed), 60);
  // Left set, the fixed instant would still answer later calls of Date::now() in this process. The
  // check that follows needs a system clock that stands after that instant.
  DateClock::setFixedNow(std::nullopt);
  EXPECT_GT(Date::now(), fixed);
}

TEST(DateTest, CountsSecondsFromTheReferenceDate) {
  // 978307200 is 2001-01-01T00:00Z in Unix time, the zero of timeIntervalSinceReferenceDate.
  EXPECT_EQ(Date::fromTimeIntervalSince1970(978307200).timeIntervalSinceReferenceDate, 0);
  Date date(100);
  EXPECT_EQ((date + 20).timeIntervalSince(date), 20);
  EXPECT_LT(Date::distantPast(), date);
  EXPECT_GT(Date::now(), Date::fromTimeIntervalSince1970(1'600'000'000));
}

TEST(CalendarTest, ReadsTheFieldsOfAnInstantInItsZone) {
  Calendar sydney = pinnedCalendar("Australia/Sydney", "en_AU");
  // A quarter is exact in binary, so the nanosecond field can be compared for equality: 0.25 s is
  // 250,000,000 ns.
  Date date = wallClock(sydney, 2022, 10, 20, 20, 31, 14) + 0.25;
  auto parts = sydney.dateComponents(
      {Component::year, Component::month, Component::day, Component::hour, Component::minute,
       Component::second, Component::nanosecond, Component::weekday},
      date);
  EXPECT_EQ(parts.year, 2022);
  EXPECT_EQ(parts.month, 10);
  EXPECT_EQ(parts.day, 20);
  EXPECT_EQ(parts.hour, 20);
  EXPECT_EQ(parts.minute, 31);
  EXPECT_EQ(parts.second, 14);
  EXPECT_EQ(parts.nanosecond, 250'000'000);
  EXPECT_EQ(parts.weekday, 5);  // Thursday
  // The era was not among the requested components, so it stays unset.
  EXPECT_FALSE(parts.era.has_value());

  // The same instant is still the morning of the 20th in London.
  Calendar london = pinnedCalendar("Europe/London", "en_GB");
  // 20:31 at +11 is 09:31 in UTC and 10:31 in London, which is still on summer time at +1.
  EXPECT_EQ(london.component(Component::hour, date), 10);
  EXPECT_EQ(london.component(Component::day, date), 20);
}

TEST(CalendarTest, AddingDaysKeepsTheWallClockAcrossDaylightSavingChanges) {
  // Sydney moves from +10 to +11 at 02:00 on 2 October 2022.
  Calendar sydney = pinnedCalendar("Australia/Sydney", "en_AU");
  Date midnight = wallClock(sydney, 2022, 10, 2);
  Date next = *sydney.dateByAdding(DateComponents{.day = 1}, midnight);
  EXPECT_EQ(next, wallClock(sydney, 2022, 10, 3));
  // The step goes from midnight at +10 to midnight at +11, so this calendar day spans 24 - 1 = 23
  // hours. Adding 86400 seconds would land at 01:00 on the 3rd.
  EXPECT_EQ(next - midnight, 23 * 3600);

  // Berlin falls back from +2 to +1 on 29 October 2023: that day has 25 hours.
  Calendar berlin = pinnedCalendar("Europe/Berlin", "de_DE");
  Date noon = wallClock(berlin, 2023, 10, 28, 12);
  Date later = *berlin.dateByAdding(Component::day, 2, noon);
  EXPECT_EQ(berlin.component(Component::hour, later), 12);
  // Noon to noon over the change takes 25 hours and the next day 24, together 49.
  EXPECT_EQ(later - noon, 49 * 3600);
  EXPECT_EQ(*berlin.dateByAdding(Component::weekOfYear, 1, noon) - noon, 7 * 86400 + 3600);

  // Hours are elapsed time: 01:30 plus one hour on the spring-forward night is 03:30.
  Date early = wallClock(berlin, 2023, 3, 26, 1, 30);
  // 01:30 at +1 is 00:30 in UTC; an hour later it is 01:30 in UTC, which reads 03:30 at +2.
  Date hourLater = *berlin.dateByAdding(DateComponents{.hour = 1}, early);
  EXPECT_EQ(hourLater - early, 3600);
  EXPECT_EQ(berlin.component(Component::hour, hourLater), 3);
}

TEST(CalendarTest, AddingMonthsPinsTheDayToTheMonthsEnd) {
  Calendar calendar = pinnedCalendar("Europe/Berlin", "de_DE");
  struct Case {
    int year, month, day, addMonths, wantYear, wantMonth, wantDay;
  };
  // The day is cut to the target month's last one, so 31 January gives 28 February in 2023 and 29
  // February in the leap year 2024. Stepping back from 31 March pins the same way, and December
  // plus one month moves into the next year.
  for (const Case& c : {Case{2023, 1, 31, 1, 2023, 2, 28}, Case{2024, 1, 31, 1, 2024, 2, 29},
                        Case{2024, 3, 31, -1, 2024, 2, 29}, Case{2023, 12, 15, 1, 2024, 1, 15}}) {
    Date start = wallClock(calendar, c.year, c.month, c.day, 10);
    Date moved = *calendar.dateByAdding(DateComponents{.month = c.addMonths}, start);
    EXPECT_EQ(moved, wallClock(calendar, c.wantYear, c.wantMonth, c.wantDay, 10))
        << c.year << "-" << c.month << "-" << c.day << " + " << c.addMonths;
  }
  // A day that runs over carries into the month.
  Date endOfJanuary = wallClock(calendar, 2023, 1, 31, 10);
  EXPECT_EQ(*calendar.dateByAdding(DateComponents{.day = 1}, endOfJanuary),
            wallClock(calendar, 2023, 2, 1, 10));
  // With wrapping, the day rolls within its month.
  EXPECT_EQ(*calendar.dateByAdding(DateComponents{.day = 1}, endOfJanuary, true),
            wallClock(calendar, 2023, 1, 1, 10));
}

TEST(CalendarTest, DayStartsAndSameDayFollowTheCalendarsZone) {
  Calendar sydney = pinnedCalendar("Australia/Sydney", "en_AU");
  Date evening = wallClock(sydney, 2022, 10, 20, 23, 59);
  Date morning = wallClock(sydney, 2022, 10, 20, 0, 1);
  EXPECT_EQ(sydney.startOfDay(evening), wallClock(sydney, 2022, 10, 20));
  EXPECT_TRUE(sydney.isDateInSameDayAs(evening, morning));
  EXPECT_FALSE(sydney.isDateInSameDayAs(evening, wallClock(sydney, 2022, 10, 21)));
  // In UTC the two instants fall on different days.
  Calendar utc = pinnedCalendar("UTC", "en_GB");
  // At +11, 23:59 on the 20th is 12:59 in UTC that day, but 00:01 is 13:01 in UTC on the 19th.
  EXPECT_FALSE(utc.isDateInSameDayAs(evening, morning));

  // The day start on the day of the change is the midnight before it.
  EXPECT_EQ(sydney.startOfDay(wallClock(sydney, 2022, 10, 2, 12)), wallClock(sydney, 2022, 10, 2));
}

TEST(CalendarTest, ComparesAtAGranularity) {
  Calendar calendar = pinnedCalendar("Europe/Berlin", "de_DE");
  Date a = wallClock(calendar, 2024, 3, 1, 10, 15, 5);
  Date b = wallClock(calendar, 2024, 3, 1, 10, 15, 50);
  Date c = wallClock(calendar, 2024, 3, 1, 10, 16, 5);
  // Equality at a granularity compares the fields down to that unit, not the distance: a and b are
  // 45 seconds apart within 10:15, while b and c are 15 seconds apart but on either side of 10:16.
  EXPECT_TRUE(calendar.isDateEqualTo(a, b, Component::minute));
  EXPECT_FALSE(calendar.isDateEqualTo(b, c, Component::minute));
  EXPECT_FALSE(calendar.isDateEqualTo(a, b, Component::second));
  EXPECT_TRUE(calendar.isDateEqualTo(a, c, Component::day));
  EXPECT_TRUE(calendar.isDateEqualTo(a, wallClock(calendar, 2024, 3, 31), Component::month));
  EXPECT_EQ(calendar.compare(b, c, Component::minute), std::strong_ordering::less);
}

TEST(CalendarTest, RangesAndOrdinalities) {
  Calendar calendar = pinnedCalendar("America/New_York", "en_US");
  // The upper bound is exclusive: {1, 30} stands for days 1 to 29 of a leap February.
  EXPECT_EQ(calendar.range(Component::day, Component::month, wallClock(calendar, 2024, 2, 10)),
            (Calendar::Range{1, 30}));
  EXPECT_EQ(calendar.range(Component::day, Component::month, wallClock(calendar, 2023, 2, 10)),
            (Calendar::Range{1, 29}));
  EXPECT_EQ(
      calendar.range(Component::day, Component::month, wallClock(calendar, 2022, 10, 20))->count(),
      31);
  // A day does not hold a run of months, so asking for the larger unit inside the smaller one
  // gives no range.
  EXPECT_FALSE(calendar.range(Component::month, Component::day, Date()).has_value());
}

TEST(CalendarTest, TheLocaleDecidesTheFirstWeekday) {
  struct Case {
    const char* locale;
    int firstWeekday;
    // Thursday's position in a week that starts on firstWeekday: fifth from Sunday, fourth from
    // Monday. Its weekday number stays 5 in both locales.
    std::int64_t thursdayOrdinal;
  };
  for (const Case& c : {Case{"en_US", 1, 5}, Case{"de_DE", 2, 4}}) {
    Calendar calendar = pinnedCalendar("Europe/Berlin", c.locale);
    Date thursday = wallClock(calendar, 2022, 10, 20, 20, 31);
    EXPECT_EQ(calendar.firstWeekday(), c.firstWeekday) << c.locale;
    EXPECT_EQ(calendar.component(Component::weekday, thursday), 5) << c.locale;
    EXPECT_EQ(calendar.ordinality(Component::weekday, Component::weekOfMonth, thursday),
              c.thursdayOrdinal)
        << c.locale;
    // The week runs from the first weekday.
    auto week = calendar.dateInterval(Component::weekOfYear, thursday);
    // The interval is dereferenced below, so an empty one has to end the test here.
    ASSERT_TRUE(week.has_value());
    EXPECT_EQ(calendar.component(Component::weekday, week->start), c.firstWeekday) << c.locale;
    EXPECT_EQ(week->duration, 7 * 86400) << c.locale;
  }
  // An explicit first weekday survives a change of locale.
  Calendar calendar = pinnedCalendar("Europe/Berlin", "en_US");
  calendar.setFirstWeekday(2);
  calendar.setLocale(Locale("en_GB"));
  EXPECT_EQ(calendar.firstWeekday(), 2);
}

TEST(CalendarTest, NamesMonthsAndWeekdaysInItsLocale) {
  Calendar english = pinnedCalendar("UTC", "en_US");
  ASSERT_EQ(english.monthSymbols().size(), 12u);
  ASSERT_EQ(english.weekdaySymbols().size(), 7u);
  // The name lists count from 0 while the components count from 1: October, month 10, is at index
  // 9, and Thursday, weekday 5, at index 4.
  EXPECT_EQ(english.monthSymbols()[9], "October");
  EXPECT_EQ(english.shortMonthSymbols()[9], "Oct");
  EXPECT_EQ(english.weekdaySymbols()[0], "Sunday");
  EXPECT_EQ(english.shortWeekdaySymbols()[4], "Thu");

  Calendar german = pinnedCalendar("UTC", "de_DE");
  EXPECT_EQ(german.monthSymbols()[2], "März");
  // The list starts with Sunday even for de_DE, whose week starts on Monday.
  EXPECT_EQ(german.weekdaySymbols()[0], "Sonntag");
  EXPECT_EQ(german.shortWeekdaySymbols()[4], "Do.");
}

TEST(CalendarTest, BuildsDatesFromComponents) {
  Calendar calendar = pinnedCalendar("Australia/Sydney", "en_AU");
  // Time fields left unset count as zero, so this is midnight in Sydney at +11.
  Date date = *calendar.dateFrom(DateComponents{.year = 2022, .month = 10, .day = 20});
  EXPECT_EQ(date, Date::fromTimeIntervalSince1970(1666184400));  // 2022-10-19T13:00:00Z

  // The components' own zone wins over the calendar's.
  Date utc = *calendar.dateFrom(
      DateComponents{.timeZone = TimeZone::gmt(), .year = 2022, .month = 10, .day = 20});
  // Midnight in UTC comes 11 hours after midnight in Sydney: 1666184400 + 39600 = 1666224000.
  EXPECT_EQ(utc, Date::fromTimeIntervalSince1970(1666224000));

  // Overflowing fields carry; fields beyond the calendar's range give none.
  EXPECT_EQ(calendar.dateFrom(DateComponents{.year = 2022, .month = 13, .day = 1}),
            wallClock(calendar, 2023, 1, 1));
  EXPECT_FALSE(
      calendar.dateFrom(DateComponents{.year = 2022, .day = std::int64_t{1} << 40}).has_value());

  // date() resolves the fields with the calendar they carry; without one the result is empty.
  DateComponents withCalendar{.calendar = calendar, .year = 2022, .month = 10, .day = 20};
  EXPECT_EQ(withCalendar.date(), date);
  EXPECT_FALSE(DateComponents{.year = 2022}.date().has_value());
}

TEST(CalendarTest, MeasuresTheDaysBetweenTwoDates) {
  Calendar calendar = pinnedCalendar("Europe/Berlin", "de_DE");
  Date before = wallClock(calendar, 2023, 3, 24);
  Date after = wallClock(calendar, 2023, 3, 28);  // across the spring change
  // The span is 4 * 24 - 1 = 95 hours, as an hour is skipped on 26 March. Counting calendar days
  // gives 4, where dividing by 24 hours would give 3.
  EXPECT_EQ(calendar.dateComponents({Component::day}, before, after).day, 4);
  EXPECT_EQ(calendar.dateComponents({Component::day}, after, before).day, -4);
  // Larger units are taken off first: one month from 31 January 08:00 pins to 28 February 08:00,
  // two days more reach 2 March 08:00, and two hours remain.
  auto span = calendar.dateComponents({Component::month, Component::day, Component::hour},
                                      wallClock(calendar, 2023, 1, 31, 8),
                                      wallClock(calendar, 2023, 3, 2, 10));
  EXPECT_EQ(span.month, 1);
  EXPECT_EQ(span.day, 2);
  EXPECT_EQ(span.hour, 2);
}

TEST(TimeZoneTest, KnowsOffsetsAndTransitions) {
  auto berlin = TimeZone::fromIdentifier("Europe/Berlin");
  ASSERT_TRUE(berlin.has_value());
  EXPECT_EQ(berlin->identifier(), "Europe/Berlin");
  Date winter = Date::fromTimeIntervalSince1970(1672574400);  // 2023-01-01T12:00Z
  EXPECT_EQ(berlin->secondsFromGMT(winter), 3600);
  EXPECT_FALSE(berlin->isDaylightSavingTime(winter));
  auto transition = berlin->nextDaylightSavingTimeTransition(winter);
  ASSERT_TRUE(transition.has_value());
  EXPECT_EQ(*transition, Date::fromTimeIntervalSince1970(1679792400));  // 2023-03-26T01:00Z
  // The transition is the first instant of the new offset, so it already reads +2.
  EXPECT_EQ(berlin->secondsFromGMT(*transition), 7200);

  EXPECT_FALSE(TimeZone::fromIdentifier("Mars/Olympus_Mons").has_value());
  EXPECT_FALSE(TimeZone::fromIdentifier("").has_value());
  // Offsets count seconds east of GMT: 36000 is +10 hours and is accepted, while 20 hours is
  // refused.
  EXPECT_EQ(TimeZone::fromSecondsFromGMT(36000)->secondsFromGMT(winter), 36000);
  EXPECT_FALSE(TimeZone::fromSecondsFromGMT(20 * 3600).has_value());
  EXPECT_EQ(TimeZone::gmt().secondsFromGMT(winter), 0);
}

TEST(TimeZoneTest, TheDeviceZoneFollowsTZ) {
  // CI runs this program under several TZ values, and once without TZ,
  // where this case has nothing to check.
  const char* tz = std::getenv("TZ");
  // A value that starts with a colon is not a plain zone name and is handled like an unset TZ.
  // GTEST_SKIP returns from the test, so skipByDesign has to run before it.
  if (tz == nullptr || *tz == '\0' || *tz == ':') {
    testsupport::skipByDesign();
    GTEST_SKIP() << "TZ not set";
  }
  auto named = TimeZone::fromIdentifier(tz);
  if (!named) GTEST_SKIP() << "TZ is not a zone name";
  Date now = Date::now();
  // Offsets are compared rather than identifiers, as two names may stand for the same rules.
  // Sharing one now keeps a clock change from falling between the two readings.
  EXPECT_EQ(TimeZone::current().secondsFromGMT(now), named->secondsFromGMT(now));
  EXPECT_EQ(Calendar::current().timeZone().secondsFromGMT(now), named->secondsFromGMT(now));
}

}  // namespace
