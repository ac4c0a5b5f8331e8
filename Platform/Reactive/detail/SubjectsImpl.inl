// Definitions of the subjects (included by Subjects.h).
#pragma once

#include <algorithm>
#include <cstdint>

namespace platform_detail {

// The subscribers of a subject, whatever its value type.
struct SubjectSubscribers : std::enable_shared_from_this<SubjectSubscribers> {
  // A subscriber under the number it was given when it subscribed; the
  // numbers grow with each subscription, so the list stays in subscription
  // order and a cancel finds its subscriber by halving.
  struct Entry {
    std::uint64_t number;
    std::shared_ptr<EmitterCore> emitter;  // empty once cancelled
  };

  std::mutex mutex;
  // Guarded by the mutex: the subscribers in subscription order. A cancelled
  // one leaves an empty entry behind, and the empty entries are closed up
  // once they are as many as the others, so that cancelling every one of N
  // subscribers costs N log N, not N squared.
  std::vector<Entry> subscribers;
  std::size_t vacant = 0;
  std::uint64_t nextNumber = 0;
  // A value that a subscriber has not asked for yet: dropped (passthrough),
  // or kept as the one current value it gets when it asks (current value).
  Overflow overflow = Overflow::drop;
  // Whether each subscription holds the subject until it is cancelled: for a
  // subject whose owner keeps it only weakly (a published property's), so
  // that it lives exactly while somebody listens or may listen.
  bool subscriptionsHoldSubject = false;

  // With the mutex held: adds a subscriber at the end of the list and
  // returns its number.
  std::uint64_t add(std::shared_ptr<EmitterCore> emitter);
  // With the mutex held: the subscribers now, in subscription order; with
  // `take`, the list is left empty.
  std::vector<std::shared_ptr<EmitterCore>> current(bool take);
  // A cancel of the emitter takes subscriber `number` off the list.
  void detachOnCancel(EmitterCore& emitter, std::uint64_t number);
  void detach(std::uint64_t number);
  std::size_t count();
};

// The subscribers of a subject and its completion.
template <class O, class F>
struct SubjectCore : SubjectSubscribers {
  std::optional<Subscribers::Completion<F>> completion;

  // Attaches a subscriber; `initial` (CurrentValueSubject) is queued first,
  // read under the subject's lock so that no send slips in between.
  void attach(const SubscriberPtr<O, F>& downstream, const O* initial) {
    auto emitter = platform_detail::share<Emitter<O, F>>(downstream);
    std::optional<Subscribers::Completion<F>> completed;
    std::uint64_t number = 0;
    {
      std::lock_guard lock(mutex);
      if (completion) {
        completed = completion;
      } else {
        if (initial) emitter->emit(*initial);
        number = add(emitter);
      }
    }
    // Nothing cancels the emitter before it starts: downstream has not got
    // its subscription yet.
    if (!completed) detachOnCancel(*emitter, number);
    emitter->start();
    if (completed) emitter->complete(std::move(*completed));
  }

  // Delivers a value to every subscriber; `store`, when given, takes the
  // value under the subject's lock first.
  void send(const O& value, O* store) {
    std::vector<std::shared_ptr<EmitterCore>> snapshot;
    {
      std::lock_guard lock(mutex);
      if (completion) return;
      if (store) *store = value;
      snapshot = current(false);
    }
    for (auto& emitter : snapshot) static_cast<Emitter<O, F>&>(*emitter).emit(value, overflow);
  }

  void finish(const Subscribers::Completion<F>& c) {
    std::vector<std::shared_ptr<EmitterCore>> snapshot;
    {
      std::lock_guard lock(mutex);
      if (completion) return;
      completion = c;
      snapshot = current(true);
    }
    for (auto& emitter : snapshot) static_cast<Emitter<O, F>&>(*emitter).complete(c);
  }
};

// The subscribers of a passthrough subject: the state of a passthrough
// subject and of an object's announcements of its changes.
template <class O, class F>
struct PassthroughCore : SubjectCore<O, F> {
  typename AnyPublisher<O, F>::SubscribeFunction subscribe{
      [this](const SubscriberPtr<O, F>& downstream) { this->attach(downstream, nullptr); }};
};

}  // namespace platform_detail

// A subject's state holds its publisher side's subscribe function too: one
// object, and the function keeps no pointer of its own to free. The
// publisher side shares the state's ownership (subscribing through a copy
// that outlived the subject still works, and completes nothing).
template <class O, class F>
struct PassthroughSubject<O, F>::State : platform_detail::PassthroughCore<O, F> {};

template <class O, class F>
PassthroughSubject<O, F>::PassthroughSubject()
    : AnyPublisher<O, F>(nullptr), state_(platform_detail::share<State>()) {
  this->subscribe_ = std::shared_ptr<const typename AnyPublisher<O, F>::SubscribeFunction>(
      state_, &state_->subscribe);
}

template <class O, class F>
void PassthroughSubject<O, F>::send(O value) const {
  state_->send(value, nullptr);
}

template <class O, class F>
void PassthroughSubject<O, F>::send(const Subscribers::Completion<F>& completion) const {
  state_->finish(completion);
}

template <class O, class F>
std::size_t PassthroughSubject<O, F>::subscriberCount() const {
  return state_->count();
}

namespace platform_detail {

// A current value and its subscribers: the state of a current-value subject
// and of a published property's subject.
template <class O, class F>
struct CurrentValueCore : SubjectCore<O, F> {
  O value;  // guarded by the core's mutex
  typename AnyPublisher<O, F>::SubscribeFunction subscribe{
      [this](const SubscriberPtr<O, F>& downstream) { this->attach(downstream, &value); }};
  explicit CurrentValueCore(O v) : value(std::move(v)) { this->overflow = Overflow::latest; }
};

// The publisher side of a subject's state, sharing its ownership.
template <class O, class F>
struct SubjectPublisher : AnyPublisher<O, F> {
  explicit SubjectPublisher(
      std::shared_ptr<const typename AnyPublisher<O, F>::SubscribeFunction> subscribe)
      : AnyPublisher<O, F>(nullptr) {
    this->subscribe_ = std::move(subscribe);
  }
};

// The publisher of the subject that `slot` holds weakly, made from `initial`
// when there is none (or none any more): the publisher and the subscriptions
// to it hold the subject, not the slot. Called under the slot's owner's lock.
template <class O, class Core, class... Initial>
AnyPublisher<O, Never> weaklyHeldPublisher(std::weak_ptr<Core>& slot, const Initial&... initial) {
  std::shared_ptr<Core> subject = slot.lock();
  if (!subject) {
    subject = share<Core>(initial...);
    subject->subscriptionsHoldSubject = true;
    slot = subject;
  }
  return SubjectPublisher<O, Never>(
      std::shared_ptr<const typename AnyPublisher<O, Never>::SubscribeFunction>(
          subject, &subject->subscribe));
}

}  // namespace platform_detail

template <class O, class F>
struct CurrentValueSubject<O, F>::State : platform_detail::CurrentValueCore<O, F> {
  using platform_detail::CurrentValueCore<O, F>::CurrentValueCore;
};

template <class O, class F>
CurrentValueSubject<O, F>::CurrentValueSubject(O initial)
    : AnyPublisher<O, F>(nullptr), state_(platform_detail::share<State>(std::move(initial))) {
  this->subscribe_ = std::shared_ptr<const typename AnyPublisher<O, F>::SubscribeFunction>(
      state_, &state_->subscribe);
}

template <class O, class F>
O CurrentValueSubject<O, F>::value() const {
  std::lock_guard lock(state_->mutex);
  return state_->value;
}

template <class O, class F>
void CurrentValueSubject<O, F>::send(O value) const {
  state_->send(value, &state_->value);
}

template <class O, class F>
void CurrentValueSubject<O, F>::send(const Subscribers::Completion<F>& completion) const {
  state_->finish(completion);
}

template <class O, class F>
std::size_t CurrentValueSubject<O, F>::subscriberCount() const {
  return state_->count();
}
