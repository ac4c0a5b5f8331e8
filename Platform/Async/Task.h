#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/DispatchTime.h"

// Async tasks: C++20 coroutines standing in for the platform's async functions.
//
//   Task<int> fetchCount() {                     // an async function
//     auto data = co_await loadData();           // awaits another Task
//     co_return static_cast<int>(data.size());
//   }
//   auto task = Task<int>::onMain([]() -> Task<int> { co_return co_await fetchCount(); });
//   task.cancel();                               // cooperative cancellation
//
// A Task returned by a coroutine function is lazy: it runs when awaited (as
// part of the awaiting task) or when started with `start(queue)`.
// `Task<T>::detached(body, queue)` / `Task<T>::onMain(body)` start a new
// top-level task at once on a queue. A top-level task has an executor (its
// queue): whenever it resumes after waiting for something outside itself (a
// continuation, a publisher, a sleep, another top-level task), it resumes on
// that queue; `co_await switchTo(queue)` moves it. A task that throws passes
// the exception to whoever awaits it (or to `get()`). A task's outcome can be
// awaited any number of times: every await gets a copy of the value.
//
// Cancellation is cooperative: `cancel()` marks the task (and the tasks it
// awaits) cancelled and runs the cancellation handlers registered with
// withTaskCancellationHandler; `Task<>::checkCancellation()` throws
// CancellationError, and `Task<>::sleep` ends early with it.

struct CancellationError : std::runtime_error {
  CancellationError() : std::runtime_error("CancellationError") {}
};

namespace platform_detail {

// What a running task needs to know about itself: where it resumes, and
// whether it was cancelled. Shared by a top-level task and every lazy task it
// awaits (so `switchTo` moves the whole task, callers included).
struct TaskContext : std::enable_shared_from_this<TaskContext> {
  explicit TaskContext(DispatchQueue executor);
  DispatchQueue executor;  // guarded by mutex
  std::atomic<bool> cancelled{false};
  std::mutex mutex;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> cancelHandlers;
  std::uint64_t nextHandlerId = 1;

  bool isCancelled() const;
  void cancel();
  // Returns 0 when the task is already cancelled (the handler ran at once).
  std::uint64_t addCancelHandler(std::function<void()> handler);
  void removeCancelHandler(std::uint64_t id);
  // Runs `resume` on the executor with this context current.
  void resumeOnExecutor(std::function<void()> resume);
};

// The context of the task running on this thread (null outside tasks).
std::shared_ptr<TaskContext> currentTaskContext();
struct CurrentTaskScope {
  explicit CurrentTaskScope(std::shared_ptr<TaskContext> context);
  ~CurrentTaskScope();
  std::shared_ptr<TaskContext> previous;
};

template <class T>
class TaskPromise;

}  // namespace platform_detail

template <class T = void>
class Task {
 public:
  using promise_type = platform_detail::TaskPromise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle handle);
  Task(const Task& other);
  Task(Task&& other) noexcept;
  Task& operator=(Task other) noexcept;
  ~Task();

  // Starts a top-level task running `body` on `queue` (default: the global
  // queue). The body (a lambda returning Task<T>) is kept alive while it runs.
  static Task detached(std::function<Task<T>()> body,
                       DispatchQueue queue = DispatchQueue::global());
  // The same on the main queue (the platform's main-actor task).
  static Task onMain(std::function<Task<T>()> body) {
    return detached(std::move(body), DispatchQueue::main());
  }
  // Starts this lazy task as a top-level task on `queue`; returns *this.
  Task& start(DispatchQueue queue = DispatchQueue::global());

  void cancel() const;
  bool isCancelled() const;
  bool isDone() const;
  bool isStarted() const;

  // The outcome of a finished task: its value, or its exception rethrown.
  // Waits for it first: on the main thread by turning the main run loop, on
  // other threads by blocking. Starts a lazy task on the global queue.
  T get();

  // co_await task: runs a lazy task inline as part of the awaiting task, or
  // waits for a started one (resuming on the awaiter's executor).
  auto operator co_await() const;

  // ---- Static helpers about the current task (Task<> is Task<void>) --------
  static bool isCurrentCancelled();
  // Throws CancellationError when the current task is cancelled.
  static void checkCancellation();
  // Suspends for `seconds` on the real clock; throws CancellationError at
  // once when the task is (or gets) cancelled.
  static Task<void> sleep(double seconds);
  // Lets other work on the executor run first.
  static Task<void> yield();

  const Handle& handle() const { return handle_; }

 private:
  Handle handle_{};
};

// co_await switchTo(queue): the rest of the task runs on `queue` (and resumes
// there after later waits).
struct SwitchToAwaiter {
  DispatchQueue queue;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) const;
  void await_resume() const noexcept {}
};
inline SwitchToAwaiter switchTo(DispatchQueue queue) {
  return SwitchToAwaiter{std::move(queue)};
}

// Runs `operation`; if the current task is cancelled meanwhile (or already
// was), `onCancel` runs once, on the thread that cancels.
template <class T>
Task<T> withTaskCancellationHandler(std::function<Task<T>()> operation,
                                    std::function<void()> onCancel);

#include "Platform/Async/detail/TaskImpl.inl"
