/*
 * Joins several publishers into one stream by giving each downstream subscriber its own Emitter,
 * one UpstreamSlot per input and a small state shared by the input handlers. The public operators
 * only pack their inputs and pass them to mergeAll, combineLatestImpl or zipImpl. Each of these
 * sets the cancel hook, starts the emitter and then subscribes to the inputs in order. Inputs are
 * asked for unlimited values up front, so their handlers return Demand::none. A failure of one
 * input fails the result and cancels the slots.
 */
#pragma once

// AnyPublisher's combining operators (merge, combineLatest, zip) and
// Publishers::MergeMany (declared by Publisher.h and Sources.h, defined here).

#include <array>
#include <atomic>
#include <deque>

#include "Platform/Reactive/Publisher.h"
#include "Platform/Reactive/detail/OperatorMachinery.h"

namespace platform_detail {

// Values pass on as they arrive, without pairing. The result finishes with the last input to
// finish, or fails with the first failure.
template <class O, class F>
AnyPublisher<O, F> mergeAll(std::vector<AnyPublisher<O, F>> publishers) {
  return AnyPublisher<O, F>([publishers](const SubscriberPtr<O, F>& downstream) {
    auto emitter = platform_detail::share<Emitter<O, F>>(downstream);
    auto slots = platform_detail::share<std::vector<std::shared_ptr<UpstreamSlot>>>();
    for (std::size_t i = 0; i < publishers.size(); ++i)
      slots->push_back(std::make_shared<UpstreamSlot>());
    // Holds the full count before any input is subscribed, so one that finishes during its own
    // subscribe call cannot end the merge early: with 3 inputs the finishes give 2, 1, 0. Atomic
    // because inputs may finish on different threads.
    auto remaining = platform_detail::share<std::atomic<std::size_t>>(publishers.size());
    // The request hook is null because downstream demand is not passed to the inputs. The cancel
    // hook holds the slots but not the emitter, which would otherwise own itself through its hook.
    emitter->setHooks(nullptr, [slots] {
      for (auto& s : *slots) s->cancel();
    });
    emitter->start();
    // Without inputs no completion handler would run to bring the counter to 0, so the stream
    // finishes here.
    if (publishers.empty()) {
      emitter->complete(Subscribers::Completion<F>::finished());
      return;
    }
    for (std::size_t i = 0; i < publishers.size(); ++i) {
      auto slot = (*slots)[i];
      slot->request(Subscribers::Demand::unlimited());
      publishers[i].subscribe(makeSubscriber<O, F>(
          slot,
          [emitter](O v) {
            emitter->emit(std::move(v));
            return Subscribers::Demand::none();
          },
          [emitter, remaining, slots](Subscribers::Completion<F> c) {
            if (c.isFailure()) {
              emitter->complete(std::move(c));
              for (auto& s : *slots) s->cancel();
            } else if (--*remaining == 0) {
              emitter->complete(std::move(c));
            }
          }));
    }
  });
}

// combineLatest over N inputs.
template <class F, class... Ts, std::size_t... I>
AnyPublisher<std::tuple<Ts...>, F> combineLatestImpl(std::tuple<AnyPublisher<Ts, F>...> inputs,
                                                     std::index_sequence<I...>) {
  using Out = std::tuple<Ts...>;
  constexpr std::size_t N = sizeof...(Ts);
  return AnyPublisher<Out, F>([inputs](const SubscriberPtr<Out, F>& downstream) {
    struct State {
      std::mutex mutex;
      // An empty optional marks an input that has not sent yet. A value stays after use, and after
      // its input has finished, so that it can be combined again.
      std::tuple<std::optional<Ts>...> latest;
      std::size_t finished = 0;
    };
    auto state = platform_detail::share<State>();
    auto emitter = platform_detail::share<Emitter<Out, F>>(downstream);
    auto slots = platform_detail::share<std::array<std::shared_ptr<UpstreamSlot>, N>>();
    for (auto& s : *slots) s = std::make_shared<UpstreamSlot>();
    emitter->setHooks(nullptr, [slots] {
      for (auto& s : *slots) s->cancel();
    });
    emitter->start();
    // The index arrives as an integral_constant, so K can be used in std::get. Capturing by
    // reference works because the fold below runs before the subscribe function returns; the
    // handlers live longer and hold shared pointers by value.
    auto subscribeOne = [&](auto index) {
      constexpr std::size_t K = decltype(index)::value;
      using T = std::tuple_element_t<K, std::tuple<Ts...>>;
      auto slot = (*slots)[K];
      slot->request(Subscribers::Demand::unlimited());
      std::get<K>(inputs).subscribe(makeSubscriber<T, F>(
          slot,
          [emitter, state](T v) {
            // Built under the lock but emitted after its release: downstream code may make another
            // input send, and that handler locks the same non-recursive mutex.
            std::optional<Out> out;
            {
              std::lock_guard lock(state->mutex);
              std::get<K>(state->latest) = std::move(v);
              // If A sends 1 and 2 before B sends x, the first tuple is (2, x) and 1 never
              // appears; a later 3 from A gives (3, x). The values are copied, since latest must
              // keep them.
              if ((std::get<I>(state->latest).has_value() && ...))
                out.emplace(*std::get<I>(state->latest)...);
            }
            if (out) emitter->emit(std::move(*out));
            return Subscribers::Demand::none();
          },
          [emitter, state, slots](Subscribers::Completion<F> c) {
            if (c.isFailure()) {
              emitter->complete(std::move(c));
              for (auto& s : *slots) s->cancel();
              return;
            }
            bool all;
            {
              std::lock_guard lock(state->mutex);
              // Counting and testing in one locked step lets only the last input see N. An input
              // that finishes without a value does not end the stream early, although no tuple can
              // follow.
              all = ++state->finished == N;
            }
            if (all) emitter->complete(std::move(c));
          }));
    };
    (subscribeOne(std::integral_constant<std::size_t, I>{}), ...);
  });
}

// zip over N inputs.
template <class F, class... Ts, std::size_t... I>
AnyPublisher<std::tuple<Ts...>, F> zipImpl(std::tuple<AnyPublisher<Ts, F>...> inputs,
                                           std::index_sequence<I...>) {
  using Out = std::tuple<Ts...>;
  constexpr std::size_t N = sizeof...(Ts);
  return AnyPublisher<Out, F>([inputs](const SubscriberPtr<Out, F>& downstream) {
    struct State {
      std::mutex mutex;
      // Values wait here in arrival order, so the nth value of one input meets the nth of the
      // others. Between handler runs at least one queue is empty, because a full set of fronts is
      // taken at once.
      std::tuple<std::deque<Ts>...> queues;
      std::array<bool, N> finished{};
      // True once a finished input has nothing left to pair, so no further tuple is possible. The
      // caller must hold the mutex.
      bool anyFinishedAndEmpty() const {
        return ((finished[I] && std::get<I>(queues).empty()) || ...);
      }
    };
    auto state = platform_detail::share<State>();
    auto emitter = platform_detail::share<Emitter<Out, F>>(downstream);
    auto slots = platform_detail::share<std::array<std::shared_ptr<UpstreamSlot>, N>>();
    for (auto& s : *slots) s = std::make_shared<UpstreamSlot>();
    emitter->setHooks(nullptr, [slots] {
      for (auto& s : *slots) s->cancel();
    });
    emitter->start();
    // Takes a result computed under the lock and acts after its release. Inputs still running are
    // cancelled because their values could no longer find a partner.
    auto finishIfDone = [emitter, slots](bool done) {
      if (!done) return;
      emitter->complete(Subscribers::Completion<F>::finished());
      for (auto& s : *slots) s->cancel();
    };
    auto subscribeOne = [&](auto index) {
      constexpr std::size_t K = decltype(index)::value;
      using T = std::tuple_element_t<K, std::tuple<Ts...>>;
      auto slot = (*slots)[K];
      slot->request(Subscribers::Demand::unlimited());
      std::get<K>(inputs).subscribe(makeSubscriber<T, F>(
          slot,
          [emitter, state, finishIfDone](T v) {
            std::optional<Out> out;
            bool done;
            {
              std::lock_guard lock(state->mutex);
              std::get<K>(state->queues).push_back(std::move(v));
              if ((!std::get<I>(state->queues).empty() && ...)) {
                out.emplace(std::move(std::get<I>(state->queues).front())...);
                (std::get<I>(state->queues).pop_front(), ...);
              }
              // Read after the pop, since this tuple may have used a finished input's last value.
              // If A sent 1, 2 and finished, x from B gives (1, x) and leaves 2 queued; y gives
              // (2, y), empties A's queue and ends the stream.
              done = state->anyFinishedAndEmpty();
            }
            if (out) emitter->emit(std::move(*out));
            // Comes after emit so that the final tuple goes out ahead of the completion.
            finishIfDone(done);
            return Subscribers::Demand::none();
          },
          [emitter, state, slots, finishIfDone](Subscribers::Completion<F> c) {
            if (c.isFailure()) {
              emitter->complete(std::move(c));
              for (auto& s : *slots) s->cancel();
              return;
            }
            bool done;
            {
              std::lock_guard lock(state->mutex);
              // Finishing alone does not end the stream: values still queued for this input can be
              // paired later.
              state->finished[K] = true;
              done = state->anyFinishedAndEmpty();
            }
            finishIfDone(done);
          }));
    };
    (subscribeOne(std::integral_constant<std::size_t, I>{}), ...);
  });
}

}  // namespace platform_detail

// ---- Combining ---------------------------------------------------------------------------

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::merge(const AnyPublisher& other) const {
  return platform_detail::mergeAll<O, F>({*this, other});
}

template <class O, class F>
template <class... Others>
AnyPublisher<O, F> AnyPublisher<O, F>::merge(const AnyPublisher& other,
                                             const Others&... others) const {
  // Each extra argument is converted to this exact AnyPublisher type, so subjects and other
  // derived sources can be mixed in one call.
  return platform_detail::mergeAll<O, F>({*this, other, AnyPublisher(others)...});
}

template <class O, class F>
template <class B>
AnyPublisher<std::tuple<O, B>, F> AnyPublisher<O, F>::combineLatest(
    const AnyPublisher<B, F>& b) const {
  return platform_detail::combineLatestImpl<F, O, B>(std::make_tuple(*this, b),
                                                     std::index_sequence_for<O, B>{});
}

// Gives a flat (O, B, C); chaining two-input calls would nest the tuples as ((O, B), C).
template <class O, class F>
template <class B, class C>
AnyPublisher<std::tuple<O, B, C>, F> AnyPublisher<O, F>::combineLatest(
    const AnyPublisher<B, F>& b, const AnyPublisher<C, F>& c) const {
  return platform_detail::combineLatestImpl<F, O, B, C>(std::make_tuple(*this, b, c),
                                                        std::index_sequence_for<O, B, C>{});
}

template <class O, class F>
template <class B, class C, class D>
AnyPublisher<std::tuple<O, B, C, D>, F> AnyPublisher<O, F>::combineLatest(
    const AnyPublisher<B, F>& b, const AnyPublisher<C, F>& c, const AnyPublisher<D, F>& d) const {
  return platform_detail::combineLatestImpl<F, O, B, C, D>(std::make_tuple(*this, b, c, d),
                                                           std::index_sequence_for<O, B, C, D>{});
}

template <class O, class F>
template <class B>
AnyPublisher<std::tuple<O, B>, F> AnyPublisher<O, F>::zip(const AnyPublisher<B, F>& b) const {
  return platform_detail::zipImpl<F, O, B>(std::make_tuple(*this, b),
                                           std::index_sequence_for<O, B>{});
}

template <class O, class F>
template <class B, class C>
AnyPublisher<std::tuple<O, B, C>, F> AnyPublisher<O, F>::zip(const AnyPublisher<B, F>& b,
                                                             const AnyPublisher<C, F>& c) const {
  return platform_detail::zipImpl<F, O, B, C>(std::make_tuple(*this, b, c),
                                              std::index_sequence_for<O, B, C>{});
}

namespace Publishers {

template <class Output, class Failure>
AnyPublisher<Output, Failure> MergeMany(std::vector<AnyPublisher<Output, Failure>> publishers) {
  return platform_detail::mergeAll<Output, Failure>(std::move(publishers));
}

}  // namespace Publishers
