/*
 * Checks the day and month cells as plain values, with no calendar view model behind them. Each
 * test builds dates in a calendar with an explicit time zone, makes a cell from them and reads its
 * flags. A day cell compares whole days in the calendar it was given, and matches the displayed
 * month by number alone. A month cell is selected by month and year together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/TimeZone.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarDayViewModel.h"
#include "VellomarMobile/Foundation/DateHelpers.h"

namespace {

// The explicit zone keeps the results independent of the machine's own. `zone` must be an
// identifier the platform knows, because the lookup result is dereferenced straight away.
Calendar calendarIn(const char* zone) {
  Calendar calendar(Calendar::Identifier::gregorian);
  calendar.setTimeZone(*TimeZone::fromIdentifier(zone));
  return calendar;
}

Date at(const Calendar& calendar, int year, int month, int day, int hour = 0, int minute = 0) {
  return *dateFromValues(calendar, year, month, day, hour, minute);
}

TEST(CalendarDayViewModelTest, ComparesWholeDaysInItsOwnCalendar) {
  const Calendar sydney = calendarIn("Australia/Sydney");
  const Date morning = at(sydney, 2022, 4, 5, 0, 0);
  const Date evening = at(sydney, 2022, 4, 5, 23, 59);
  const Date tomorrow = at(sydney, 2022, 4, 6);
  struct Case {
    const char* name;
    Date today, selected;
    bool isToday, isSelected;
  };
  // The cell's own day is `morning` in each case; the two dates listed are today and the
  // selection. 23:59 still counts as the same day, 0:00 of 6 April does not.
  const std::vector<Case> cases{
      {"the same moment", morning, morning, true, true},
      {"later the same day", evening, evening, true, true},
      {"the next day", tomorrow, tomorrow, false, false},
      {"today only", evening, tomorrow, true, false},
      {"selected only", tomorrow, evening, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CalendarDayViewModel cell(morning, c.today, c.selected, 4, false, sydney);
    EXPECT_EQ(cell.isToday(), c.isToday);
    EXPECT_EQ(cell.isSelected(), c.isSelected);
  }

  // 23:00 in Sydney and 01:00 the next day there are two days in Sydney
  // but one in London (13:00 and 15:00 UTC).
  const Date late = at(sydney, 2022, 4, 5, 23);
  const Date early = at(sydney, 2022, 4, 6, 1);
  EXPECT_FALSE(CalendarDayViewModel(late, late, early, 4, false, sydney).isSelected());
  EXPECT_TRUE(
      CalendarDayViewModel(late, late, early, 4, false, calendarIn("Europe/London")).isSelected());
}

TEST(CalendarDayViewModelTest, TheDisplayedMonthIgnoresTheYearAndTheMarkIsKeptAsGiven) {
  const Calendar calendar = calendarIn("Europe/Berlin");
  const Date day = at(calendar, 2022, 4, 30);
  EXPECT_TRUE(CalendarDayViewModel(day, day, day, 4, false, calendar).isDisplayedMonth());
  EXPECT_FALSE(CalendarDayViewModel(day, day, day, 5, false, calendar).isDisplayedMonth());
  EXPECT_TRUE(CalendarDayViewModel(at(calendar, 2019, 4, 2), day, day, 4, false, calendar)
                  .isDisplayedMonth());
  // A month number outside 1 to 12 is accepted and simply does not match April.
  EXPECT_FALSE(CalendarDayViewModel(day, day, day, 13, false, calendar).isDisplayedMonth());
  EXPECT_FALSE(CalendarDayViewModel(day, day, day, -1, false, calendar).isDisplayedMonth());

  CalendarDayViewModel cell(day, day, day, 4, true, calendar);
  EXPECT_TRUE(cell.hasEvents);
  cell.hasEvents = false;
  EXPECT_FALSE(cell.hasEvents);
  EXPECT_TRUE(cell.isSelected());
}

TEST(CalendarMonthViewModelTest, IsSelectedInTheSameMonthOfTheSameYear) {
  const Calendar calendar = calendarIn("America/New_York");
  const Date april = at(calendar, 2022, 4, 1);
  CalendarMonthViewModel cell(april, april, april, calendar);
  EXPECT_TRUE(cell.isSelected());
  // The last minute of 30 April still lies in the cell's month; 0:00 on 1 May and a day in April
  // 2021 do not.
  cell.selectedDate = at(calendar, 2022, 4, 30, 23, 59);
  EXPECT_TRUE(cell.isSelected());
  cell.selectedDate = at(calendar, 2022, 5, 1);
  EXPECT_FALSE(cell.isSelected());
  cell.selectedDate = at(calendar, 2021, 4, 10);
  EXPECT_FALSE(cell.isSelected());
  cell.selectedDate = april;
  // The displayed month plays no part in the selection: the cell's date and `selectedDate` are
  // both in April 2022 again, so it stays selected.
  cell.displayedMonthDate = at(calendar, 2023, 9, 1);
  EXPECT_TRUE(cell.isSelected());
}

}  // namespace
