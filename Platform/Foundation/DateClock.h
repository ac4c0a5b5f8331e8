#pragma once

#include <optional>

#include "Platform/Foundation/Date.h"

// The clock that `Date::now()` reads: the system clock, a fixed instant for
// design-time screens and pictures that must show the same day whenever they
// are made (the samples program's VELLOMAR_SAMPLES_NOW), or a clock that runs
// on from a given instant (the app's `--now`, for tests that need a known
// moment, such as a minute before midnight, that then passes as time does).
namespace DateClock {

// Makes Date::now() answer `instant` until it is called with nullopt, when
// the system clock comes back.
void setFixedNow(std::optional<Date> instant);

// Makes Date::now() answer `instant` at this moment and run on from it at the
// system clock's pace; a fixed instant, while one is set, still comes first.
void startAt(Date instant);

}  // namespace DateClock
