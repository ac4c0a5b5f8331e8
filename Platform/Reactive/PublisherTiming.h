/*
 * Rebuilds the upstream as a new publisher whose subscription, values or completion pass through
 * the given scheduler. The operators that hold values back create their state per subscriber, and
 * the upstream handlers share it with the scheduled actions under a mutex. That mutex is released
 * before anything is scheduled, because a scheduler may run an action inside the schedule call,
 * and the action takes the same lock. Completions travel through the scheduler too, so they queue
 * behind values already handed over.
 */
#pragma once

// AnyPublisher's timing and thread operators: subscribe(on:), debounce,
// delay, throttle (declared by Publisher.h, defined here; receive(on:) is
// defined with the basics, as bindings deliver through it).

#include "Platform/Reactive/Publisher.h"
#include "Platform/Reactive/detail/OperatorMachinery.h"

// Only the subscribe call moves to the scheduler; values then arrive wherever the upstream sends
// them. The queued action owns copies of both ends, so the publisher object this was called on may
// go away first.
template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::subscribe(const AnyScheduler& on) const {
  AnyPublisher upstream = *this;
  return AnyPublisher([upstream, on](const SubscriberPtr<O, F>& downstream) {
    on.schedule([upstream, downstream] { upstream.subscribe(downstream); });
  });
}

// Every value restarts the wait, and only a value followed by a quiet dueTime is sent. With a
// dueTime of 100 ms, A at 0 and B at 50, the timer at 100 finds generation 2 instead of its own 1
// and returns; the timer at 150 matches and sends B.
template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::debounce(SchedulerStride dueTime,
                                                const AnyScheduler& scheduler) const {
  using namespace platform_detail;
  return makeOperator<O, F>(
      *this, DemandPolicy::unlimited, [dueTime, scheduler](const auto& emitter, const auto&) {
        struct State {
          std::mutex mutex;
          std::uint64_t generation = 0;
          std::optional<O> pending;
        };
        auto state = platform_detail::share<State>();
        // Timers hold the emitter weakly so that a pending one does not keep a dropped
        // subscription alive.
        std::weak_ptr<Emitter<O, F>> weakEmitter = emitter;
        return InnerHandlers<O, F>{
            [state, weakEmitter, dueTime, scheduler](O v) {
              std::uint64_t generation;
              {
                std::lock_guard lock(state->mutex);
                generation = ++state->generation;
                state->pending = std::move(v);
              }
              // Timers are not cancelled when a newer value arrives; an outdated one still fires
              // and gives up at the generation check.
              scheduler.schedule(scheduler.now() + dueTime, [state, weakEmitter, generation] {
                std::optional<O> value;
                {
                  std::lock_guard lock(state->mutex);
                  if (state->generation != generation || !state->pending) return;
                  value = std::move(state->pending);
                  state->pending.reset();
                }
                if (auto emitter = weakEmitter.lock()) emitter->emit(std::move(*value));
              });
              return Subscribers::Demand::none();
            },
            [state, emitter, scheduler](Subscribers::Completion<F> c) {
              {
                std::lock_guard lock(state->mutex);
                // Raising the generation makes the outstanding timer a no-op, so a value still
                // waiting at completion is discarded, not sent early.
                ++state->generation;
                state->pending.reset();
              }
              scheduler.schedule(
                  [emitter, c = std::move(c)]() mutable { emitter->complete(std::move(c)); });
            }};
      });
}

// Values and completion are shifted by the same interval, failures included, so a completion keeps
// its place after the values before it. The spacing between values is kept as well.
template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::delay(SchedulerStride interval,
                                             const AnyScheduler& scheduler) const {
  using namespace platform_detail;
  return makeOperator<O, F>(
      *this, DemandPolicy::forward, [interval, scheduler](const auto& emitter, const auto&) {
        return InnerHandlers<O, F>{
            [emitter, interval, scheduler](O v) {
              scheduler.schedule(scheduler.now() + interval, [emitter, v = std::move(v)]() mutable {
                emitter->emit(std::move(v));
              });
              return Subscribers::Demand::none();
            },
            [emitter, interval, scheduler](Subscribers::Completion<F> c) {
              scheduler.schedule(scheduler.now() + interval, [emitter, c = std::move(c)]() mutable {
                emitter->complete(std::move(c));
              });
            }};
      });
}

// With an interval of 100 ms and A at 0, B at 30, C at 60: A goes out at once, and at 100 comes C
// if latest is true, else B. That opens a window to 200; if nothing arrives in it, a value at 250
// goes out at once again.
template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::throttle(SchedulerStride interval,
                                                const AnyScheduler& scheduler, bool latest) const {
  using namespace platform_detail;
  return makeOperator<O, F>(
      *this, DemandPolicy::unlimited,
      [interval, scheduler, latest](const auto& emitter, const auto&) {
        // The first value goes out at once and opens a window; values within the
        // window are held (the first or the latest) and sent when it closes,
        // which opens the next window.
        struct State {
          std::mutex mutex;
          bool windowOpen = false;
          std::optional<O> held;
        };
        auto state = platform_detail::share<State>();
        std::weak_ptr<Emitter<O, F>> weakEmitter = emitter;
        auto closeWindow = platform_detail::share<std::function<void()>>();
        // Held weakly: this closure sits in the scheduler's own queue.
        std::weak_ptr<Scheduler> weakScheduler = scheduler.base();
        *closeWindow = [state, weakEmitter, weakScheduler, interval,
                        weakClose = std::weak_ptr<std::function<void()>>(closeWindow)] {
          std::optional<O> value;
          {
            std::lock_guard lock(state->mutex);
            value = std::move(state->held);
            state->held.reset();
            // The window stays open only if a value was held, since sending that value starts a
            // new interval. An empty window ends the chain of timers until the next value arrives.
            state->windowOpen = value.has_value();
          }
          if (!value) return;
          if (auto emitter = weakEmitter.lock()) emitter->emit(std::move(*value));
          auto close = weakClose.lock();
          auto base = weakScheduler.lock();
          if (!close || !base) return;
          AnyScheduler scheduler(base);
          scheduler.schedule(scheduler.now() + interval, [close] { (*close)(); });
        };
        return InnerHandlers<O, F>{
            [state, weakEmitter, scheduler, interval, latest, closeWindow](O v) {
              bool sendNow = false;
              {
                std::lock_guard lock(state->mutex);
                if (!state->windowOpen) {
                  state->windowOpen = true;
                  sendNow = true;
                } else if (latest || !state->held) {
                  state->held = v;
                }
              }
              if (sendNow) {
                scheduler.schedule([weakEmitter, v = std::move(v)]() mutable {
                  if (auto emitter = weakEmitter.lock()) emitter->emit(std::move(v));
                });
                scheduler.schedule(scheduler.now() + interval, [closeWindow] { (*closeWindow)(); });
              }
              return Subscribers::Demand::none();
            },
            [emitter, state, scheduler](Subscribers::Completion<F> c) {
              std::optional<O> held;
              {
                std::lock_guard lock(state->mutex);
                // Taking the held value here leaves nothing for the window timer to send, so it
                // cannot go out twice. A normal finish sends it ahead of the completion without
                // waiting for the window; a failure drops it.
                held = std::move(state->held);
                state->held.reset();
              }
              scheduler.schedule([emitter, held = std::move(held), c = std::move(c)]() mutable {
                if (held && c.isFinished()) emitter->emit(std::move(*held));
                emitter->complete(std::move(c));
              });
            }};
      });
}
