// Definitions of AnyPublisher's members (included by Publisher.h).
#pragma once

#include <array>
#include <atomic>
#include <deque>

#include "Platform/Reactive/detail/Machinery.h"

namespace platform_detail {

template <class O, class F>
AnyPublisher<O, F> concatenate(AnyPublisher<O, F> first, AnyPublisher<O, F> second) {
  return AnyPublisher<O, F>([first, second](const SubscriberPtr<O, F>& downstream) {
    auto emitter = std::make_shared<Emitter<O, F>>(downstream);
    auto serial = std::make_shared<SerialSlot>();
    emitter->setHooks(nullptr, [serial] { serial->cancel(); });
    emitter->start();
    auto subscribeTo = [emitter, serial](const AnyPublisher<O, F>& publisher,
                                         std::function<void()> onFinished) {
      auto slot = serial->next(false);
      publisher.subscribe(makeSubscriber<O, F>(
          slot,
          [emitter](O v) {
            emitter->emit(std::move(v));
            return Subscribers::Demand::none();
          },
          [emitter, onFinished](Subscribers::Completion<F> c) {
            if (c.isFinished() && onFinished) {
              onFinished();
            } else {
              emitter->complete(std::move(c));
            }
          }));
    };
    subscribeTo(first, [subscribeTo, second] { subscribeTo(second, nullptr); });
  });
}

template <class O, class F>
AnyPublisher<O, F> mergeAll(std::vector<AnyPublisher<O, F>> publishers) {
  return AnyPublisher<O, F>([publishers](const SubscriberPtr<O, F>& downstream) {
    auto emitter = std::make_shared<Emitter<O, F>>(downstream);
    auto slots = std::make_shared<std::vector<std::shared_ptr<UpstreamSlot>>>();
    for (std::size_t i = 0; i < publishers.size(); ++i)
      slots->push_back(std::make_shared<UpstreamSlot>());
    auto remaining = std::make_shared<std::atomic<std::size_t>>(publishers.size());
    emitter->setHooks(nullptr, [slots] {
      for (auto& s : *slots) s->cancel();
    });
    emitter->start();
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
      std::tuple<std::optional<Ts>...> latest;
      std::size_t finished = 0;
    };
    auto state = std::make_shared<State>();
    auto emitter = std::make_shared<Emitter<Out, F>>(downstream);
    auto slots = std::make_shared<std::array<std::shared_ptr<UpstreamSlot>, N>>();
    for (auto& s : *slots) s = std::make_shared<UpstreamSlot>();
    emitter->setHooks(nullptr, [slots] {
      for (auto& s : *slots) s->cancel();
    });
    emitter->start();
    auto subscribeOne = [&](auto index) {
      constexpr std::size_t K = decltype(index)::value;
      using T = std::tuple_element_t<K, std::tuple<Ts...>>;
      auto slot = (*slots)[K];
      slot->request(Subscribers::Demand::unlimited());
      std::get<K>(inputs).subscribe(makeSubscriber<T, F>(
          slot,
          [emitter, state](T v) {
            std::optional<Out> out;
            {
              std::lock_guard lock(state->mutex);
              std::get<K>(state->latest) = std::move(v);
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
      std::tuple<std::deque<Ts>...> queues;
      std::array<bool, N> finished{};
      bool anyFinishedAndEmpty() const {
        return ((finished[I] && std::get<I>(queues).empty()) || ...);
      }
    };
    auto state = std::make_shared<State>();
    auto emitter = std::make_shared<Emitter<Out, F>>(downstream);
    auto slots = std::make_shared<std::array<std::shared_ptr<UpstreamSlot>, N>>();
    for (auto& s : *slots) s = std::make_shared<UpstreamSlot>();
    emitter->setHooks(nullptr, [slots] {
      for (auto& s : *slots) s->cancel();
    });
    emitter->start();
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
              done = state->anyFinishedAndEmpty();
            }
            if (out) emitter->emit(std::move(*out));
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

// ---- Basics ----------------------------------------------------------------------------

template <class O, class F>
AnyPublisher<O, F>::AnyPublisher()
    : AnyPublisher([](const SubscriberPtr<O, F>& downstream) {
        auto emitter = std::make_shared<platform_detail::Emitter<O, F>>(downstream);
        emitter->start();
        emitter->complete(Completion::finished());
      }) {}

template <class O, class F>
AnyPublisher<O, F>::AnyPublisher(SubscribeFunction subscribe)
    : subscribe_(std::make_shared<const SubscribeFunction>(std::move(subscribe))) {}

template <class O, class F>
void AnyPublisher<O, F>::subscribe(const SubscriberPtr<O, F>& subscriber) const {
  (*subscribe_)(subscriber);
}

// ---- Subscribing ------------------------------------------------------------------------

template <class O, class F>
AnyCancellable AnyPublisher<O, F>::sink(std::function<void(const Completion&)> receiveCompletion,
                                        std::function<void(const O&)> receiveValue) const {
  auto sink = std::make_shared<platform_detail::SinkSubscriber<O, F>>(std::move(receiveCompletion),
                                                                      std::move(receiveValue));
  subscribe(sink);
  return AnyCancellable(std::shared_ptr<Cancellable>(sink));
}

template <class O, class F>
AnyCancellable AnyPublisher<O, F>::sink(
    std::function<void(const O&)> receiveValue) const requires std::is_same_v<F, Never> {
  return sink(nullptr, std::move(receiveValue));
}

template <class O, class F>
template <class Object, class Member>
AnyCancellable AnyPublisher<O, F>::assign(
    Member Object::*member, std::weak_ptr<Object> object) const requires std::is_same_v<F, Never> {
  return sink([member, object](const O& value) {
    if (auto strong = object.lock()) (*strong).*member = value;
  });
}

// ---- Transforming ---------------------------------------------------------------------------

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

template <class O, class F>
template <class Fn, class U>
AnyPublisher<U, Error> AnyPublisher<O, F>::tryMap(Fn transform) const {
  using namespace platform_detail;
  return makeOperator<U, Error>(
      *this, DemandPolicy::forward, [transform](const auto& emitter, const auto& slot) {
        return InnerHandlers<O, F>{[emitter, slot, transform](O v) mutable {
                                     std::optional<U> out;
                                     try {
                                       out.emplace(transform(v));
                                     } catch (...) {
                                       slot->cancel();
                                       emitter->complete(Subscribers::Completion<Error>::failure(
                                           std::current_exception()));
                                       return Subscribers::Demand::none();
                                     }
                                     emitter->emit(std::move(*out));
                                     return Subscribers::Demand::none();
                                   },
                                   [emitter](Subscribers::Completion<F> c) {
                                     emitter->complete(castCompletion<Error>(c));
                                   }};
      });
}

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

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::filter(std::function<bool(const O&)> isIncluded) const {
  using namespace platform_detail;
  return makeOperator<O, F>(
      *this, DemandPolicy::forward, [isIncluded](const auto& emitter, const auto&) {
        return InnerHandlers<O, F>{
            [emitter, isIncluded](O v) {
              if (!isIncluded(v)) return Subscribers::Demand::max(1);
              emitter->emit(std::move(v));
              return Subscribers::Demand::none();
            },
            [emitter](Subscribers::Completion<F> c) { emitter->complete(std::move(c)); }};
      });
}

template <class O, class F>
template <class Fn, class U>
AnyPublisher<U, F> AnyPublisher<O, F>::compactMap(Fn transform) const {
  using namespace platform_detail;
  return makeOperator<U, F>(
      *this, DemandPolicy::forward, [transform](const auto& emitter, const auto&) {
        return InnerHandlers<O, F>{
            [emitter, transform](O v) mutable {
              auto out = transform(v);
              if (!out) return Subscribers::Demand::max(1);
              emitter->emit(std::move(*out));
              return Subscribers::Demand::none();
            },
            [emitter](Subscribers::Completion<F> c) { emitter->complete(std::move(c)); }};
      });
}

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
    auto state = std::make_shared<State>();
    auto emitter = std::make_shared<Emitter<U, F>>(downstream);
    auto outerSlot = std::make_shared<UpstreamSlot>();
    auto cancelAll = [state, outerSlot] {
      std::vector<std::shared_ptr<UpstreamSlot>> inner;
      {
        std::lock_guard lock(state->mutex);
        inner.swap(state->inner);
      }
      outerSlot->cancel();
      for (auto& s : inner) s->cancel();
    };
    emitter->setHooks(nullptr, cancelAll);
    emitter->start();
    outerSlot->request(Subscribers::Demand::unlimited());
    upstream.subscribe(makeSubscriber<O, F>(
        outerSlot,
        [emitter, state, transform, cancelAll](O v) mutable {
          AnyPublisher<U, F> inner;
          if constexpr (std::is_same_v<PF, F>) {
            inner = transform(v);
          } else {
            inner = AnyPublisher<U, Never>(transform(v)).template setFailureType<F>();
          }
          auto slot = std::make_shared<UpstreamSlot>();
          slot->request(Subscribers::Demand::unlimited());
          {
            std::lock_guard lock(state->mutex);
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
                  emitter->complete(std::move(c));
                  cancelAll();
                  return;
                }
                bool done;
                {
                  std::lock_guard lock(state->mutex);
                  auto s = weakSlot.lock();
                  std::erase_if(state->inner, [&](const auto& x) { return x == s || !s; });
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
          if (done) emitter->complete(std::move(c));
        }));
  });
}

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
    auto state = std::make_shared<State>();
    auto emitter = std::make_shared<Emitter<U, F>>(downstream);
    auto outerSlot = std::make_shared<UpstreamSlot>();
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
            done = !state->innerActive;
          }
          if (done) emitter->complete(std::move(c));
        }));
  });
}

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::removeDuplicates()
    const requires std::equality_comparable<O> {
  return removeDuplicates([](const O& a, const O& b) { return a == b; });
}

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::removeDuplicates(
    std::function<bool(const O&, const O&)> isDuplicate) const {
  using namespace platform_detail;
  return makeOperator<O, F>(
      *this, DemandPolicy::forward, [isDuplicate](const auto& emitter, const auto&) {
        return InnerHandlers<O, F>{
            [emitter, isDuplicate, last = std::optional<O>()](O v) mutable {
              if (last && isDuplicate(*last, v)) return Subscribers::Demand::max(1);
              last = v;
              emitter->emit(std::move(v));
              return Subscribers::Demand::none();
            },
            [emitter](Subscribers::Completion<F> c) { emitter->complete(std::move(c)); }};
      });
}

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::dropFirst(std::size_t count) const {
  using namespace platform_detail;
  return makeOperator<O, F>(
      *this, DemandPolicy::forward, [count](const auto& emitter, const auto&) {
        return InnerHandlers<O, F>{
            [emitter, remaining = count](O v) mutable {
              if (remaining > 0) {
                --remaining;
                return Subscribers::Demand::max(1);
              }
              emitter->emit(std::move(v));
              return Subscribers::Demand::none();
            },
            [emitter](Subscribers::Completion<F> c) { emitter->complete(std::move(c)); }};
      });
}

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::prepend(std::vector<O> values) const {
  return prepend(Publishers::Sequence<O, F>(std::move(values)));
}

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::prepend(const AnyPublisher& other) const {
  return platform_detail::concatenate(other, *this);
}

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::append(std::vector<O> values) const {
  return append(Publishers::Sequence<O, F>(std::move(values)));
}

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::append(const AnyPublisher& other) const {
  return platform_detail::concatenate(*this, other);
}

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

template <class O, class F>
AnyPublisher<std::vector<O>, F> AnyPublisher<O, F>::collect() const {
  using namespace platform_detail;
  return makeOperator<std::vector<O>, F>(
      *this, DemandPolicy::unlimited, [](const auto& emitter, const auto&) {
        auto values = std::make_shared<std::vector<O>>();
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

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::last() const {
  using namespace platform_detail;
  return makeOperator<O, F>(*this, DemandPolicy::unlimited, [](const auto& emitter, const auto&) {
    auto last = std::make_shared<std::optional<O>>();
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

// ---- Combining ---------------------------------------------------------------------------

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::merge(const AnyPublisher& other) const {
  return platform_detail::mergeAll<O, F>({*this, other});
}

template <class O, class F>
template <class... Others>
AnyPublisher<O, F> AnyPublisher<O, F>::merge(const AnyPublisher& other,
                                             const Others&... others) const {
  return platform_detail::mergeAll<O, F>({*this, other, AnyPublisher(others)...});
}

template <class O, class F>
template <class B>
AnyPublisher<std::tuple<O, B>, F> AnyPublisher<O, F>::combineLatest(
    const AnyPublisher<B, F>& b) const {
  return platform_detail::combineLatestImpl<F, O, B>(std::make_tuple(*this, b),
                                                     std::index_sequence_for<O, B>{});
}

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

// ---- Timing and threads --------------------------------------------------------------------

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::receive(const AnyScheduler& on) const {
  using namespace platform_detail;
  return makeOperator<O, F>(*this, DemandPolicy::forward, [on](const auto& emitter, const auto&) {
    return InnerHandlers<O, F>{
        [emitter, on](O v) {
          on.schedule([emitter, v = std::move(v)]() mutable { emitter->emit(std::move(v)); });
          return Subscribers::Demand::none();
        },
        [emitter, on](Subscribers::Completion<F> c) {
          on.schedule([emitter, c = std::move(c)]() mutable { emitter->complete(std::move(c)); });
        }};
  });
}

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::subscribe(const AnyScheduler& on) const {
  AnyPublisher upstream = *this;
  return AnyPublisher([upstream, on](const SubscriberPtr<O, F>& downstream) {
    on.schedule([upstream, downstream] { upstream.subscribe(downstream); });
  });
}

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
        auto state = std::make_shared<State>();
        std::weak_ptr<Emitter<O, F>> weakEmitter = emitter;
        return InnerHandlers<O, F>{
            [state, weakEmitter, dueTime, scheduler](O v) {
              std::uint64_t generation;
              {
                std::lock_guard lock(state->mutex);
                generation = ++state->generation;
                state->pending = std::move(v);
              }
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
                ++state->generation;
                state->pending.reset();
              }
              scheduler.schedule(
                  [emitter, c = std::move(c)]() mutable { emitter->complete(std::move(c)); });
            }};
      });
}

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
        auto state = std::make_shared<State>();
        std::weak_ptr<Emitter<O, F>> weakEmitter = emitter;
        auto closeWindow = std::make_shared<std::function<void()>>();
        // Held weakly: this closure sits in the scheduler's own queue.
        std::weak_ptr<Scheduler> weakScheduler = scheduler.base();
        *closeWindow = [state, weakEmitter, weakScheduler, interval,
                        weakClose = std::weak_ptr<std::function<void()>>(closeWindow)] {
          std::optional<O> value;
          {
            std::lock_guard lock(state->mutex);
            value = std::move(state->held);
            state->held.reset();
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

// ---- Side effects and errors -------------------------------------------------------------

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::handleEvents(Events events) const {
  using namespace platform_detail;
  AnyPublisher upstream = *this;
  return AnyPublisher([upstream, events](const SubscriberPtr<O, F>& downstream) {
    auto emitter = std::make_shared<Emitter<O, F>>(downstream);
    auto slot = std::make_shared<UpstreamSlot>();
    emitter->setHooks(
        [slot, events](Subscribers::Demand d) {
          if (events.receiveRequest) events.receiveRequest(d);
          slot->request(d);
        },
        [slot, events] {
          if (events.receiveCancel) events.receiveCancel();
          slot->cancel();
        });
    struct Forwarding final : Subscriber<O, F> {
      std::shared_ptr<UpstreamSlot> slot;
      EmitterPtr<O, F> emitter;
      Events events;
      void receive(SubscriptionPtr s) override {
        if (events.receiveSubscription) events.receiveSubscription(s);
        slot->set(std::move(s));
      }
      Subscribers::Demand receive(O v) override {
        if (events.receiveOutput) events.receiveOutput(v);
        emitter->emit(std::move(v));
        return Subscribers::Demand::none();
      }
      void receive(Subscribers::Completion<F> c) override {
        if (events.receiveCompletion) events.receiveCompletion(c);
        emitter->complete(std::move(c));
        emitter.reset();
      }
    };
    auto inner = std::make_shared<Forwarding>();
    inner->slot = slot;
    inner->emitter = emitter;
    inner->events = events;
    // Upstream first, as the platform does: receiveSubscription comes before
    // the downstream's first request.
    upstream.subscribe(inner);
    emitter->start();
  });
}

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::retry(std::size_t retries) const {
  using namespace platform_detail;
  AnyPublisher upstream = *this;
  return AnyPublisher([upstream, retries](const SubscriberPtr<O, F>& downstream) {
    struct State : std::enable_shared_from_this<State> {
      AnyPublisher upstream;
      std::size_t remaining;
      EmitterPtr<O, F> emitter;
      std::shared_ptr<SerialSlot> serial = std::make_shared<SerialSlot>();

      void attempt() {
        auto slot = serial->next(false);
        upstream.subscribe(makeSubscriber<O, F>(
            slot,
            [emitter = emitter](O v) {
              emitter->emit(std::move(v));
              return Subscribers::Demand::none();
            },
            [self = this->shared_from_this()](Subscribers::Completion<F> c) {
              if (c.isFailure() && self->remaining > 0 && self->emitter->isActive()) {
                --self->remaining;
                self->attempt();
              } else {
                self->emitter->complete(std::move(c));
              }
            }));
      }
    };
    auto state = std::make_shared<State>();
    state->upstream = upstream;
    state->remaining = retries;
    state->emitter = std::make_shared<Emitter<O, F>>(downstream);
    state->emitter->setHooks(nullptr, [serial = state->serial] { serial->cancel(); });
    state->emitter->start();
    state->attempt();
  });
}

template <class O, class F>
template <class Fn, class P>
AnyPublisher<O, typename P::FailureType> AnyPublisher<O, F>::catchError(Fn handler) const {
  using namespace platform_detail;
  using F2 = typename P::FailureType;
  static_assert(std::is_same_v<typename P::OutputType, O>,
                "catchError: the handler's publisher must give the same values");
  AnyPublisher upstream = *this;
  return AnyPublisher<O, F2>([upstream, handler](const SubscriberPtr<O, F2>& downstream) {
    auto emitter = std::make_shared<Emitter<O, F2>>(downstream);
    auto serial = std::make_shared<SerialSlot>();
    emitter->setHooks(nullptr, [serial] { serial->cancel(); });
    emitter->start();
    auto slot = serial->next(false);
    upstream.subscribe(makeSubscriber<O, F>(
        slot,
        [emitter](O v) {
          emitter->emit(std::move(v));
          return Subscribers::Demand::none();
        },
        [emitter, serial, handler](Subscribers::Completion<F> c) mutable {
          if (c.isFinished()) {
            emitter->complete(Subscribers::Completion<F2>::finished());
            return;
          }
          if constexpr (!std::is_same_v<F, Never>) {
            AnyPublisher<O, F2> replacement = handler(c.error());
            auto next = serial->next(false);
            replacement.subscribe(makeSubscriber<O, F2>(
                next,
                [emitter](O v) {
                  emitter->emit(std::move(v));
                  return Subscribers::Demand::none();
                },
                [emitter](Subscribers::Completion<F2> c2) { emitter->complete(std::move(c2)); }));
          }
        }));
  });
}

template <class O, class F>
AnyPublisher<O, Never> AnyPublisher<O, F>::replaceError(O value) const {
  using namespace platform_detail;
  return makeOperator<O, Never>(
      *this, DemandPolicy::forward, [value](const auto& emitter, const auto&) {
        return InnerHandlers<O, F>{[emitter](O v) {
                                     emitter->emit(std::move(v));
                                     return Subscribers::Demand::none();
                                   },
                                   [emitter, value](Subscribers::Completion<F> c) {
                                     if (c.isFailure()) emitter->emit(value);
                                     emitter->complete(Subscribers::Completion<Never>::finished());
                                   }};
      });
}

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::share() const {
  using namespace platform_detail;
  struct Shared : std::enable_shared_from_this<Shared> {
    std::mutex mutex;
    AnyPublisher upstream;
    std::vector<EmitterPtr<O, F>> subscribers;
    std::shared_ptr<UpstreamSlot> connection;
    std::optional<Subscribers::Completion<F>> completion;

    void remove(const Emitter<O, F>* emitter) {
      std::shared_ptr<UpstreamSlot> disconnect;
      {
        std::lock_guard lock(mutex);
        std::erase_if(subscribers, [&](const auto& e) { return e.get() == emitter; });
        if (subscribers.empty() && !completion) disconnect = std::move(connection);
      }
      if (disconnect) disconnect->cancel();
    }
    std::vector<EmitterPtr<O, F>> snapshot() {
      std::lock_guard lock(mutex);
      return subscribers;
    }
  };
  auto shared = std::make_shared<Shared>();
  shared->upstream = *this;
  return AnyPublisher([shared](const SubscriberPtr<O, F>& downstream) {
    auto emitter = std::make_shared<Emitter<O, F>>(downstream);
    std::weak_ptr<Shared> weakShared = shared;
    Emitter<O, F>* raw = emitter.get();
    emitter->setHooks(nullptr, [weakShared, raw] {
      if (auto s = weakShared.lock()) s->remove(raw);
    });
    std::shared_ptr<UpstreamSlot> connect;
    std::optional<Subscribers::Completion<F>> completed;
    {
      std::lock_guard lock(shared->mutex);
      if (shared->completion) {
        completed = shared->completion;
      } else {
        shared->subscribers.push_back(emitter);
        if (!shared->connection) connect = shared->connection = std::make_shared<UpstreamSlot>();
      }
    }
    emitter->start();
    if (completed) {
      emitter->complete(std::move(*completed));
      return;
    }
    if (!connect) return;
    connect->request(Subscribers::Demand::unlimited());
    shared->upstream.subscribe(makeSubscriber<O, F>(
        connect,
        [weakShared](O v) {
          if (auto s = weakShared.lock()) {
            for (auto& e : s->snapshot()) e->emit(v, true);
          }
          return Subscribers::Demand::none();
        },
        [weakShared](Subscribers::Completion<F> c) {
          auto s = weakShared.lock();
          if (!s) return;
          std::vector<EmitterPtr<O, F>> subscribers;
          {
            std::lock_guard lock(s->mutex);
            s->completion = c;
            subscribers.swap(s->subscribers);
            s->connection.reset();
          }
          for (auto& e : subscribers) e->complete(c);
        }));
  });
}

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::print(std::string prefix) const {
  using platform_detail::printEvent;
  return handleEvents(Events{
      [prefix](const SubscriptionPtr&) { printEvent(prefix, "receive subscription"); },
      [prefix](const O& v) {
        printEvent(prefix, "receive value: (" + platform_detail::describe(v) + ")");
      },
      [prefix](const Completion& c) {
        printEvent(prefix, c.isFinished() ? "receive finished" : "receive error");
      },
      [prefix] { printEvent(prefix, "receive cancel"); },
      [prefix](Subscribers::Demand d) {
        printEvent(prefix, d.isUnlimited() ? "request unlimited"
                                           : "request max: (" + std::to_string(d.max()) + ")");
      }});
}
