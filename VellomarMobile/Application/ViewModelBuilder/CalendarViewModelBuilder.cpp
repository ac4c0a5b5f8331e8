#include "VellomarMobile/Application/StateController.h"

// The calendar view models come with the calendar screens; until then the
// date selector carries no calendar.
std::shared_ptr<CalendarViewModel> StateController::createCalendarViewModel(CalendarViewMode,
                                                                            std::optional<Date>) {
  return nullptr;
}
