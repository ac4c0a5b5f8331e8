#pragma once

#include <cstdint>
#include <optional>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/TimeZone.h"

// A record of optional calendar fields, with the calendar (and time zone)
// they belong to. A plain value: build it with designated initialisers,
// `DateComponents{.calendar = calendar, .day = 3}`.
struct DateComponents {
  std::optional<Calendar> calendar{};
  std::optional<TimeZone> timeZone{};
  std::optional<std::int64_t> era{};
  std::optional<std::int64_t> year{};
  std::optional<std::int64_t> month{};
  std::optional<std::int64_t> day{};
  std::optional<std::int64_t> hour{};
  std::optional<std::int64_t> minute{};
  std::optional<std::int64_t> second{};
  std::optional<std::int64_t> nanosecond{};
  std::optional<std::int64_t> weekday{};
  std::optional<std::int64_t> weekdayOrdinal{};
  std::optional<std::int64_t> quarter{};
  std::optional<std::int64_t> weekOfMonth{};
  std::optional<std::int64_t> weekOfYear{};
  std::optional<std::int64_t> yearForWeekOfYear{};

  // The date that the components' own calendar computes for them; none
  // without a calendar or when the fields make no date.
  std::optional<Date> date() const;
  // The field of that component (none for calendar and timeZone).
  std::optional<std::int64_t> value(Calendar::Component component) const;
  void setValue(std::optional<std::int64_t> value, Calendar::Component component);

  friend bool operator==(const DateComponents&, const DateComponents&) = default;
};
