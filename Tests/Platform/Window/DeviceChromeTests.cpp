#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Platform/Foundation/DateClock.h"
#include "Platform/Foundation/TimeZone.h"
#include "Platform/Window/DeviceChrome.h"

namespace {

// The status area's time as the device's zone reads the instant.
std::string statusTimeAt(Date instant) {
  const auto local = static_cast<long long>(instant.timeIntervalSince1970()) +
                     TimeZone::current().secondsFromGMT(instant);
  const long long minuteOfDay = ((local % 86400 + 86400) % 86400) / 60;
  char text[8];
  std::snprintf(text, sizeof text, "%lld:%02lld", minuteOfDay / 60, minuteOfDay % 60);
  return text;
}

// The status area shows the app's clock, so a clock started elsewhere (the
// app's --now) shows there, and moves on at that clock's whole minutes.
TEST(DeviceChromeTest, TheStatusTimeReadsTheAppsClock) {
  struct Case {
    double since1970;
    TimeInterval toNextMinute;
  };
  const Case cases[] = {
      {1778847800.0, 40},            // 2026-05-15T12:23:20Z
      {1798588740.0 + 59.75, 0.25},  // 2026-12-29T23:59:59.75Z
      {1798588740.0, 60},            // on the minute
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.since1970);
    const Date instant = Date::fromTimeIntervalSince1970(c.since1970);
    DateClock::setFixedNow(instant);
    EXPECT_EQ(DeviceChrome::currentTime(), statusTimeAt(instant));
    EXPECT_DOUBLE_EQ(DeviceChrome::secondsToNextMinute(), c.toNextMinute);
    DateClock::setFixedNow(instant + c.toNextMinute);
    EXPECT_EQ(DeviceChrome::currentTime(), statusTimeAt(instant + 60));
  }
  DateClock::setFixedNow(std::nullopt);
}

}  // namespace
