#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/DispatchTime.h"
#include "Platform/Reactive/Cancellable.h"

// Schedulers: where and when a publisher's work and deliveries happen.
//
// `AnyScheduler` (also spelled `AnySchedulerOf<DispatchQueue>`) is the
// type-erased scheduler over dispatch-queue time: a cheap copyable handle. It
// is made from a DispatchQueue (implicitly), from ImmediateScheduler, or from a
// TestScheduler on a virtual clock. Copies share the scheduler (and keep its
// queue alive).

// The dispatch queue's scheduler options (none are used).
struct SchedulerOptions {};

class Scheduler {
 public:
  virtual ~Scheduler() = default;
  virtual SchedulerTime now() const = 0;
  virtual SchedulerStride minimumTolerance() const = 0;
  // Runs the action as soon as possible: for a dispatch queue, later on that
  // queue (never inline); for the immediate scheduler, inline.
  virtual void schedule(std::function<void()> action) = 0;
  // Whether `schedule(action)` called now, on this thread, would run the
  // action inline before returning: a caller that finds so may run its work
  // itself and spare wrapping it in an action.
  virtual bool runsAtOnce() const { return false; }
  // Runs the action at (or after) `date`.
  virtual void schedule(SchedulerTime date, SchedulerStride tolerance,
                        std::function<void()> action) = 0;
  // Runs the action at `date` and then every `interval` until cancelled.
  virtual AnyCancellable schedule(SchedulerTime date, SchedulerStride interval,
                                  SchedulerStride tolerance, std::function<void()> action) = 0;
  virtual std::string description() const = 0;
};

class AnyScheduler {
 public:
  explicit AnyScheduler(std::shared_ptr<Scheduler> scheduler);
  // A scheduler over a dispatch queue (its main queue runs on the main thread).
  AnyScheduler(const DispatchQueue& queue);  // NOLINT(google-explicit-constructor)

  static AnyScheduler immediate();
  static AnyScheduler main() { return AnyScheduler(DispatchQueue::main()); }

  SchedulerTime now() const { return impl_->now(); }
  SchedulerStride minimumTolerance() const { return impl_->minimumTolerance(); }
  void schedule(std::function<void()> action) const { impl_->schedule(std::move(action)); }
  bool runsAtOnce() const { return impl_->runsAtOnce(); }
  void schedule(SchedulerTime after, std::function<void()> action) const {
    impl_->schedule(after, SchedulerStride(), std::move(action));
  }
  void schedule(SchedulerTime after, SchedulerStride tolerance,
                std::function<void()> action) const {
    impl_->schedule(after, tolerance, std::move(action));
  }
  [[nodiscard]] AnyCancellable schedule(SchedulerTime after, SchedulerStride interval,
                                        SchedulerStride tolerance,
                                        std::function<void()> action) const {
    return impl_->schedule(after, interval, tolerance, std::move(action));
  }
  std::string description() const { return impl_->description(); }

  // The dispatch queue behind a queue scheduler, if it is one.
  const DispatchQueue* queue() const;
  const std::shared_ptr<Scheduler>& base() const { return impl_; }
  bool operator==(const AnyScheduler& o) const { return impl_ == o.impl_; }

 private:
  std::shared_ptr<Scheduler> impl_;
};

template <class>
using AnySchedulerOf = AnyScheduler;

// Erases a queue to a scheduler (the platform's `eraseToAnyScheduler()`).
inline AnyScheduler eraseToAnyScheduler(const DispatchQueue& queue) {
  return AnyScheduler(queue);
}

// Runs every action inline at once, ignoring dates.
struct ImmediateScheduler {
  static AnyScheduler shared() { return AnyScheduler::immediate(); }
};

// Runs work on the main queue as soon as it can: at once when scheduled on
// the main thread while none of its own earlier work still waits, else on a
// later turn of the main queue, in the order scheduled from any thread.
// Dated work goes to the main queue for its date. For work that must happen
// on the main thread whichever thread starts it, without a turn's delay when
// it already runs there.
struct UIScheduler {
  static AnyScheduler shared();
};

// A scheduler on a virtual clock. Nothing runs until the test advances the
// clock: `advance(by)` runs, in date order (ties in scheduling order), every
// action due up to the new time, including actions that those actions
// schedule within the window; `run()` runs until nothing is scheduled
// (it gives up after 100,000 actions, so repeating ones cannot loop it
// forever). Actions run on the thread that advances the clock; scheduling
// from other threads is safe. Copies share the clock.
class TestScheduler {
 public:
  explicit TestScheduler(SchedulerTime start = SchedulerTime::fromNanoseconds(0));

  SchedulerTime now() const;
  void advance(SchedulerStride by = SchedulerStride());
  void advance(SchedulerTime to);
  void run();
  std::size_t scheduledCount() const;

  AnyScheduler eraseToAnyScheduler() const;
  operator AnyScheduler() const { return eraseToAnyScheduler(); }  // NOLINT

 private:
  class Impl;
  std::shared_ptr<Impl> impl_;
};
