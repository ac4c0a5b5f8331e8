// Definitions of Task (included by Task.h).
#pragma once

#include <condition_variable>
#include <cstdio>
#include <cstdlib>

#include "Platform/Dispatch/RunLoop.h"

namespace platform_detail {

[[noreturn]] inline void taskFatal(const char* message) {
  std::fprintf(stderr, "Fatal error: %s\n", message);
  std::fflush(stderr);
  std::abort();
}

inline std::shared_ptr<TaskContext> requireTaskContext() {
  auto context = currentTaskContext();
  if (!context) taskFatal("a task awaited something outside of a running task");
  return context;
}

struct TaskPromiseBase {
  std::atomic<int> references{1};
  std::mutex mutex;
  std::condition_variable finishedCondition;
  std::shared_ptr<TaskContext> context;  // guarded by mutex
  bool started = false;
  bool topLevel = false;
  bool cancelledBeforeStart = false;
  std::atomic<bool> done{false};
  std::coroutine_handle<> inlineContinuation;  // the awaiter of a lazy task
  // Set by whichever comes second of "the lazy task finished" and "its awaiter
  // has suspended"; that side resumes the awaiter (see the task's awaiter).
  std::atomic<bool> inlineHandOff{false};
  std::vector<std::pair<std::coroutine_handle<>, std::shared_ptr<TaskContext>>> waiters;
  std::exception_ptr error;

  std::suspend_always initial_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { error = std::current_exception(); }

  // Marks the task done and wakes whoever waits; returns what runs next.
  std::coroutine_handle<> finish(std::coroutine_handle<> self) noexcept {
    std::coroutine_handle<> next;
    std::vector<std::pair<std::coroutine_handle<>, std::shared_ptr<TaskContext>>> others;
    bool releaseRunning;
    {
      std::lock_guard lock(mutex);
      done = true;
      next = inlineContinuation;
      others.swap(waiters);
      releaseRunning = topLevel;
      finishedCondition.notify_all();
    }
    for (auto& [handle, context] : others) {
      context->resumeOnExecutor([h = handle] { h.resume(); });
    }
    if (next) {
      // Finished inside the awaiter's await_suspend: it carries on itself once
      // the stack is back in its frame.
      if (!inlineHandOff.exchange(true)) return std::noop_coroutine();
      return next;
    }
    if (releaseRunning && --references == 0) self.destroy();
    return std::noop_coroutine();
  }
};

template <class T>
class TaskPromise : public TaskPromiseBase {
 public:
  Task<T> get_return_object() {
    return Task<T>(std::coroutine_handle<TaskPromise>::from_promise(*this));
  }
  auto final_suspend() noexcept {
    struct Final {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<TaskPromise> h) noexcept {
        return h.promise().finish(h);
      }
      void await_resume() noexcept {}
    };
    return Final{};
  }
  template <class V>
  void return_value(V&& v) {
    value.emplace(std::forward<V>(v));
  }
  // A task's value may be awaited any number of times: each gets a copy.
  T result() {
    if (error) std::rethrow_exception(error);
    return *value;
  }
  std::optional<T> value;
};

template <>
class TaskPromise<void> : public TaskPromiseBase {
 public:
  Task<void> get_return_object();
  auto final_suspend() noexcept {
    struct Final {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<TaskPromise> h) noexcept {
        return h.promise().finish(h);
      }
      void await_resume() noexcept {}
    };
    return Final{};
  }
  void return_void() {}
  void result() {
    if (error) std::rethrow_exception(error);
  }
};

inline Task<void> TaskPromise<void>::get_return_object() {
  return Task<void>(std::coroutine_handle<TaskPromise>::from_promise(*this));
}

struct SleepState {
  std::mutex mutex;
  std::atomic<bool> fired{false};
  bool cancelled = false;
  std::uint64_t handlerId = 0;
  bool finished = false;
  std::coroutine_handle<> handle;
  std::shared_ptr<TaskContext> context;

  void finish(bool byCancel) {
    if (fired.exchange(true)) return;
    std::uint64_t id;
    {
      std::lock_guard lock(mutex);
      cancelled = byCancel;
      finished = true;
      id = handlerId;
    }
    if (!byCancel) context->removeCancelHandler(id);
    context->resumeOnExecutor([h = handle] { h.resume(); });
  }
  void setHandlerId(std::uint64_t id) {
    bool removeNow;
    {
      std::lock_guard lock(mutex);
      handlerId = id;
      removeNow = finished;
    }
    if (removeNow) context->removeCancelHandler(id);
  }
};

struct SleepAwaiter {
  double seconds;
  std::shared_ptr<SleepState> state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) {
    auto s = std::make_shared<SleepState>();
    s->handle = handle;
    s->context = requireTaskContext();
    state = s;
    // From here on the task may resume on another thread: use `s` only.
    s->setHandlerId(s->context->addCancelHandler([s] { s->finish(true); }));
    if (!s->fired) {
      DispatchQueue::global().asyncAfter(DispatchTime::now() + SchedulerStride(seconds),
                                         [s] { s->finish(false); });
    }
  }
  void await_resume() const {
    if (state->cancelled) throw CancellationError();
  }
};

struct YieldAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) const {
    requireTaskContext()->resumeOnExecutor([handle] { handle.resume(); });
  }
  void await_resume() const noexcept {}
};

}  // namespace platform_detail

template <class T>
Task<T>::Task(Handle handle) : handle_(handle) {}

template <class T>
Task<T>::Task(const Task& other) : handle_(other.handle_) {
  if (handle_) ++handle_.promise().references;
}

template <class T>
Task<T>::Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

template <class T>
Task<T>& Task<T>::operator=(Task other) noexcept {
  std::swap(handle_, other.handle_);
  return *this;
}

template <class T>
Task<T>::~Task() {
  if (handle_ && --handle_.promise().references == 0) handle_.destroy();
}

template <class T>
Task<T> Task<T>::detached(std::function<Task<T>()> body, DispatchQueue queue) {
  // The body lives in this wrapper's frame while its coroutine runs.
  auto wrapper = [](std::function<Task<T>()> fn) -> Task<T> {
    if constexpr (std::is_void_v<T>) {
      co_await fn();
    } else {
      co_return co_await fn();
    }
  };
  Task task = wrapper(std::move(body));
  task.start(std::move(queue));
  return task;
}

template <class T>
Task<T>& Task<T>::start(DispatchQueue queue) {
  if (!handle_) return *this;
  auto& p = handle_.promise();
  std::shared_ptr<platform_detail::TaskContext> context;
  bool cancel;
  {
    std::lock_guard lock(p.mutex);
    if (p.started) return *this;
    p.started = true;
    p.topLevel = true;
    context = p.context = std::make_shared<platform_detail::TaskContext>(std::move(queue));
    cancel = p.cancelledBeforeStart;
  }
  ++p.references;  // held while running, released when it finishes
  if (cancel) context->cancel();
  context->resumeOnExecutor([h = handle_] { h.resume(); });
  return *this;
}

template <class T>
void Task<T>::cancel() const {
  if (!handle_) return;
  auto& p = handle_.promise();
  std::shared_ptr<platform_detail::TaskContext> context;
  {
    std::lock_guard lock(p.mutex);
    if (p.context) {
      context = p.context;
    } else {
      p.cancelledBeforeStart = true;
    }
  }
  if (context) context->cancel();
}

template <class T>
bool Task<T>::isCancelled() const {
  if (!handle_) return false;
  auto& p = handle_.promise();
  std::lock_guard lock(p.mutex);
  return p.context ? p.context->isCancelled() : p.cancelledBeforeStart;
}

template <class T>
bool Task<T>::isDone() const {
  return handle_ && handle_.promise().done;
}

template <class T>
bool Task<T>::isStarted() const {
  if (!handle_) return false;
  std::lock_guard lock(handle_.promise().mutex);
  return handle_.promise().started;
}

template <class T>
T Task<T>::get() {
  if (!handle_) throw std::logic_error("Task::get() on an empty task");
  auto& p = handle_.promise();
  if (!isStarted()) start();
  if (DispatchQueue::isMainThread()) {
    while (!p.done)
      RunLoop::main().runUntil([&] { return p.done.load(); }, SchedulerStride::seconds(3600));
  } else {
    std::unique_lock lock(p.mutex);
    p.finishedCondition.wait(lock, [&] { return p.done.load(); });
  }
  return p.result();
}

template <class T>
auto Task<T>::operator co_await() const {
  struct Awaiter {
    Task task;
    bool await_ready() const noexcept { return task.isDone(); }
    // Returns whether the awaiting task stays suspended.
    bool await_suspend(std::coroutine_handle<> awaiting) {
      auto& p = task.handle_.promise();
      auto context = platform_detail::requireTaskContext();
      {
        std::lock_guard lock(p.mutex);
        if (!p.started) {
          p.started = true;
          if (p.cancelledBeforeStart) {
            p.error = std::make_exception_ptr(CancellationError());
            p.done = true;
            return false;
          }
          // A lazy task runs as part of the awaiting task, below this frame.
          p.context = context;
          p.inlineContinuation = awaiting;
        } else if (p.done) {
          return false;
        } else {
          p.waiters.emplace_back(awaiting, context);
          return true;
        }
      }
      // Run it from here rather than handing over to it by a tail call
      // (which a build without optimisation does not make): when it finishes
      // at once, the stack unwinds to here and the awaiter goes on, so any
      // number of awaits in a row keeps the stack flat. When it suspends
      // first, whoever finishes it resumes the awaiter.
      task.handle_.resume();
      return !p.inlineHandOff.exchange(true);
    }
    T await_resume() { return task.handle_.promise().result(); }
  };
  if (!handle_) platform_detail::taskFatal("co_await on an empty Task");
  return Awaiter{*this};
}

template <class T>
bool Task<T>::isCurrentCancelled() {
  auto context = platform_detail::currentTaskContext();
  return context && context->isCancelled();
}

template <class T>
void Task<T>::checkCancellation() {
  if (isCurrentCancelled()) throw CancellationError();
}

template <class T>
Task<void> Task<T>::sleep(double seconds) {
  platform_detail::SleepAwaiter awaiter{seconds, nullptr};
  co_await awaiter;
}

template <class T>
Task<void> Task<T>::yield() {
  co_await platform_detail::YieldAwaiter{};
}

inline void SwitchToAwaiter::await_suspend(std::coroutine_handle<> handle) const {
  auto context = platform_detail::requireTaskContext();
  {
    std::lock_guard lock(context->mutex);
    context->executor = queue;
  }
  context->resumeOnExecutor([handle] { handle.resume(); });
}

template <class T>
Task<T> withTaskCancellationHandler(std::function<Task<T>()> operation,
                                    std::function<void()> onCancel) {
  auto context = platform_detail::requireTaskContext();
  struct Registration {
    std::shared_ptr<platform_detail::TaskContext> context;
    std::uint64_t id;
    ~Registration() { context->removeCancelHandler(id); }
  } registration{context, context->addCancelHandler(std::move(onCancel))};
  if constexpr (std::is_void_v<T>) {
    co_await operation();
  } else {
    co_return co_await operation();
  }
}
