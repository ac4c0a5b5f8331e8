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
  // Seconds beyond the longest stride either way give the longest (a
  // deadline that far off is as good as never); NaN gives none.
  constexpr SchedulerStride(double seconds)  // NOLINT(google-explicit-constructor)
      : magnitude(nanosecondsIn(seconds)) {}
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
  // The distance from the clock's origin to its distant future (about 146
  // years): a time on the clock this much either way of another stays on it.
  static constexpr SchedulerStride longest() { return fromNanoseconds(kLongest); }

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

 private:
  static constexpr std::int64_t kLongest = INT64_MAX / 2;
  static constexpr std::int64_t nanosecondsIn(double seconds) {
    const double nanoseconds = seconds * 1e9;
    if (nanoseconds != nanoseconds) return 0;
    // 2^62, the first double past kLongest: anything short of it converts.
    constexpr double beyond = static_cast<double>(kLongest);
    if (nanoseconds >= beyond) return kLongest;
    if (nanoseconds <= -beyond) return -kLongest;
    return static_cast<std::int64_t>(nanoseconds + (seconds < 0 ? -0.5 : 0.5));
  }
};

// A point in time on a dispatch queue's clock (the platform's DispatchTime);
// also the time type of every scheduler (`SchedulerTime`).
struct DispatchTime {
  std::int64_t uptimeNanoseconds = 0;

  // The current monotonic time (std::chrono::steady_clock).
  static DispatchTime now();
  static constexpr DispatchTime fromNanoseconds(std::int64_t ns) { return DispatchTime{ns}; }
  static constexpr DispatchTime distantFuture() {
    return DispatchTime{SchedulerStride::longest().magnitude};
  }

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
