#pragma once

#include <string>

// The sample `vellomar-samples --sample calendar` shows in place of the app: the
// task list's calendar card (in event mode) on a screen of the app's root
// view controller, with buttons below it that open the date selector (for
// the selected day and for no date) and the start and end time wheels
// through the app's selector presenter, on a design-time composition root
// whose clock stands at 10:00 on 5 April 2022 in a Monday-first locale. It
// stays out of the app's own flow.
//
// What happens is told on standard output, one line each after
// "calendar-test: ": "at X Y TEXT" (where a text of the window is drawn,
// whole window points) followed by "settled" once the window's texts have
// stood still for three polls a tenth of a second apart and differ from the
// last told; "selected YYYY-MM-DD" (a new selected day of the card);
// "shown TITLE" and "hidden" (the selector sheet); "chose CHOICE" (a choice
// the presenter published: "date YYYY-MM-DD", "date none", "startTime
// HH:MM" or "endTime HH:MM").
namespace CalendarSample {

// Registers the sample's application and scene delegates and answers the
// application delegate's class name.
std::string registerClasses();

}  // namespace CalendarSample
