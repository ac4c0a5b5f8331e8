/*
 * Checks how DateController reckons days, weekday names and due texts, reads clock times and
 * builds display strings. Each test runs against a throwaway bundle on disk holding three English
 * strings, which the fixture makes the shared Translatable bundle and afterwards swaps back.
 * Expected dates are built with the controller's own calendar, so both sides of a comparison agree
 * on time zone and locale.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/String.h"
#include "Platform/Foundation/TimeZone.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

namespace fs = std::filesystem;

class DateControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder / "en.lproj");
    std::ofstream(folder / "Info.json") << R"({"CFBundleDevelopmentRegion": "en"})";
    // Each temporary stream closes at the end of its statement, so both files are complete on disk
    // before the bundle is opened on the folder.
    std::ofstream(folder / "en.lproj" / "Localizable.strings")
        << "\"jobdetailview-detail-candidate-dates-date-at-time\" = \" AT %@\";\n"
           "\"jobdetailview-detail-candidate-dates-date-no-time\" = \"On %@\";\n"
           "\"task-formattedTime-all-day\" = \"All day\";\n";
    // The bundle is shared by the whole process, so the old one is kept here and put back before
    // the folder is deleted.
    previousBundle = Translatable::bundle();
    Translatable::setBundle(Bundle::atPath(folder));
  }
  void TearDown() override {
    Translatable::setBundle(previousBundle);
    fs::remove_all(folder);
  }

  Date at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    // The result is dereferenced unchecked, so pass only values that form a real date.
    return *dateFromValues(dates.calendar, year, month, day, hour, minute, second);
  }

  // The process id keeps test programs running side by side out of each other's folder.
  fs::path folder = fs::temp_directory_path() / ("vellomar-dates-" + std::to_string(getpid()));
  std::shared_ptr<Bundle> previousBundle;
  DateController dates;
};

TEST_F(DateControllerTest, UsesTheDevicesTimeZone) {
  EXPECT_EQ(dates.timezoneId(), TimeZone::current().identifier());
  EXPECT_EQ(dates.today(), dayStart(Date::now(), dates.calendar));
}

// Only the adjusted list follows the locale: it starts on Monday for en_GB and on Sunday for
// en_US, while the plain list starts on Sunday even under en_GB.
TEST_F(DateControllerTest, NamesTheWeekdaysFromTheLocalesFirstDay) {
  dates.calendar.setLocale(Locale("en_GB"));
  std::vector<std::string> adjusted = dates.weekDayNames(true);
  ASSERT_EQ(adjusted.size(), 7u);
  EXPECT_EQ(adjusted.front(), "Mon");
  EXPECT_EQ(adjusted.back(), "Sun");
  EXPECT_EQ(dates.weekDayNames().front(), "Sun");

  dates.calendar.setLocale(Locale("en_US"));
  EXPECT_EQ(dates.weekDayNames(true).front(), "Sun");
}

TEST_F(DateControllerTest, TodaySpansTheWholeCalendarDay) {
  Date today = dates.today();
  EXPECT_TRUE(dates.isToday(today));
  EXPECT_TRUE(dates.isToday(*dates.getEndTimeOfDay(today)));
  EXPECT_FALSE(dates.isToday(nextDay(today, dates.calendar)));
  // One second before today's midnight already belongs to yesterday.
  EXPECT_FALSE(dates.isToday(today - 1));
}

TEST_F(DateControllerTest, AShiftedClockMovesTodayAndTheOverdueDays) {
  // The clock shifted to noon three days on lies in that day whenever the
  // test runs (a shift of three days and a minute crossed one more midnight
  // in a day's last minute).
  const Date start = Date::now();
  const Date yesterday = previousDay(start, dates.calendar);
  // Noon leaves twelve hours either way, so a one-hour daylight saving change on the way gives
  // 11:00 or 13:00 of the same day. Yesterday is then 1 + 3 = 4 days back.
  dates.offsetTo(dayStart(start, dates.calendar) + 3 * 86400.0 + 12 * 3600.0);
  EXPECT_EQ(daysBetween(dates.calendar, start, dates.today()), 3);
  EXPECT_EQ(dates.formatTime(yesterday, std::nullopt, false).first, "Due 4 days ago");

  dates.offsetTo(0.0);
  auto [overdue, range] = dates.formatTime(dates.now(), std::nullopt, true);
  EXPECT_EQ(overdue, std::nullopt);
  EXPECT_EQ(range, "All day");
}

TEST_F(DateControllerTest, EndsADayAtOneSecondBeforeMidnight) {
  for (int hour : {0, 12, 23}) {
    SCOPED_TRACE(testing::Message() << "hour " << hour);
    EXPECT_EQ(dates.getEndTimeOfDay(at(2024, 3, 5, hour, 30)), at(2024, 3, 5, 23, 59, 59));
  }
  EXPECT_EQ(dates.getEndTimeOfDay(std::nullopt), std::nullopt);
}

TEST_F(DateControllerTest, ReadsTwentyFourHourClockTimesOnly) {
  auto time = dates.convertTimeStringToTime("14:30");
  ASSERT_TRUE(time.has_value());
  // The day comes from the first argument and the clock time from the second, so 09:00 on 5 March
  // becomes 14:30 that day.
  EXPECT_EQ(dates.updateDateForTime(at(2024, 3, 5, 9), *time), at(2024, 3, 5, 14, 30));
  // In turn: out of range, empty, a twelve-hour suffix, a seconds part, and no digits.
  for (const char* text : {"25:99", "", "2:30 pm", "14:30:00", "ab:cd"}) {
    EXPECT_EQ(dates.convertTimeStringToTime(text), std::nullopt) << text;
  }
}

TEST_F(DateControllerTest, DisplaysADateWithAnOptionalClockTime) {
  const auto& dateOnly = Formatting::shortDateTimeDateOnlyFormatter();
  const auto& timeOnly = Formatting::shortDateTimeTimeOnlyFormatter();
  Date day = at(2024, 3, 5, 8);
  Date combined = at(2024, 3, 5, 14, 30);

  // With a readable time the whole text is lowercased, and the 08:00 held in the day gives way to
  // 14:30.
  EXPECT_EQ(dates.displayDateAndTime(day, "14:30"),
            lowercased(dateOnly->string(combined) + " AT " + timeOnly->string(combined)));
  // A time that does not read falls back to the date-only text, which keeps its capital.
  EXPECT_EQ(dates.displayDateAndTime(day, "25:99"), "On " + dateOnly->string(day));
  EXPECT_EQ(dates.displayDateAndTime(day, ""), "On " + dateOnly->string(day));
  EXPECT_EQ(dates.displayDateAndTime(std::nullopt, "09:05"),
            lowercased(timeOnly->string(*dates.convertTimeStringToTime("09:05"))));
  EXPECT_EQ(dates.displayDateAndTime(std::nullopt, "later"), "");
}

}  // namespace
