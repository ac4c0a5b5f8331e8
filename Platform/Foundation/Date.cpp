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

}  // namespace

void DateClock::setFixedNow(std::optional<Date> instant) {
  fixedNow() = instant ? instant->timeIntervalSinceReferenceDate : std::nan("");
}

Date Date::now() {
  if (double fixed = fixedNow(); !std::isnan(fixed)) return Date(fixed);
  auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return fromTimeIntervalSince1970(std::chrono::duration<double>(sinceEpoch).count());
}

Date Date::fromTimeIntervalSinceNow(TimeInterval seconds) {
  return now() + seconds;
}

TimeInterval Date::timeIntervalSinceNow() const {
  return timeIntervalSince(now());
}
