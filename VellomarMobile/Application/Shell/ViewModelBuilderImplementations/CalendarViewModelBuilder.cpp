/*
 * Builds a calendar in days mode on the given date; the date controller is asked for today's date
 * only when no date is passed in.
 */
#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarViewModel.h"

std::shared_ptr<CalendarViewModel> StateController::createCalendarViewModel(
    CalendarViewMode mode, std::optional<Date> initialDate) {
  // A calendar always starts with a selected date.
  const Date date = initialDate ? *initialDate : dateController()->today();
  return makeViewModel<CalendarViewModel>(shared_from_this(), mode, CalendarMode::days, date);
}
