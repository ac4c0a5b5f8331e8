/*
 * Checks due-date texts, expiry, time ranges and rounding to steps. The date tests share a fixture
 * whose "today" is one minute past midnight, so that counting by calendar days and counting by
 * elapsed hours give different answers. Expected clock times come from a DateFormatter, which
 * keeps the checks independent of the device's locale. Rounding is tested separately on plain
 * numbers of seconds.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/DateFormatter.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/TimeTools.h"

namespace {

class TimeToolsTest : public testing::Test {
 protected:
  Calendar calendar = Calendar::current();  // the device's zone, as the app uses
  // 15 March 2024 at 00:01; at() yields other times in the same month.
  Date today = *dateFromValues(calendar, 2024, 3, 15, 0, 1);
  Date at(int day, int hour, int minute = 0) {
    return *dateFromValues(calendar, 2024, 3, day, hour, minute);
  }
};

TEST_F(TimeToolsTest, CountsOverdueDaysByDayStarts) {
  // Just two minutes separate 23:59 from 00:01, yet a day start lies between them, so this counts
  // as one day.
  EXPECT_EQ(TimeTools::formatOverdueDays(at(14, 23, 59), today, calendar), "Due 1 day ago");
  EXPECT_EQ(TimeTools::formatOverdueDays(at(13, 8), today, calendar), "Due 2 days ago");
  EXPECT_EQ(TimeTools::formatOverdueDays(today - days(30, calendar), today, calendar),
            "Due 30 days ago");
  // 17 days left in January, 29 in the leap-year February and 15 in March make 61.
  EXPECT_EQ(
      TimeTools::formatOverdueDays(*dateFromValues(calendar, 2024, 1, 14, 12), today, calendar),
      "Due 61 days ago");
  // A start earlier on the same day, later that day, on a later day or missing altogether gives no
  // overdue text.
  for (auto start : {std::optional<Date>(at(15, 0, 0)), std::optional<Date>(at(15, 23)),
                     std::optional<Date>(at(16, 9)), std::optional<Date>()}) {
    EXPECT_FALSE(TimeTools::formatOverdueDays(start, today, calendar).has_value());
  }
}

TEST_F(TimeToolsTest, ExpiresWhenTheNextDayBegins) {
  Date noon = at(15, 12);
  // A missing date counts as expired.
  EXPECT_TRUE(TimeTools::isExpired(std::nullopt, noon, calendar));
  // 00:30 has passed by noon, but its day has not ended, so it is not expired.
  EXPECT_FALSE(TimeTools::isExpired(at(15, 0, 30), noon, calendar));
  EXPECT_TRUE(TimeTools::isExpired(at(14, 0), noon, calendar));
  EXPECT_TRUE(TimeTools::isExpired(at(14, 23, 59), noon, calendar));
  EXPECT_FALSE(TimeTools::isExpired(at(16, 0), noon, calendar));
}

TEST_F(TimeToolsTest, WritesTheStartAndEndTimes) {
  DateFormatter shortTime;
  shortTime.setTimeStyle(DateFormatter::Style::shortStyle);
  Date start = at(15, 9, 30);
  Date end = at(15, 10, 45);
  EXPECT_EQ(TimeTools::formatStartAndEnd(start, end),
            shortTime.string(start) + " - " + shortTime.string(end));
  // With one time missing, the other stands alone without the dash.
  EXPECT_EQ(TimeTools::formatStartAndEnd(std::nullopt, end), shortTime.string(end));
  EXPECT_EQ(TimeTools::formatStartAndEnd(start, std::nullopt), shortTime.string(start));
  EXPECT_EQ(TimeTools::formatStartAndEnd(std::nullopt, std::nullopt), "");
}

TEST(RoundingTest, RoundsIntervalsToSteps) {
  struct Case {
    double value;
    double nearest;
    double next;
  };
  // Nearest rounds halves away from zero, so 7.5 gives 10 and -7.5 gives -10. Next goes upwards,
  // so -7.5 gives -5, and an exact multiple such as 10 stays put.
  for (const Case& c : {Case{7.4, 5, 10}, Case{7.5, 10, 10}, Case{-7.5, -10, -5}, Case{11, 10, 15},
                        Case{10, 10, 10}, Case{-7, -5, -5}}) {
    EXPECT_EQ(roundToNearest(c.value, 5), c.nearest) << c.value;
    EXPECT_EQ(roundToNext(c.value, 5), c.next) << c.value;
  }
  DateComponents quarter{.minute = 15};
  // A quarter is 900 seconds; 3601 is just past four of them, so the result is 5 * 900 = 4500.
  EXPECT_EQ(roundToNext(3601, quarter), 4500);
  EXPECT_EQ(roundToNext(900, quarter), 900);
  // The components add up to one step: 3600 + 30 = 3630.
  EXPECT_EQ(roundToNext(100, DateComponents{.hour = 1, .second = 30}), 3630);
}

}  // namespace
