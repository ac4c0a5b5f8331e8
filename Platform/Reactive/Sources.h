#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "Platform/Reactive/Publisher.h"

// Publishers made from values or closures.

// One value, then finished.
template <class Output>
AnyPublisher<Output, Never> Just(Output value);

// Fails at once with `error`.
template <class Output, class Failure>
AnyPublisher<Output, Failure> Fail(Failure error);

// No value; finishes at once, or never when `completeImmediately` is false.
template <class Output, class Failure = Never>
AnyPublisher<Output, Failure> Empty(bool completeImmediately = true);

// Calls `makePublisher` for each subscriber, and subscribes to its result.
template <class Fn, class P = std::decay_t<std::invoke_result_t<Fn&>>>
AnyPublisher<typename P::OutputType, typename P::FailureType> Deferred(Fn makePublisher);

namespace Publishers {
// The values of a list, one by one, then finished (the platform's `[...].publisher`).
// (Failure defaults to Never: Publishers::Sequence<int>({1, 2, 3}).)
template <class Output, class Failure = Never>
AnyPublisher<Output, Failure> Sequence(std::vector<Output> values);
// The values of every publisher as they come; finishes when all finished
// (defined in PublisherCombining.h).
template <class Output, class Failure>
AnyPublisher<Output, Failure> MergeMany(std::vector<AnyPublisher<Output, Failure>> publishers);
}  // namespace Publishers

// Runs its body at creation (on the creating thread), with a promise that
// the body (or anything it hands the promise to) calls once with the result;
// later calls are ignored. Hot and shared: every subscriber, early or late,
// receives the one outcome (a value then finished, or the failure). A
// subscriber's cancel does not stop the work.
template <class Output, class Failure>
class Future : public AnyPublisher<Output, Failure> {
 public:
  using Promise = std::function<void(Result<Output, Failure>)>;
  explicit Future(std::function<void(Promise)> body);

  bool isResolved() const;
  std::optional<Result<Output, Failure>> result() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

#include "Platform/Reactive/detail/SourcesImpl.inl"
