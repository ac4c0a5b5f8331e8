#pragma once

#include <memory>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/Date.h"
#include "VellomarMobile/Models/Shared/ClosedRange.h"
#include "VellomarMobile/Models/Shared/SelectorMessage.h"

class CalendarViewModel;

// Design-time gallery of the selector sheet: one sample sheet of every kind
// but the document types, over fixed messages, with callbacks that report
// nowhere. Nothing in the app's own flows reads it; tests and the selector
// sample render it.
struct SelectorView_Previews {
  // The user's calendar when first asked.
  static const Calendar& calendar();
  // 12 July 2022, 13:15, in that calendar's time zone.
  static Date initialDate();
  // An hour later, 14:15.
  static Date appointmentDate();
  // From the initial date up to one second before the next day.
  static const ClosedRange<Date>& range();

  // The ten sample messages, in gallery order: card actions, call apps,
  // mail apps, reminder, priority, create-new, date (over the calendar view
  // model given), start time, end time and task filter.
  static std::vector<SelectorMessage> messages(
      std::shared_ptr<CalendarViewModel> calendarViewModel = nullptr);
  // A whole sheet for each sample message.
  static std::vector<AnyView> previews(
      std::shared_ptr<CalendarViewModel> calendarViewModel = nullptr);
};
