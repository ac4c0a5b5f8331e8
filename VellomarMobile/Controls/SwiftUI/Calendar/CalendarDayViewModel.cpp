/*
 * Works out the flags of day and month cells by comparing dates in the cell's own calendar.
 * Nothing is cached, so changing a cell's `selectedDate` is enough to move the selection.
 */
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarDayViewModel.h"

#include <utility>

#include "VellomarMobile/Foundation/DateHelpers.h"

CalendarDayViewModel::CalendarDayViewModel(Date date, Date today, Date selectedDate,
                                           std::int64_t displayedMonth, bool hasEvents,
                                           Calendar calendar)
    : date(date),
      today(today),
      selectedDate(selectedDate),
      displayedMonth(displayedMonth),
      hasEvents(hasEvents),
      calendar(std::move(calendar)) {}

// In a January grid (`displayedMonth` 1), the filler cell for 31 December gives 12 and so counts
// as outside.
bool CalendarDayViewModel::isDisplayedMonth() const {
  return month(date, calendar) == displayedMonth;
}

// Both dates are cut to the start of their day, so 09:00 and 17:30 on one day match.
bool CalendarDayViewModel::isSelected() const {
  return dayStart(date, calendar) == dayStart(selectedDate, calendar);
}

bool CalendarDayViewModel::isToday() const {
  return dayStart(date, calendar) == dayStart(today, calendar);
}

CalendarMonthViewModel::CalendarMonthViewModel(Date date, Date displayedMonthDate,
                                               Date selectedDate, Calendar calendar)
    : date(date),
      displayedMonthDate(displayedMonthDate),
      selectedDate(selectedDate),
      calendar(std::move(calendar)) {}

// The year is compared too, or May 2023 would show as selected for a date in May 2024.
bool CalendarMonthViewModel::isSelected() const {
  if (year(date, calendar) != year(selectedDate, calendar)) return false;
  return month(date, calendar) == month(selectedDate, calendar);
}
