// Definitions of the value and closure publishers (included by Sources.h).
#pragma once

template <class Output>
AnyPublisher<Output, Never> Just(Output value) {
  // Moved in: a list made from braces would copy the value.
  std::vector<Output> values;
  values.push_back(std::move(value));
  return Publishers::Sequence<Output, Never>(std::move(values));
}

template <class Output, class Failure>
AnyPublisher<Output, Failure> Fail(Failure error) {
  return AnyPublisher<Output, Failure>([error](const SubscriberPtr<Output, Failure>& downstream) {
    auto emitter = platform_detail::share<platform_detail::Emitter<Output, Failure>>(downstream);
    emitter->start();
    emitter->complete(Subscribers::Completion<Failure>::failure(error));
  });
}

template <class Output, class Failure>
AnyPublisher<Output, Failure> Empty(bool completeImmediately) {
  return AnyPublisher<Output, Failure>([completeImmediately](
                                           const SubscriberPtr<Output, Failure>& downstream) {
    auto emitter = platform_detail::share<platform_detail::Emitter<Output, Failure>>(downstream);
    emitter->start();
    if (completeImmediately) emitter->complete(Subscribers::Completion<Failure>::finished());
  });
}

template <class Fn, class P>
AnyPublisher<typename P::OutputType, typename P::FailureType> Deferred(Fn makePublisher) {
  using O = typename P::OutputType;
  using F = typename P::FailureType;
  return AnyPublisher<O, F>([makePublisher](const SubscriberPtr<O, F>& downstream) mutable {
    AnyPublisher<O, F>(makePublisher()).subscribe(downstream);
  });
}

namespace Publishers {

template <class Output, class Failure>
AnyPublisher<Output, Failure> Sequence(std::vector<Output> values) {
  return AnyPublisher<Output, Failure>([values = std::move(values)](
                                           const SubscriberPtr<Output, Failure>& downstream) {
    auto emitter = platform_detail::share<platform_detail::Emitter<Output, Failure>>(downstream);
    for (const auto& v : values) emitter->emit(v);
    emitter->complete(Subscribers::Completion<Failure>::finished());
    emitter->start();
  });
}

}  // namespace Publishers

template <class O, class F>
struct Future<O, F>::State {
  std::mutex mutex;
  std::optional<Result<O, F>> result;
  std::vector<platform_detail::EmitterPtr<O, F>> waiting;

  static void deliver(const platform_detail::EmitterPtr<O, F>& emitter,
                      const Result<O, F>& result) {
    if (result.isSuccess()) {
      emitter->emit(result.value());
      emitter->complete(Subscribers::Completion<F>::finished());
    } else {
      emitter->complete(Subscribers::Completion<F>::failure(result.error()));
    }
  }

  void resolve(Result<O, F> r) {
    std::vector<platform_detail::EmitterPtr<O, F>> snapshot;
    {
      std::lock_guard lock(mutex);
      if (result) return;  // a promise is kept once
      result.emplace(std::move(r));
      snapshot.swap(waiting);
    }
    for (auto& emitter : snapshot) deliver(emitter, *result);
  }
};

template <class O, class F>
Future<O, F>::Future(std::function<void(Promise)> body)
    : AnyPublisher<O, F>(nullptr), state_(platform_detail::share<State>()) {
  this->subscribe_ = platform_detail::share<const typename AnyPublisher<O, F>::SubscribeFunction>(
      [state = state_](const SubscriberPtr<O, F>& downstream) {
        auto emitter = platform_detail::share<platform_detail::Emitter<O, F>>(downstream);
        std::weak_ptr<State> weak = state;
        auto* raw = emitter.get();
        emitter->setHooks(nullptr, [weak, raw] {
          if (auto s = weak.lock()) {
            std::lock_guard lock(s->mutex);
            std::erase_if(s->waiting, [&](const auto& e) { return e.get() == raw; });
          }
        });
        std::optional<Result<O, F>> result;
        {
          std::lock_guard lock(state->mutex);
          if (state->result) {
            result = state->result;
          } else {
            state->waiting.push_back(emitter);
          }
        }
        emitter->start();
        if (result) State::deliver(emitter, *result);
      });
  body([state = state_](Result<O, F> result) { state->resolve(std::move(result)); });
}

template <class O, class F>
bool Future<O, F>::isResolved() const {
  std::lock_guard lock(state_->mutex);
  return state_->result.has_value();
}

template <class O, class F>
std::optional<Result<O, F>> Future<O, F>::result() const {
  std::lock_guard lock(state_->mutex);
  return state_->result;
}
