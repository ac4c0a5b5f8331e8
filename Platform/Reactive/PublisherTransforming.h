/*
 * Each operator builds a publisher that attaches a pair of handlers, one for values and one for
 * completion, to the upstream when someone subscribes. Simple operators leave the wiring to
 * makeOperator and return from the value handler how much more they want. flatMap and
 * switchToLatest wire themselves, because they must track an outer publisher and its inner ones,
 * and they finish only when both sides are done. Their shared flags are changed under a mutex that
 * is released before calling the emitter or cancelling. State such as an accumulator or buffer
 * belongs to one subscription, so two subscribers do not affect each other.
 */
#pragma once

// AnyPublisher's transforming operators: mapping, flattening, prefixes and
// suffixes, and reducing, with the filtering ones of PublisherFiltering.h
// (declared by Publisher.h, defined here).

#include "Platform/Reactive/Publisher.h"
#include "Platform/Reactive/PublisherFiltering.h"
#include "Platform/Reactive/detail/OperatorMachinery.h"

// The handler owns a copy of transform and is mutable, so a function object with state starts from
// the captured state for each subscriber. Exceptions are not caught here; tryMap is the variant
// that turns them into a failure.
template <class O, class F>
template <class Fn, class U>
AnyPublisher<U, F> AnyPublisher<O, F>::map(Fn transform) const {
  using namespace platform_detail;
  return makeOperator<U, F>(
      *this, DemandPolicy::forward, [transform](const auto& emitter, const auto&) {
        return InnerHandlers<O, F>{
            [emitter, transform](O v) mutable {
              emitter->emit(transform(v));
              return Subscribers::Demand::none();
            },
            [emitter](Subscribers::Completion<F> c) { emitter->complete(std::move(c)); }};
      });
}

// The failure type becomes Error, whatever F was: exceptions from transform and upstream failures
// both end up as exception pointers.
template <class O, class F>
template <class Fn, class U>
AnyPublisher<U, Error> AnyPublisher<O, F>::tryMap(Fn transform) const {
  using namespace platform_detail;
  return makeOperator<U, Error>(
      *this, DemandPolicy::forward, [transform](const auto& emitter, const auto& slot) {
        return InnerHandlers<O, F>{[emitter, slot, transform](O v) mutable {
                                     // An optional lets the result outlive the try block without
                                     // requiring U to have a default constructor.
                                     std::optional<U> out;
                                     try {
                                       out.emplace(transform(v));
                                     } catch (...) {
                                       // The upstream is cancelled before the failure goes out, so
                                       // it is told to stop even if the downstream reacts to the
                                       // failure straight away.
                                       slot->cancel();
                                       emitter->complete(Subscribers::Completion<Error>::failure(
                                           std::current_exception()));
                                       return Subscribers::Demand::none();
                                     }
                                     // Emitting outside the try block matters: an exception thrown
                                     // by a subscriber further down must not be reported as a
                                     // failure of transform.
                                     emitter->emit(std::move(*out));
                                     return Subscribers::Demand::none();
                                   },
                                   [emitter](Subscribers::Completion<F> c) {
                                     emitter->complete(castCompletion<Error>(c));
                                   }};
      });
}

// Values pass through untouched; transform is used only on the completion path, to turn an F into
// an F2.
template <class O, class F>
template <class Fn, class F2>
AnyPublisher<O, F2> AnyPublisher<O, F>::mapError(Fn transform) const {
  using namespace platform_detail;
  return makeOperator<O, F2>(
      *this, DemandPolicy::forward, [transform](const auto& emitter, const auto&) {
        return InnerHandlers<O, F>{[emitter](O v) {
                                     emitter->emit(std::move(v));
                                     return Subscribers::Demand::none();
                                   },
                                   [emitter, transform](Subscribers::Completion<F> c) mutable {
                                     emitter->complete(mapCompletion<F2>(c, transform));
                                   }};
      });
}

// The transform returns something like an optional: empty drops the value, otherwise its content
// is sent.
template <class O, class F>
template <class Fn, class U>
AnyPublisher<U, F> AnyPublisher<O, F>::compactMap(Fn transform) const {
  using namespace platform_detail;
  return makeOperator<U, F>(
      *this, DemandPolicy::forward, [transform](const auto& emitter, const auto&) {
        return InnerHandlers<O, F>{
            [emitter, transform](O v) mutable {
              auto out = transform(v);
              // A dropped value has used up one unit of the demand passed upstream, yet the
              // downstream received nothing for it. Asking for one more makes up for that; without
              // it, a subscriber that requested 1 could wait forever after a dropped value.
              if (!out) return Subscribers::Demand::max(1);
              emitter->emit(std::move(*out));
              return Subscribers::Demand::none();
            },
            [emitter](Subscribers::Completion<F> c) { emitter->complete(std::move(c)); }};
      });
}

// Runs one inner publisher for each outer value and merges their output, in whatever order it
// arrives. The result finishes once the outer publisher and every inner one have finished, and
// fails at the first failure of either kind.
template <class O, class F>
template <class Fn, class P>
AnyPublisher<typename P::OutputType, F> AnyPublisher<O, F>::flatMap(Fn transform) const {
  using namespace platform_detail;
  using U = typename P::OutputType;
  using PF = typename P::FailureType;
  static_assert(std::is_same_v<PF, F> || std::is_same_v<PF, Never>,
                "flatMap: the inner publishers must fail like the outer one (or never)");
  AnyPublisher<O, F> upstream = *this;
  return AnyPublisher<U, F>([upstream, transform](const SubscriberPtr<U, F>& downstream) {
    struct State {
      std::mutex mutex;
      std::vector<std::shared_ptr<UpstreamSlot>> inner;
      bool outerFinished = false;
    };
    auto state = platform_detail::share<State>();
    auto emitter = platform_detail::share<Emitter<U, F>>(downstream);
    auto outerSlot = std::make_shared<UpstreamSlot>();
    // The list is swapped out under the lock and cancelled after it is released, since cancelling
    // may run code that comes back to this state and needs the same mutex.
    auto cancelAll = [state, outerSlot] {
      std::vector<std::shared_ptr<UpstreamSlot>> inner;
      {
        std::lock_guard lock(state->mutex);
        inner.swap(state->inner);
      }
      outerSlot->cancel();
      for (auto& s : inner) s->cancel();
    };
    // Hooks and start come before the upstream is subscribed, because a source may deliver values
    // during the subscribe call itself.
    emitter->setHooks(nullptr, cancelAll);
    emitter->start();
    // Outer values are taken without limit, so there is no cap on how many inner publishers run
    // side by side. Each inner slot asks for unlimited values too, so slow downstream demand does
    // not hold the sources back.
    outerSlot->request(Subscribers::Demand::unlimited());
    upstream.subscribe(makeSubscriber<O, F>(
        outerSlot,
        [emitter, state, transform, cancelAll](O v) mutable {
          AnyPublisher<U, F> inner;
          // Inner publishers that cannot fail are lifted to the outer failure type, so the code
          // below handles a single type.
          if constexpr (std::is_same_v<PF, F>) {
            inner = transform(v);
          } else {
            inner = AnyPublisher<U, Never>(transform(v)).template setFailureType<F>();
          }
          auto slot = std::make_shared<UpstreamSlot>();
          slot->request(Subscribers::Demand::unlimited());
          {
            std::lock_guard lock(state->mutex);
            // The slot is registered before subscribing. An inner publisher that finishes during
            // subscribe must find its slot to remove; added afterwards, the slot would stay in the
            // list and the result would never finish.
            state->inner.push_back(slot);
          }
          std::weak_ptr<UpstreamSlot> weakSlot = slot;
          inner.subscribe(makeSubscriber<U, F>(
              slot,
              [emitter](U u) {
                emitter->emit(std::move(u));
                return Subscribers::Demand::none();
              },
              [emitter, state, weakSlot, cancelAll](Subscribers::Completion<F> c) {
                if (c.isFailure()) {
                  // The failure is delivered before the rest is cancelled, and cancelAll then
                  // stops the outer publisher and the other inner ones.
                  emitter->complete(std::move(c));
                  cancelAll();
                  return;
                }
                bool done;
                {
                  std::lock_guard lock(state->mutex);
                  auto s = weakSlot.lock();
                  std::erase_if(state->inner, [&](const auto& x) { return x == s || !s; });
                  // Both completion handlers decide under the same lock, so just one of them sees
                  // the final state. If the outer finishes while two inner publishers run, it
                  // finds the list filled; the first inner leaves one entry, and the second
                  // empties the list and completes.
                  done = state->outerFinished && state->inner.empty();
                }
                if (done) emitter->complete(std::move(c));
              }));
          return Subscribers::Demand::none();
        },
        [emitter, state, cancelAll](Subscribers::Completion<F> c) {
          if (c.isFailure()) {
            emitter->complete(std::move(c));
            cancelAll();
            return;
          }
          bool done;
          {
            std::lock_guard lock(state->mutex);
            state->outerFinished = true;
            done = state->inner.empty();
          }
          // Reached with done true when no inner publisher is running, which includes an outer
          // publisher that finished without sending a value.
          if (done) emitter->complete(std::move(c));
        }));
  });
}

// Follows only the newest inner publisher: each outer value replaces the one before. The return
// type is deduced, so this body must be visible before any call.
template <class O, class F>
auto AnyPublisher<O, F>::switchToLatest() const requires IsAnyPublisher<O>::value {
  using namespace platform_detail;
  using U = typename O::OutputType;
  static_assert(std::is_same_v<typename O::FailureType, F>,
                "switchToLatest: inner publishers must fail like the outer one");
  AnyPublisher<O, F> upstream = *this;
  return AnyPublisher<U, F>([upstream](const SubscriberPtr<U, F>& downstream) {
    struct State {
      std::mutex mutex;
      bool outerFinished = false;
      bool innerActive = false;
    };
    auto state = platform_detail::share<State>();
    auto emitter = platform_detail::share<Emitter<U, F>>(downstream);
    auto outerSlot = std::make_shared<UpstreamSlot>();
    // Holds the slot of the current inner publisher; taking the next one retires the one before,
    // which is what makes this a switch and not a merge.
    auto serial = std::make_shared<SerialSlot>();
    auto cancelAll = [outerSlot, serial] {
      outerSlot->cancel();
      serial->cancel();
    };
    emitter->setHooks(nullptr, cancelAll);
    emitter->start();
    outerSlot->request(Subscribers::Demand::unlimited());
    upstream.subscribe(makeSubscriber<O, F>(
        outerSlot,
        [emitter, state, serial, cancelAll](O inner) {
          auto slot = serial->next(true);
          {
            std::lock_guard lock(state->mutex);
            // Set before subscribing, because an inner publisher may finish within the subscribe
            // call. Set afterwards, it would overwrite the cleared flag and the result would wait
            // for an inner publisher that is already done.
            state->innerActive = true;
          }
          std::weak_ptr<UpstreamSlot> weakSlot = slot;
          inner.subscribe(makeSubscriber<U, F>(
              slot,
              [emitter](U u) {
                emitter->emit(std::move(u));
                return Subscribers::Demand::none();
              },
              [emitter, state, serial, weakSlot, cancelAll](Subscribers::Completion<F> c) {
                if (c.isFailure()) {
                  emitter->complete(std::move(c));
                  cancelAll();
                  return;
                }
                auto s = weakSlot.lock();
                // A finish from a replaced inner publisher is ignored. If A gave way to B and the
                // outer has finished, a late finish from A would otherwise clear innerActive and
                // complete the result while B is still sending.
                if (!s || !serial->isCurrent(s)) return;
                bool done;
                {
                  std::lock_guard lock(state->mutex);
                  state->innerActive = false;
                  done = state->outerFinished;
                }
                if (done) emitter->complete(std::move(c));
              }));
          return Subscribers::Demand::none();
        },
        [emitter, state, cancelAll](Subscribers::Completion<F> c) {
          if (c.isFailure()) {
            emitter->complete(std::move(c));
            cancelAll();
            return;
          }
          bool done;
          {
            std::lock_guard lock(state->mutex);
            state->outerFinished = true;
            // With an inner publisher still active, completion is left to that publisher's own
            // handler, which reads outerFinished under the same lock.
            done = !state->innerActive;
          }
          if (done) emitter->complete(std::move(c));
        }));
  });
}

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::prepend(std::vector<O> values) const {
  return prepend(Publishers::Sequence<O, F>(std::move(values)));
}

// The argument order decides who goes first: other, then this publisher. Chained calls therefore
// stack in front, so p.prepend({3}).prepend({1, 2}) gives 1, 2, 3 and then the values of p.
template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::prepend(const AnyPublisher& other) const {
  return platform_detail::concatenate(other, *this);
}

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::append(std::vector<O> values) const {
  return append(Publishers::Sequence<O, F>(std::move(values)));
}

// The appended publisher's turn comes only after this one has finished, so behind a source that
// never finishes its values are not reached.
template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::append(const AnyPublisher& other) const {
  return platform_detail::concatenate(*this, other);
}

// Available only when the upstream cannot fail. Never has no values, so the completion is certain
// to be a normal finish and its content can be ignored.
template <class O, class F>
template <class F2>
AnyPublisher<O, F2> AnyPublisher<O, F>::setFailureType() const requires std::is_same_v<F, Never> {
  using namespace platform_detail;
  return makeOperator<O, F2>(*this, DemandPolicy::forward, [](const auto& emitter, const auto&) {
    return InnerHandlers<O, F>{[emitter](O v) {
                                 emitter->emit(std::move(v));
                                 return Subscribers::Demand::none();
                               },
                               [emitter](Subscribers::Completion<F>) {
                                 emitter->complete(Subscribers::Completion<F2>::finished());
                               }};
  });
}

// Buffers every value until the upstream finishes, so memory grows with the stream and an endless
// source yields nothing. An empty upstream gives one empty vector; a failure discards what was
// gathered and passes on only the failure.
template <class O, class F>
AnyPublisher<std::vector<O>, F> AnyPublisher<O, F>::collect() const {
  using namespace platform_detail;
  return makeOperator<std::vector<O>, F>(
      *this, DemandPolicy::unlimited, [](const auto& emitter, const auto&) {
        // Neither handler locks the buffer, so this relies on the upstream delivering values and
        // completion one after another.
        auto values = platform_detail::share<std::vector<O>>();
        return InnerHandlers<O, F>{[values](O v) {
                                     values->push_back(std::move(v));
                                     return Subscribers::Demand::none();
                                   },
                                   [emitter, values](Subscribers::Completion<F> c) {
                                     if (c.isFinished()) emitter->emit(std::move(*values));
                                     emitter->complete(std::move(c));
                                   }};
      });
}

// Sends one value, finishes the downstream, then cancels the upstream, so even an endless source
// ends here. An empty upstream simply passes its completion on, without a value.
template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::first() const {
  using namespace platform_detail;
  return makeOperator<O, F>(
      *this, DemandPolicy::unlimited, [](const auto& emitter, const auto& slot) {
        return InnerHandlers<O, F>{
            [emitter, slot](O v) {
              emitter->emit(std::move(v));
              emitter->complete(Subscribers::Completion<F>::finished());
              slot->cancel();
              return Subscribers::Demand::none();
            },
            [emitter](Subscribers::Completion<F> c) { emitter->complete(std::move(c)); }};
      });
}

// Keeps just the newest value and sends it when the upstream finishes normally. After a failure,
// or when there was no value, only the completion goes out.
template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::last() const {
  using namespace platform_detail;
  return makeOperator<O, F>(*this, DemandPolicy::unlimited, [](const auto& emitter, const auto&) {
    auto last = platform_detail::share<std::optional<O>>();
    return InnerHandlers<O, F>{[last](O v) {
                                 *last = std::move(v);
                                 return Subscribers::Demand::none();
                               },
                               [emitter, last](Subscribers::Completion<F> c) {
                                 if (c.isFinished() && *last) emitter->emit(std::move(**last));
                                 emitter->complete(std::move(c));
                               }};
  });
}

// Sends each intermediate result, but not the initial one: starting at 0 with addition, the values
// 1, 2, 3 give 1, 3, 6. An empty upstream gives no value at all.
template <class O, class F>
template <class Acc, class Fn>
AnyPublisher<Acc, F> AnyPublisher<O, F>::scan(Acc initial, Fn next) const {
  using namespace platform_detail;
  return makeOperator<Acc, F>(
      *this, DemandPolicy::forward, [initial, next](const auto& emitter, const auto&) {
        return InnerHandlers<O, F>{
            [emitter, next, acc = initial](O v) mutable {
              acc = next(acc, v);
              emitter->emit(acc);
              return Subscribers::Demand::none();
            },
            [emitter](Subscribers::Completion<F> c) { emitter->complete(std::move(c)); }};
      });
}
