#pragma once

#include <memory>
#include <optional>

#include "Platform/Foundation/Date.h"

class CalendarViewModel;

// What a calendar view model is made for: picking one date in the selector
// sheet, or showing the days with events above the task list.
enum class CalendarViewMode { selector, event };

// The part of the view-model builder that makes calendars. The selector
// controller asks its delegate (the composition root) for the calendar of
// the date selector through it.
class CalendarViewModelBuilder {
 public:
  virtual ~CalendarViewModelBuilder() = default;

  // A new calendar in the mode, opening on the month grid at the date, or
  // at today when none is given.
  virtual std::shared_ptr<CalendarViewModel> createCalendarViewModel(
      CalendarViewMode mode, std::optional<Date> initialDate) = 0;

  std::shared_ptr<CalendarViewModel> createCalendarViewModel(CalendarViewMode mode) {
    return createCalendarViewModel(mode, std::nullopt);
  }
};
