#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Reactive/Result.h"

// Continuations: bridging callback code into a task.
//
//   int n = co_await withCheckedThrowingContinuation<int>("load", [&](auto continuation) {
//     startLoading([continuation](Result<int> r) { continuation.resume(r); });
//   });
//
// A continuation must be resumed exactly once. A second resume is a misuse:
// it is reported through CheckedContinuationMisuse::handler (by default a
// message and a program stop) and ignored. A continuation whose last copy is
// destroyed without a resume prints a warning and resumes the task with a
// ContinuationLeakError, so the task does not hang forever.
// The task resumes on its executor, never inside `resume`.

struct ContinuationLeakError : std::runtime_error {
  explicit ContinuationLeakError(const std::string& name)
      : std::runtime_error("continuation '" + name + "' was destroyed without being resumed") {}
};

struct CheckedContinuationMisuse {
  // Receives the message; replaceable (tests count misuses).
  static std::function<void(const std::string&)>& handler();
  static void report(const std::string& message);
};

namespace platform_detail {
template <class T, class F>
struct ContinuationState;
}

template <class T, class Failure = Error>
class CheckedContinuation {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, Void, T>;

  void resume(Value value) const;
  void resume() const requires std::is_void_v<T> { resume(Void{}); }
  void resume(Failure error) const requires(!std::is_same_v<Failure, Never>);
  void resume(const Result<Value, Failure>& result) const;
  // The platform's `resume(throwing:)` for an exception object.
  template <class E>
  void resumeThrowing(E exception) const requires std::is_same_v<Failure, Error> {
    resume(std::make_exception_ptr(std::move(exception)));
  }

  explicit CheckedContinuation(
      std::shared_ptr<platform_detail::ContinuationState<T, Failure>> state)
      : state_(std::move(state)) {}

 private:
  std::shared_ptr<platform_detail::ContinuationState<T, Failure>> state_;
};

// Suspends the current task and calls `body` with a continuation; the task
// resumes with the value (or throws the error) passed to it.
template <class T>
Task<T> withCheckedThrowingContinuation(std::string name,
                                        std::function<void(CheckedContinuation<T, Error>)> body);
template <class T>
Task<T> withCheckedContinuation(std::string name,
                                std::function<void(CheckedContinuation<T, Never>)> body);

#include "Platform/Async/detail/ContinuationImpl.inl"
