#pragma once

#include <memory>
#include <mutex>

#include "Platform/Async/Task.h"
#include "Platform/Reactive/Scheduler.h"
#include "VellomarMobile/Foundation/NamedQueues.h"

// Waiting a number of seconds measured by a scheduler's clock, so that
// whatever drives the scheduler (a virtual clock in tests) drives the wait.
// The wait ignores cancellation of the calling task and never throws in
// practice (its publisher cannot fail).
class QueuedDelay {
 public:
  explicit QueuedDelay(AnySchedulerOf<DispatchQueue> queue) : queue(std::move(queue)) {}

  // Suspends the caller until `seconds` have passed on `queue`; resumes it
  // once, on the caller's executor. Keep the delay alive while waiting.
  Task<void> sleep(double seconds);

  const AnySchedulerOf<DispatchQueue> queue;

 private:
  std::mutex mutex_;
  CancellableSet cancellables_;
};

// The platform task's `sleep(seconds:queue:)`: a fresh QueuedDelay per call,
// on the main-queue scheduler by default.
Task<void> taskSleep(double seconds,
                     AnySchedulerOf<DispatchQueue> queue = NamedQueues::viewModelQueue());
