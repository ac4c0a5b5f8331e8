#pragma once

#include <compare>
#include <cstddef>
#include <functional>

// Seconds, as a double. (The dispatch layer declares the same alias.)
using TimeInterval = double;

// An instant: seconds since the reference date 2001-01-01 00:00:00 UTC, with
// no calendar and no time zone. A value type; `Date()` is the reference date
// itself, `Date::now()` reads the system clock.
struct Date {
  // Seconds between 1970-01-01 and the reference date.
  static constexpr TimeInterval timeIntervalBetween1970AndReferenceDate = 978307200.0;

  TimeInterval timeIntervalSinceReferenceDate = 0;

  constexpr Date() = default;
  constexpr explicit Date(TimeInterval sinceReferenceDate)
      : timeIntervalSinceReferenceDate(sinceReferenceDate) {}

  static Date now();
  static constexpr Date fromTimeIntervalSince1970(TimeInterval seconds) {
    return Date(seconds - timeIntervalBetween1970AndReferenceDate);
  }
  static Date fromTimeIntervalSinceNow(TimeInterval seconds);
  static constexpr Date fromTimeInterval(TimeInterval seconds, Date since) {
    return Date(since.timeIntervalSinceReferenceDate + seconds);
  }
  // Far before and after any date the app deals with (year 1 and year 4001).
  static constexpr Date distantPast() { return Date(-63114076800.0); }
  static constexpr Date distantFuture() { return Date(63113904000.0); }

  constexpr TimeInterval timeIntervalSince1970() const {
    return timeIntervalSinceReferenceDate + timeIntervalBetween1970AndReferenceDate;
  }
  constexpr TimeInterval timeIntervalSince(Date other) const {
    return timeIntervalSinceReferenceDate - other.timeIntervalSinceReferenceDate;
  }
  TimeInterval timeIntervalSinceNow() const;
  constexpr Date addingTimeInterval(TimeInterval seconds) const {
    return Date(timeIntervalSinceReferenceDate + seconds);
  }

  constexpr Date operator+(TimeInterval seconds) const { return addingTimeInterval(seconds); }
  constexpr Date operator-(TimeInterval seconds) const { return addingTimeInterval(-seconds); }
  constexpr Date& operator+=(TimeInterval seconds) { return *this = *this + seconds; }
  constexpr Date& operator-=(TimeInterval seconds) { return *this = *this - seconds; }
  constexpr TimeInterval operator-(Date other) const { return timeIntervalSince(other); }

  friend constexpr bool operator==(Date, Date) = default;
  friend constexpr auto operator<=>(Date, Date) = default;
};

template <>
struct std::hash<Date> {
  std::size_t operator()(Date date) const noexcept {
    return std::hash<double>()(date.timeIntervalSinceReferenceDate);
  }
};

// A span of time from a start date, as the calendar reports a day, week or
// month.
struct DateInterval {
  Date start;
  TimeInterval duration = 0;

  constexpr Date end() const { return start + duration; }
  constexpr bool contains(Date date) const { return start <= date && date <= end(); }

  friend constexpr bool operator==(const DateInterval&, const DateInterval&) = default;
};
