#pragma once

#include <cstdint>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/Date.h"

// One square of the calendar's month grid: a day of the displayed month, or
// one of the neighbouring months' days that fill its first and last weeks.
// A plain value: the calendar view model builds the cells of a grid, sets
// their event marks and gets a tapped cell back. The flags are worked out
// from the cell's dates on every read, in the cell's own calendar (and its
// time zone); only the event mark is stored.
struct CalendarDayViewModel {
  CalendarDayViewModel(Date date, Date today, Date selectedDate, std::int64_t displayedMonth,
                       bool hasEvents, Calendar calendar);

  // Any moment of the day the cell stands for.
  Date date;
  // The moment that counts as today.
  Date today;
  Date selectedDate;
  // The month number (1 to 12) of the month the grid displays.
  std::int64_t displayedMonth;
  bool hasEvents;
  Calendar calendar;

  // The day's month is the displayed month (whatever its year).
  bool isDisplayedMonth() const;
  // The day is the selected date's day.
  bool isSelected() const;
  // The day is today's day.
  bool isToday() const;
};

// One square of the calendar's year view: a month of the displayed year.
// A plain value, like the day cell; selected when the selected date falls
// in the cell's month of the cell's year.
struct CalendarMonthViewModel {
  CalendarMonthViewModel(Date date, Date displayedMonthDate, Date selectedDate, Calendar calendar);

  // A moment within the month the cell stands for.
  Date date;
  // A date within the displayed month; no flag reads it.
  Date displayedMonthDate;
  Date selectedDate;
  Calendar calendar;

  bool isSelected() const;
};
