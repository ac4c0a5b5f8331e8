// Definitions of the subjects (included by Subjects.h).
#pragma once

#include <algorithm>

namespace platform_detail {

// The subscribers of a subject and its completion.
template <class O, class F>
struct SubjectCore : std::enable_shared_from_this<SubjectCore<O, F>> {
  std::mutex mutex;
  std::vector<EmitterPtr<O, F>> subscribers;
  std::optional<Subscribers::Completion<F>> completion;
  // A value that a subscriber has not asked for yet: dropped (passthrough),
  // or kept as the one current value it gets when it asks (current value).
  Overflow overflow = Overflow::drop;

  // Attaches a subscriber; `initial` (CurrentValueSubject) is queued first,
  // read under the subject's lock so that no send slips in between.
  void attach(const SubscriberPtr<O, F>& downstream,
              const std::function<std::optional<O>()>& initial) {
    auto emitter = std::make_shared<Emitter<O, F>>(downstream);
    std::weak_ptr<SubjectCore> weak = this->shared_from_this();
    Emitter<O, F>* raw = emitter.get();
    emitter->setHooks(nullptr, [weak, raw] {
      if (auto core = weak.lock()) core->detach(raw);
    });
    std::optional<Subscribers::Completion<F>> completed;
    {
      std::lock_guard lock(mutex);
      if (completion) {
        completed = completion;
      } else {
        if (initial) {
          if (auto value = initial()) emitter->emit(std::move(*value));
        }
        subscribers.push_back(emitter);
      }
    }
    emitter->start();
    if (completed) emitter->complete(std::move(*completed));
  }

  void detach(const Emitter<O, F>* emitter) {
    EmitterPtr<O, F> removed;
    std::lock_guard lock(mutex);
    auto it = std::find_if(subscribers.begin(), subscribers.end(),
                           [&](const auto& e) { return e.get() == emitter; });
    if (it != subscribers.end()) {
      removed = std::move(*it);
      subscribers.erase(it);
    }
  }

  void send(const O& value, const std::function<void()>& storeUnderLock) {
    std::vector<EmitterPtr<O, F>> snapshot;
    {
      std::lock_guard lock(mutex);
      if (completion) return;
      if (storeUnderLock) storeUnderLock();
      snapshot = subscribers;
    }
    for (auto& emitter : snapshot) emitter->emit(value, overflow);
  }

  void finish(const Subscribers::Completion<F>& c) {
    std::vector<EmitterPtr<O, F>> snapshot;
    {
      std::lock_guard lock(mutex);
      if (completion) return;
      completion = c;
      snapshot.swap(subscribers);
    }
    for (auto& emitter : snapshot) emitter->complete(c);
  }

  std::size_t count() {
    std::lock_guard lock(mutex);
    return subscribers.size();
  }
};

}  // namespace platform_detail

template <class O, class F>
struct PassthroughSubject<O, F>::State {
  std::shared_ptr<platform_detail::SubjectCore<O, F>> core =
      std::make_shared<platform_detail::SubjectCore<O, F>>();
};

template <class O, class F>
PassthroughSubject<O, F>::PassthroughSubject()
    : AnyPublisher<O, F>(nullptr), state_(std::make_shared<State>()) {
  // The publisher side holds the core strongly: subscribing through a copy
  // that outlived the subject still works (and completes nothing).
  this->subscribe_ = std::make_shared<const typename AnyPublisher<O, F>::SubscribeFunction>(
      [core = state_->core](const SubscriberPtr<O, F>& downstream) {
        core->attach(downstream, nullptr);
      });
}

template <class O, class F>
void PassthroughSubject<O, F>::send(O value) const {
  state_->core->send(value, nullptr);
}

template <class O, class F>
void PassthroughSubject<O, F>::send(const Subscribers::Completion<F>& completion) const {
  state_->core->finish(completion);
}

template <class O, class F>
std::size_t PassthroughSubject<O, F>::subscriberCount() const {
  return state_->core->count();
}

template <class O, class F>
struct CurrentValueSubject<O, F>::State {
  std::shared_ptr<platform_detail::SubjectCore<O, F>> core =
      std::make_shared<platform_detail::SubjectCore<O, F>>();
  O value;  // guarded by core->mutex
  explicit State(O v) : value(std::move(v)) { core->overflow = platform_detail::Overflow::latest; }
};

template <class O, class F>
CurrentValueSubject<O, F>::CurrentValueSubject(O initial)
    : AnyPublisher<O, F>(nullptr), state_(std::make_shared<State>(std::move(initial))) {
  this->subscribe_ = std::make_shared<const typename AnyPublisher<O, F>::SubscribeFunction>(
      [state = state_](const SubscriberPtr<O, F>& downstream) {
        State* s = state.get();
        state->core->attach(downstream, [s]() -> std::optional<O> { return s->value; });
      });
}

template <class O, class F>
O CurrentValueSubject<O, F>::value() const {
  std::lock_guard lock(state_->core->mutex);
  return state_->value;
}

template <class O, class F>
void CurrentValueSubject<O, F>::send(O value) const {
  State* s = state_.get();
  state_->core->send(value, [s, &value] { s->value = value; });
}

template <class O, class F>
void CurrentValueSubject<O, F>::send(const Subscribers::Completion<F>& completion) const {
  state_->core->finish(completion);
}

template <class O, class F>
std::size_t CurrentValueSubject<O, F>::subscriberCount() const {
  return state_->core->count();
}
