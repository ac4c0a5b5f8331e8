#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/Date.h"

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class TimeZone;
U_NAMESPACE_END

// A time zone named by its tz-database identifier ("Europe/Berlin",
// "Australia/Sydney", "GMT"). A value type; copies share the zone rules.
class TimeZone {
 public:
  // The device's zone (TZ or /etc/localtime, read once per process); GMT
  // when the device names none that the zone database knows.
  static TimeZone current();
  static TimeZone gmt();
  // None for an identifier that the zone database does not know.
  static std::optional<TimeZone> fromIdentifier(std::string_view identifier);
  // A fixed offset from GMT; none beyond ±18 hours.
  static std::optional<TimeZone> fromSecondsFromGMT(int seconds);
  static std::vector<std::string> knownTimeZoneIdentifiers();

  const std::string& identifier() const { return identifier_; }
  int secondsFromGMT(Date date = Date::now()) const;
  bool isDaylightSavingTime(Date date = Date::now()) const;
  TimeInterval daylightSavingTimeOffset(Date date = Date::now()) const;
  // The first change of offset after `date`, if the zone has one.
  std::optional<Date> nextDaylightSavingTimeTransition(Date after) const;
  // The short name at that date ("CEST", "GMT+10"), in English.
  std::string abbreviation(Date date = Date::now()) const;

  friend bool operator==(const TimeZone& a, const TimeZone& b) {
    return a.identifier_ == b.identifier_;
  }

  // The zone rules, for the other Foundation types.
  const icu::TimeZone& icuZone() const { return *zone_; }

 private:
  TimeZone(std::string identifier, std::shared_ptr<const icu::TimeZone> zone);

  std::string identifier_;
  std::shared_ptr<const icu::TimeZone> zone_;
};
