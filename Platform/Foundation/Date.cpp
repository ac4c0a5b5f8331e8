/*
 * Answers the current time from a fixed instant if one is set, otherwise from the system clock
 * plus a shift. Both settings are process-wide atomics, so the relative-time calls, which go
 * through now(), follow them too.
 */
#include "Platform/Foundation/Date.h"

#include <atomic>
#include <chrono>
#include <cmath>

#include "Platform/Foundation/DateClock.h"

namespace {

// The fixed instant's seconds since the reference date; NaN: none.
std::atomic<double>& fixedNow() {
  static std::atomic<double> instant{std::nan("")};
  return instant;
}

// Seconds added to the system clock (startAt).
std::atomic<double>& shift() {
  static std::atomic<double> seconds{0};
  return seconds;
}

double systemSince1970() {
  auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(sinceEpoch).count();
}

}  // namespace

void DateClock::startAt(Date instant) {
  // With the system at 1000 s and an instant of 1600 s the shift is 600, so ten seconds later
  // now() gives 1610.
  shift() = instant.timeIntervalSince1970() - systemSince1970();
}

void DateClock::setFixedNow(std::optional<Date> instant) {
  fixedNow() = instant ? instant->timeIntervalSinceReferenceDate : std::nan("");
}

Date Date::now() {
  if (double fixed = fixedNow(); !std::isnan(fixed)) return Date(fixed);
  return fromTimeIntervalSince1970(systemSince1970() + shift());
}

Date Date::fromTimeIntervalSinceNow(TimeInterval seconds) {
  return now() + seconds;
}

TimeInterval Date::timeIntervalSinceNow() const {
  return timeIntervalSince(now());
}
