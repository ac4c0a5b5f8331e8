/*
 * Bridges a delayed publisher to a coroutine: the value's arrival on the scheduler resumes the
 * suspended caller.
 */
#include "VellomarMobile/Foundation/QueuedDelay.h"

#include "Platform/Async/Continuation.h"
#include "Platform/Reactive/PublisherTiming.h"

Task<void> QueuedDelay::sleep(double seconds) {
  std::function<void(CheckedContinuation<void, Error>)> body =
      [this, seconds](CheckedContinuation<void, Error> c) {
        auto subscription =
            Just(1)
                .delay(SchedulerStride(seconds), queue)
                .sink(
                    [c](const Subscribers::Completion<Never>& completion) {
                      if (completion.isFailure())
                        c.resume(Error());  // cannot happen: the publisher never fails
                    },
                    [c](const int&) { c.resume(); });
        // Dropping a subscription cancels it and would leave the caller suspended, so the set
        // keeps it. The lock covers overlapping sleeps on one delay.
        std::lock_guard lock(mutex_);
        subscription.store(cancellables_);
      };
  co_await withCheckedThrowingContinuation<void>("sleep(seconds:)", std::move(body));
}

Task<void> taskSleep(double seconds, AnySchedulerOf<DispatchQueue> queue) {
  // Held in this coroutine's frame, so the delay outlives the wait.
  auto delay = std::make_shared<QueuedDelay>(std::move(queue));
  co_await delay->sleep(seconds);
}
