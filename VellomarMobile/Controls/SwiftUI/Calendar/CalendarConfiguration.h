#pragma once

#include <memory>

#include "Platform/DeclarativeUI/Color.h"
#include "Platform/Reactive/Published.h"

// The colours and switches the calendar views draw with, so that one set of
// views serves the task list's calendar card (`task()`) and the selector
// sheet's date picker (`selector()`). A host makes one from a preset and
// puts it into the environment at the root of its calendar
// (`environmentObject`); every calendar view below reads that one object.
class CalendarConfiguration : public ObservableObject {
 public:
  CalendarConfiguration(Color dayNameColor, bool highlightToday, Color todayHighlightColor,
                        Color textColor, Color selectedDayColor, Color selectedTextColor,
                        Color dayHasEventsColor, bool hasResetOption);

  // The weekday names over the day grid.
  Published<Color> dayNameColor;
  // Today's circle is drawn (in `todayHighlightColor`) unless it is selected.
  Published<bool> highlightToday;
  Published<Color> todayHighlightColor;
  // The title, the day numbers and the month names.
  Published<Color> textColor;
  // The selected day's circle and the selected month's pill, and their text.
  Published<Color> selectedDayColor;
  Published<Color> selectedTextColor;
  // The dot under a day with events.
  Published<Color> dayHasEventsColor;
  // The reset row ("Today") ends the calendar.
  Published<bool> hasResetOption;

  // A new instance each call: the task list's calendar card, white on the
  // brand colour, with the reset row.
  static std::shared_ptr<CalendarConfiguration> task();
  // A new instance each call: the selector sheet's calendar, on the sheet's
  // background, without today's circle colour, event dots or reset row.
  static std::shared_ptr<CalendarConfiguration> selector();
};
