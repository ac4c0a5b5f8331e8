// Definition of firstValue (included by PublisherAwait.h).
#pragma once

#include <optional>

template <class P>
requires PublisherType<P> Task<typename P::OutputType> firstValue(P publisher) {
  using O = typename P::OutputType;
  using F = typename P::FailureType;
  AnyPublisher<O, F> source = publisher;
  struct State {
    std::mutex mutex;
    bool finished = false;
    std::optional<CheckedContinuation<O, Error>> continuation;
    AnyCancellable subscription;

    void deliver(std::optional<O> value, Error error) {
      std::optional<CheckedContinuation<O, Error>> c;
      AnyCancellable s;
      {
        std::lock_guard lock(mutex);
        if (finished) return;
        finished = true;
        c.swap(continuation);
        std::swap(s, subscription);
      }
      s.cancel();
      if (!c) return;
      if (value) {
        c->resume(std::move(*value));
      } else {
        c->resume(error);
      }
    }
  };
  auto state = std::make_shared<State>();
  // (Lambdas are named before co_await: g++ 12 destroys a lambda written
  // inside a co_await expression twice.)
  std::function<Task<O>()> operation = [source, state]() -> Task<O> {
    std::function<void(CheckedContinuation<O, Error>)> body =
        [source, state](CheckedContinuation<O, Error> continuation) {
          {
            std::lock_guard lock(state->mutex);
            if (state->finished) {  // cancelled before we got here
              continuation.resume(std::make_exception_ptr(CancellationError()));
              return;
            }
            state->continuation = continuation;
          }
          std::weak_ptr<State> weak = state;
          auto subscription = source.first().sink(
              [weak](const Subscribers::Completion<F>& completion) {
                auto s = weak.lock();
                if (!s) return;
                if (completion.isFailure()) {
                  if constexpr (!std::is_same_v<F, Never>)
                    s->deliver(std::nullopt, toError(completion.error()));
                } else {
                  s->deliver(std::nullopt, std::make_exception_ptr(NoValueError()));
                }
              },
              [weak](const O& value) {
                if (auto s = weak.lock()) s->deliver(value, nullptr);
              });
          std::lock_guard lock(state->mutex);
          if (state->finished) {
            subscription.cancel();
          } else {
            state->subscription = subscription;
          }
        };
    co_return co_await withCheckedThrowingContinuation<O>("firstValue", std::move(body));
  };
  std::function<void()> onCancel = [state] {
    state->deliver(std::nullopt, std::make_exception_ptr(CancellationError()));
  };
  co_return co_await withTaskCancellationHandler<O>(std::move(operation), std::move(onCancel));
}
