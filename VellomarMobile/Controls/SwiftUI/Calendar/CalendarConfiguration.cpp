/*
 * Fills the calendar's observable settings from plain values and offers two presets that differ in
 * their colours and in the reset row. Both presets go through the one constructor, so a new
 * setting has to be added to each.
 */
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarConfiguration.h"

#include "VellomarMobile/Configuration/DeclarativeColors.h"

// Inside the parentheses each name means the parameter, not the member being built. Every field
// also receives `this`, the object it belongs to.
CalendarConfiguration::CalendarConfiguration(Color dayNameColor, bool highlightToday,
                                             Color todayHighlightColor, Color textColor,
                                             Color selectedDayColor, Color selectedTextColor,
                                             Color dayHasEventsColor, bool hasResetOption)
    : dayNameColor(this, dayNameColor),
      highlightToday(this, highlightToday),
      todayHighlightColor(this, todayHighlightColor),
      textColor(this, textColor),
      selectedDayColor(this, selectedDayColor),
      selectedTextColor(this, selectedTextColor),
      dayHasEventsColor(this, dayHasEventsColor),
      hasResetOption(this, hasResetOption) {}

std::shared_ptr<CalendarConfiguration> CalendarConfiguration::task() {
  using namespace DeclarativeColors;
  return std::make_shared<CalendarConfiguration>(taskDayName(), true, taskTodayHighlight(),
                                                 taskText(), taskSelectedDay(), taskSelectedText(),
                                                 taskDayHasEvents(), true);
}

// The arguments go by position, and the six colours share one type, so a swapped pair would still
// compile. The two flags are today's highlight, on in both presets, and the reset row, off here.
std::shared_ptr<CalendarConfiguration> CalendarConfiguration::selector() {
  using namespace DeclarativeColors;
  return std::make_shared<CalendarConfiguration>(
      selectorDayName(), true, selectorTodayHighlight(), selectorText(), selectorSelectedDay(),
      selectorSelectedText(), selectorDayHasEvents(), false);
}
