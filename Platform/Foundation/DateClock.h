#pragma once

#include <optional>

#include "Platform/Foundation/Date.h"

// The clock that `Date::now()` reads: the system clock, or a fixed instant
// for design-time screens and pictures that must show the same day whenever
// they are made (the samples program's VELLOMAR_SAMPLES_NOW).
namespace DateClock {

// Makes Date::now() answer `instant` until it is called with nullopt, when
// the system clock comes back.
void setFixedNow(std::optional<Date> instant);

}  // namespace DateClock
