#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

// Time on the dispatch queues' clock (monotonic, nanoseconds since an
// arbitrary origin) and the distances between two such times. A scheduler's
// clock may be virtual (TestScheduler): it uses the same two types.

using TimeInterval = double;  // seconds

struct SchedulerStride {
  std::int64_t magnitude = 0;  // nanoseconds

  constexpr SchedulerStride() = default;
  // Seconds, so that `debounce(0.5, scheduler)` reads like the platform.
  constexpr SchedulerStride(double seconds)  // NOLINT(google-explicit-constructor)
      : magnitude(static_cast<std::int64_t>(seconds * 1e9 + (seconds < 0 ? -0.5 : 0.5))) {}
  template <class Rep, class Period>
  constexpr SchedulerStride(std::chrono::duration<Rep, Period> d)  // NOLINT
      : magnitude(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count()) {}

  static constexpr SchedulerStride seconds(double s) { return SchedulerStride(s); }
  static constexpr SchedulerStride milliseconds(std::int64_t ms) {
    return fromNanoseconds(ms * 1'000'000);
  }
  static constexpr SchedulerStride microseconds(std::int64_t us) {
    return fromNanoseconds(us * 1'000);
  }
  static constexpr SchedulerStride nanoseconds(std::int64_t ns) { return fromNanoseconds(ns); }
  static constexpr SchedulerStride fromNanoseconds(std::int64_t ns) {
    SchedulerStride s;
    s.magnitude = ns;
    return s;
  }

  constexpr TimeInterval timeInterval() const { return static_cast<double>(magnitude) / 1e9; }
  constexpr std::chrono::nanoseconds duration() const {
    return std::chrono::nanoseconds(magnitude);
  }

  constexpr SchedulerStride operator+(SchedulerStride o) const {
    return fromNanoseconds(magnitude + o.magnitude);
  }
  constexpr SchedulerStride operator-(SchedulerStride o) const {
    return fromNanoseconds(magnitude - o.magnitude);
  }
  constexpr SchedulerStride operator*(std::int64_t k) const {
    return fromNanoseconds(magnitude * k);
  }
  constexpr auto operator<=>(const SchedulerStride&) const = default;
};

// A point in time on a dispatch queue's clock (the platform's DispatchTime);
// also the time type of every scheduler (`SchedulerTime`).
struct DispatchTime {
  std::int64_t uptimeNanoseconds = 0;

  // The current monotonic time (std::chrono::steady_clock).
  static DispatchTime now();
  static constexpr DispatchTime fromNanoseconds(std::int64_t ns) { return DispatchTime{ns}; }
  static constexpr DispatchTime distantFuture() { return DispatchTime{INT64_MAX / 2}; }

  constexpr DispatchTime advanced(SchedulerStride by) const {
    return DispatchTime{uptimeNanoseconds + by.magnitude};
  }
  constexpr SchedulerStride distance(DispatchTime to) const {
    return SchedulerStride::fromNanoseconds(to.uptimeNanoseconds - uptimeNanoseconds);
  }
  constexpr DispatchTime operator+(SchedulerStride s) const { return advanced(s); }
  constexpr DispatchTime operator-(SchedulerStride s) const {
    return DispatchTime{uptimeNanoseconds - s.magnitude};
  }
  constexpr SchedulerStride operator-(DispatchTime o) const { return o.distance(*this); }
  constexpr auto operator<=>(const DispatchTime&) const = default;

  std::chrono::steady_clock::time_point steadyTimePoint() const;
};

using SchedulerTime = DispatchTime;
