// Definitions of the continuations (included by Continuation.h).
#pragma once

#include <cstdio>

namespace platform_detail {

template <class T, class F>
struct ContinuationCore {
  using Value = std::conditional_t<std::is_void_v<T>, Void, T>;
  std::mutex mutex;
  std::atomic<bool> resumed{false};
  std::optional<Result<Value, F>> result;
  std::exception_ptr thrown;  // a leaked continuation
  std::coroutine_handle<> handle;
  std::shared_ptr<TaskContext> context;
  std::string name;

  void resume(std::optional<Result<Value, F>> r, std::exception_ptr error) {
    if (resumed.exchange(true)) {
      CheckedContinuationMisuse::report("continuation '" + name + "' was resumed more than once");
      return;
    }
    {
      std::lock_guard lock(mutex);
      result = std::move(r);
      thrown = std::move(error);
    }
    context->resumeOnExecutor([h = handle] { h.resume(); });
  }
};

// Shared by the copies of one CheckedContinuation: when the last copy goes
// without a resume, the task resumes with ContinuationLeakError.
template <class T, class F>
struct ContinuationState {
  explicit ContinuationState(std::shared_ptr<ContinuationCore<T, F>> c) : core(std::move(c)) {}
  ~ContinuationState() {
    if (core->resumed) return;
    std::fprintf(stderr, "warning: continuation '%s' was destroyed without being resumed\n",
                 core->name.c_str());
    core->resume(std::nullopt, std::make_exception_ptr(ContinuationLeakError(core->name)));
  }
  std::shared_ptr<ContinuationCore<T, F>> core;
};

template <class T, class F>
struct ContinuationAwaiter {
  std::string name;
  std::function<void(CheckedContinuation<T, F>)> body;
  std::shared_ptr<ContinuationCore<T, F>> core;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) {
    auto c = std::make_shared<ContinuationCore<T, F>>();
    c->handle = handle;
    c->context = requireTaskContext();
    c->name = name;
    core = c;
    auto fn = std::move(body);
    // The task may resume on another thread from here on: no use of `this`.
    fn(CheckedContinuation<T, F>(std::make_shared<ContinuationState<T, F>>(c)));
  }
  T await_resume() {
    std::lock_guard lock(core->mutex);
    if (core->thrown) std::rethrow_exception(core->thrown);
    if (core->result->isFailure()) {
      if constexpr (!std::is_same_v<F, Never>) throwFailure(core->result->error());
    }
    if constexpr (!std::is_void_v<T>) return std::move(core->result->value());
  }
};

}  // namespace platform_detail

template <class T, class Failure>
void CheckedContinuation<T, Failure>::resume(Value value) const {
  state_->core->resume(Result<Value, Failure>::success(std::move(value)), nullptr);
}

template <class T, class Failure>
void CheckedContinuation<T, Failure>::resume(Failure error) const
    requires(!std::is_same_v<Failure, Never>) {
  state_->core->resume(Result<Value, Failure>::failure(std::move(error)), nullptr);
}

template <class T, class Failure>
void CheckedContinuation<T, Failure>::resume(const Result<Value, Failure>& result) const {
  state_->core->resume(result, nullptr);
}

template <class T>
Task<T> withCheckedThrowingContinuation(std::string name,
                                        std::function<void(CheckedContinuation<T, Error>)> body) {
  // A named awaiter: g++ 12 mishandles aggregate temporaries in co_await.
  platform_detail::ContinuationAwaiter<T, Error> awaiter{std::move(name), std::move(body), nullptr};
  if constexpr (std::is_void_v<T>) {
    co_await awaiter;
  } else {
    co_return co_await awaiter;
  }
}

template <class T>
Task<T> withCheckedContinuation(std::string name,
                                std::function<void(CheckedContinuation<T, Never>)> body) {
  // A named awaiter: g++ 12 mishandles aggregate temporaries in co_await.
  platform_detail::ContinuationAwaiter<T, Never> awaiter{std::move(name), std::move(body), nullptr};
  if constexpr (std::is_void_v<T>) {
    co_await awaiter;
  } else {
    co_return co_await awaiter;
  }
}
