/*
 * Observes, restarts, replaces or shares an upstream by placing an Emitter towards the downstream
 * subscriber and a slot towards the upstream, with hooks on the emitter carrying cancellation
 * back. retry and catchError take a new slot from one SerialSlot for each subscription they make,
 * so a single cancel hook serves them all. share keeps state across subscribers, under a mutex
 * that is released before it calls emitters or upstream. print is handleEvents with logging
 * closures.
 */
#pragma once

// AnyPublisher's side-effect and error operators, sharing and printing:
// handleEvents, retry, catchError, replaceError, share, print (declared by
// Publisher.h, defined here).

#include "Platform/Reactive/Publisher.h"
#include "Platform/Reactive/detail/OperatorMachinery.h"

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::handleEvents(Events events) const {
  using namespace platform_detail;
  AnyPublisher upstream = *this;
  return AnyPublisher([upstream, events](const SubscriberPtr<O, F>& downstream) {
    // Qualified because the member function share would otherwise hide this helper.
    auto emitter = platform_detail::share<Emitter<O, F>>(downstream);
    auto slot = std::make_shared<UpstreamSlot>();
    emitter->setHooks(
        [slot, events](Subscribers::Demand d) {
          if (events.receiveRequest) events.receiveRequest(d);
          // Demand goes upstream unchanged, which is why the value handler below asks for nothing
          // more.
          slot->request(d);
        },
        [slot, events] {
          if (events.receiveCancel) events.receiveCancel();
          slot->cancel();
        });
    // A full Subscriber rather than makeSubscriber, because the subscription itself must be
    // observed. Each callback runs before its argument is moved on, so receiveOutput sees a value
    // on arrival, even if the emitter delivers it later.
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
        // Lets go of the downstream side even if upstream keeps this subscriber. The completion
        // must be the last event, as receive(O) needs the emitter.
        emitter.reset();
      }
    };
    auto inner = platform_detail::share<Forwarding>();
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

      // The completion handler holds the state through self, keeping it alive while an attempt can
      // still complete. Values emitted by a failed attempt stay delivered, so downstream may see
      // them again from the next one.
      void attempt() {
        auto slot = serial->next(false);
        upstream.subscribe(makeSubscriber<O, F>(
            slot,
            [emitter = emitter](O v) {
              emitter->emit(std::move(v));
              return Subscribers::Demand::none();
            },
            [self = this->shared_from_this()](Subscribers::Completion<F> c) {
              // With retries at 2, two failures take remaining to 1 and 0, and a third goes
              // downstream. The decrement precedes attempt() because an upstream that fails inside
              // subscribe re-enters this handler at once.
              if (c.isFailure() && self->remaining > 0 && self->emitter->isActive()) {
                --self->remaining;
                self->attempt();
              } else {
                self->emitter->complete(std::move(c));
              }
            }));
      }
    };
    auto state = platform_detail::share<State>();
    state->upstream = upstream;
    state->remaining = retries;
    state->emitter = platform_detail::share<Emitter<O, F>>(downstream);
    // Captures serial and not the state: the state owns the emitter, so holding it here would form
    // a cycle.
    state->emitter->setHooks(nullptr, [serial = state->serial] { serial->cancel(); });
    state->emitter->start();
    state->attempt();
  });
}

// The handler runs at most once per subscriber: if its publisher fails too, that failure goes
// downstream as an F2.
template <class O, class F>
template <class Fn, class P>
AnyPublisher<O, typename P::FailureType> AnyPublisher<O, F>::catchError(Fn handler) const {
  using namespace platform_detail;
  using F2 = typename P::FailureType;
  static_assert(std::is_same_v<typename P::OutputType, O>,
                "catchError: the handler's publisher must give the same values");
  AnyPublisher upstream = *this;
  return AnyPublisher<O, F2>([upstream, handler](const SubscriberPtr<O, F2>& downstream) {
    auto emitter = platform_detail::share<Emitter<O, F2>>(downstream);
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
          // Left out at compile time when F is Never, as there is no error to give the handler.
          if constexpr (!std::is_same_v<F, Never>) {
            AnyPublisher<O, F2> replacement = handler(c.error());
            // Comes from the same serial, so the cancel hook set above also covers the
            // replacement.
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
                                     // With value 0, an upstream that sends 1, 2 and fails becomes
                                     // 1, 2, 0 and a normal finish.
                                     if (c.isFailure()) emitter->emit(value);
                                     emitter->complete(Subscribers::Completion<Never>::finished());
                                   }};
      });
}

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::share() const {
  using namespace platform_detail;
  // Made once per share() call and held by every copy of the returned publisher. The mutex guards
  // subscribers, connection and completion.
  struct Shared : std::enable_shared_from_this<Shared> {
    std::mutex mutex;
    AnyPublisher upstream;
    std::vector<EmitterPtr<O, F>> subscribers;
    std::shared_ptr<UpstreamSlot> connection;
    std::optional<Subscribers::Completion<F>> completion;

    // The pointer only identifies the entry. When the last subscriber leaves before completion,
    // the connection is taken out under the lock, so a later subscriber makes a new one; it is
    // cancelled after the unlock, as that may run code that comes back here.
    void remove(const Emitter<O, F>* emitter) {
      std::shared_ptr<UpstreamSlot> disconnect;
      {
        std::lock_guard lock(mutex);
        std::erase_if(subscribers, [&](const auto& e) { return e.get() == emitter; });
        if (subscribers.empty() && !completion) disconnect = std::move(connection);
      }
      if (disconnect) disconnect->cancel();
    }
    // Delivering from a copy needs no lock, so subscribers may join or leave while a value goes
    // out.
    std::vector<EmitterPtr<O, F>> snapshot() {
      std::lock_guard lock(mutex);
      return subscribers;
    }
  };
  auto shared = platform_detail::share<Shared>();
  shared->upstream = *this;
  return AnyPublisher([shared](const SubscriberPtr<O, F>& downstream) {
    auto emitter = platform_detail::share<Emitter<O, F>>(downstream);
    std::weak_ptr<Shared> weakShared = shared;
    Emitter<O, F>* raw = emitter.get();
    // Non-owning captures, because the shared state holds the emitter and the emitter holds this
    // hook.
    emitter->setHooks(nullptr, [weakShared, raw] {
      if (auto s = weakShared.lock()) s->remove(raw);
    });
    std::shared_ptr<UpstreamSlot> connect;
    std::optional<Subscribers::Completion<F>> completed;
    {
      std::lock_guard lock(shared->mutex);
      if (shared->completion) {
        // A subscriber that arrives after completion gets only that completion; upstream is not
        // subscribed again.
        completed = shared->completion;
      } else {
        shared->subscribers.push_back(emitter);
        // Only the subscriber that creates the connection gets a non-null connect and goes on to
        // subscribe upstream. Deciding this under the lock prevents two connections.
        if (!shared->connection) connect = shared->connection = std::make_shared<UpstreamSlot>();
      }
    }
    emitter->start();
    if (completed) {
      emitter->complete(std::move(*completed));
      return;
    }
    if (!connect) return;
    // Runs without the lock, since upstream may send during subscribe and snapshot() locks the
    // same mutex.
    connect->request(Subscribers::Demand::unlimited());
    // The connection holds the share: a share nobody keeps (`share().sink(...)`)
    // lives until its last subscriber cancels or upstream completes.
    shared->upstream.subscribe(makeSubscriber<O, F>(
        connect,
        [shared](O v) {
          for (auto& e : shared->snapshot()) e->emit(v, Overflow::drop);
          return Subscribers::Demand::none();
        },
        [shared](Subscribers::Completion<F> c) {
          std::vector<EmitterPtr<O, F>> subscribers;
          {
            std::lock_guard lock(shared->mutex);
            // Stored in the same locked step that empties the list, so a subscriber arriving now
            // is either in the swapped list or sees the completion.
            shared->completion = c;
            subscribers.swap(shared->subscribers);
            shared->connection.reset();
          }
          for (auto& e : subscribers) e->complete(c);
        }));
  });
}

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::print(std::string prefix) const {
  using platform_detail::printEvent;
  // The closures fill Events by position, so their order must match its members.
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
        // max() has no meaning for an unlimited demand, so that is tested first; a demand of 3
        // prints "request max: (3)".
        printEvent(prefix, d.isUnlimited() ? "request unlimited"
                                           : "request max: (" + std::to_string(d.max()) + ")");
      }});
}
