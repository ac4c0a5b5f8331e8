// The wheel model of the date picker and turning its wheels.

#include <gtest/gtest.h>

#include "HostedScreen.h"
#include "Platform/DeclarativeUI/DatePicker.h"
#include "Platform/Foundation/DateComponents.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIDatePicker.h"

namespace {

// A fixed time zone and locale make the row titles and the dates independent of the machine the
// tests run on.
Calendar utcCalendar() {
  Calendar calendar(Calendar::Identifier::gregorian);
  calendar.setTimeZone(TimeZone::gmt());
  calendar.setLocale(Locale("en_US"));
  return calendar;
}

// The conversion's result is dereferenced without a check, so the arguments must form a real date.
Date at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return *utcCalendar().dateFrom(DateComponents{
      .year = year, .month = month, .day = day, .hour = hour, .minute = minute, .second = second});
}

TEST(DatePickerWheels, TimeWheelsStepMinutesByTheInterval) {
  // With an interval of 5 the minutes wheel has 60 / 5 = 12 rows. Minute 17 falls between two of
  // them and shows as the lower, "15".
  const DatePickerWheels wheels(at(2022, 7, 12, 13, 17), DatePickerComponents::hourAndMinute(),
                                utcCalendar(), std::nullopt, 5);
  ASSERT_EQ(wheels.wheels().size(), 2u);
  EXPECT_EQ(wheels.wheels()[0].selected, 13u);
  EXPECT_EQ(wheels.wheels()[1].titles.size(), 12u);
  EXPECT_EQ(wheels.wheels()[1].titles[wheels.wheels()[1].selected], "15");
  // Row 6 stands for minute 6 * 5 = 30. Turning the hours instead keeps the date's own minute 17,
  // not the 15 the wheel shows.
  EXPECT_EQ(wheels.selecting(1, 6), at(2022, 7, 12, 13, 30));
  EXPECT_EQ(wheels.selecting(0, 9), at(2022, 7, 12, 9, 17));
}

TEST(DatePickerWheels, DateWheelsKeepTheDayWithinTheNewMonth) {
  const DatePickerWheels wheels(at(2022, 1, 31, 8), DatePickerComponents::date(), utcCalendar());
  ASSERT_EQ(wheels.wheels().size(), 3u);
  EXPECT_EQ(wheels.wheels()[0].titles[wheels.wheels()[0].selected], "January");
  // Row 1 is February, which has no 31st in 2022, so the day drops to the 28th. The hour stays at
  // 8.
  EXPECT_EQ(wheels.selecting(0, 1), at(2022, 2, 28, 8));
  EXPECT_EQ(wheels.wheels()[2].titles[wheels.wheels()[2].selected], "2022");
}

TEST(DatePickerWheels, RangeLimitsTheDaysAndClampsTheResult) {
  // The length is 10:44:59, so the range runs from 13:15:00 to 23:59:59 on the same day. That
  // leaves the day wheel a single row.
  const DateInterval range{at(2022, 7, 12, 13, 15), 10 * 3600 + 44 * 60 + 59};
  const DatePickerWheels wheels(
      at(2022, 7, 12, 14, 15), DatePickerComponents::date() | DatePickerComponents::hourAndMinute(),
      utcCalendar(), range);
  ASSERT_EQ(wheels.wheels().size(), 3u);
  EXPECT_EQ(wheels.wheels()[0].titles, (std::vector<std::string>{"Tue, Jul 12"}));
  // Hour 10 would give 10:15, before the range begins, so the result is its start, 13:15. Hour 20
  // gives 20:15, which lies inside and stays.
  EXPECT_EQ(wheels.selecting(1, 10), range.start);
  EXPECT_EQ(wheels.selecting(1, 20), at(2022, 7, 12, 20, 15));
  // A date outside the range shows as its nearest end.
  EXPECT_EQ(
      DatePickerWheels(at(2022, 7, 13), DatePickerComponents::hourAndMinute(), utcCalendar(), range)
          .date(),
      range.end());
}

TEST(DatePickerWheels, TheYearWheelEndsWhereADateKeepsItsMilliseconds) {
  // Without a range the years go a hundred either way from the date, but
  // never past what a date with milliseconds can be written as.
  const DateInterval pickable = UIDatePicker::pickableDates();
  // Starting 400 days before the last pickable date puts the end of the years well within the
  // hundred that would otherwise follow.
  const DatePickerWheels wheels(pickable.end() - 400 * 86400.0, DatePickerComponents::date(),
                                utcCalendar());
  const auto& years = wheels.wheels()[2];
  const std::int64_t lastYear = utcCalendar().component(Calendar::Component::year, pickable.end());
  EXPECT_EQ(years.titles.back(), std::to_string(lastYear));
  // The rows are the hundred years before the selected one, that year itself, and those left up to
  // the last. With the selected year two before the last, that makes 101 + 2 = 103.
  EXPECT_EQ(years.titles.size(),
            101u + static_cast<std::size_t>(lastYear) - std::stoul(years.titles[years.selected]));
  EXPECT_LE(wheels.selecting(2, years.titles.size() - 1), pickable.end());
  EXPECT_EQ(
      DatePickerWheels(pickable.end() + 86400, DatePickerComponents::date(), utcCalendar()).date(),
      pickable.end());
}

class Task : public ObservableObject {
 public:
  Published<Date> start{this, at(2022, 7, 12, 13, 15)};
};

class StartPicker : public View {
 public:
  explicit StartPicker(std::shared_ptr<Task> task) : task_(this, std::move(task)) {}
  AnyView body() const override {
    return DatePicker(Text("Start"), task_.binding(&Task::start),
                      DatePickerComponents::hourAndMinute(), std::nullopt, 5, utcCalendar());
  }

 private:
  ObservedObject<Task> task_;
};

TEST(DatePickerWheels, TappingARowAboveOrBelowTheBandTurnsTheWheel) {
  auto task = std::make_shared<Task>();
  HostedScreen screen{StartPicker(task)};
  // The minutes go in steps of five, so "14" can only be a row of the hours wheel.
  screen.tap(screen.text("14"));
  EXPECT_EQ(task->start.get(), at(2022, 7, 12, 14, 15));
  screen.tap(screen.text("10"));
  EXPECT_EQ(task->start.get(), at(2022, 7, 12, 14, 10));
  // A drag of two rows up turns the minutes two steps on.
  const CGRect minutes = screen.frameOfText("10");
  // The 64 points upwards cover two rows of 32 each, which takes the minutes from 10 to 20 and
  // leaves the hour alone.
  UITesting::drag(*screen.window, {minutes.midX(), minutes.midY()},
                  {minutes.midX(), minutes.midY() - 64});
  screen.settle();
  EXPECT_EQ(task->start.get(), at(2022, 7, 12, 14, 20));
}

}  // namespace
