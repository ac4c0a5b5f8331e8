#include "Platform/Foundation/Date.h"

#include <chrono>

Date Date::now() {
  auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return fromTimeIntervalSince1970(std::chrono::duration<double>(sinceEpoch).count());
}

Date Date::fromTimeIntervalSinceNow(TimeInterval seconds) {
  return now() + seconds;
}

TimeInterval Date::timeIntervalSinceNow() const {
  return timeIntervalSince(now());
}
