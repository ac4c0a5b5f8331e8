#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "Platform/Dispatch/DispatchTime.h"

// Dispatch queues: the main queue (bound to the main thread's run loop, see
// RunLoop.h), serial labelled queues, concurrent queues with barriers, and the
// global concurrent queues. A DispatchQueue is a cheap handle: copies refer to
// the same queue, which lives while any handle or any queued block refers to it.

enum class DispatchQoS {
  background,
  utility,
  unspecified,
  defaultQoS,
  userInitiated,
  userInteractive
};

enum class DispatchQueueAttributes { serial, concurrent };

enum class DispatchWorkItemFlags { none, barrier };

namespace platform_detail {
class QueueImpl;
struct WorkItemState;
}  // namespace platform_detail

// A block with a cancel flag. Copies share one state. `perform()` runs the
// block unless it was cancelled; a cancelled item submitted to a queue is
// skipped when its turn comes.
class DispatchWorkItem {
 public:
  explicit DispatchWorkItem(std::function<void()> block);

  void perform() const;
  void cancel() const;
  bool isCancelled() const;
  // Blocks until the item has been performed (or skipped because cancelled).
  void wait() const;
  // Runs `block` on `queue` after the item has been performed.
  void notify(const class DispatchQueue& queue, std::function<void()> block) const;

  bool operator==(const DispatchWorkItem& o) const { return state_ == o.state_; }

 private:
  std::shared_ptr<platform_detail::WorkItemState> state_;
};

class DispatchQueue {
 public:
  // A new serial queue (the platform's `DispatchQueue(label:qos:)`), running
  // its blocks one at a time, in order, on a worker thread of its own.
  explicit DispatchQueue(std::string label, DispatchQoS qos = DispatchQoS::unspecified,
                         DispatchQueueAttributes attributes = DispatchQueueAttributes::serial);

  // The one main queue: its blocks run on the main thread, one per run-loop
  // turn slot, when the main run loop turns (RunLoop::main()).
  static DispatchQueue main();
  // The shared concurrent queue of a quality of service.
  static DispatchQueue global(DispatchQoS qos = DispatchQoS::defaultQoS);
  // The queue whose block is running on this thread, if any.
  static std::optional<DispatchQueue> current();
  // True on the process's initial thread (which runs the main run loop).
  static bool isMainThread();

  const std::string& label() const;
  DispatchQoS qos() const;
  bool isMain() const;
  bool isConcurrent() const;

  // Runs `block` later on the queue. From the queue's own thread (the main
  // thread for the main queue) it still runs later, never inline.
  void async(std::function<void()> block) const;
  void async(DispatchWorkItemFlags flags, std::function<void()> block) const;
  void async(const DispatchWorkItem& item) const;
  void asyncAfter(DispatchTime deadline, std::function<void()> block) const;
  void asyncAfter(DispatchTime deadline, const DispatchWorkItem& item) const;
  // The time the queue's deadlines are read by: the main run loop's
  // (RunLoop::now(), which a test may make virtual) for the main queue, the
  // monotonic clock for the others. A deadline is this plus a wait.
  DispatchTime now() const;

  // Runs `block` on the queue and waits for it (barrier: alone, after every
  // block submitted before it, before every block submitted after it).
  // Calling sync on the serial queue one is running on is a deadlock in the
  // platform; here it stops the program with a message.
  template <class F>
  auto sync(F&& block) const -> std::invoke_result_t<F> {
    return syncImpl(DispatchWorkItemFlags::none, std::forward<F>(block));
  }
  template <class F>
  auto sync(DispatchWorkItemFlags flags, F&& block) const -> std::invoke_result_t<F> {
    return syncImpl(flags, std::forward<F>(block));
  }

  bool operator==(const DispatchQueue& o) const { return impl_ == o.impl_; }

  // Internal: the shared implementation.
  explicit DispatchQueue(std::shared_ptr<platform_detail::QueueImpl> impl)
      : impl_(std::move(impl)) {}
  const std::shared_ptr<platform_detail::QueueImpl>& impl() const { return impl_; }

 private:
  void syncVoid(DispatchWorkItemFlags flags, const std::function<void()>& block) const;

  template <class F>
  auto syncImpl(DispatchWorkItemFlags flags, F&& block) const -> std::invoke_result_t<F> {
    using R = std::invoke_result_t<F>;
    if constexpr (std::is_void_v<R>) {
      syncVoid(flags, [&] { block(); });
    } else {
      std::optional<R> result;
      syncVoid(flags, [&] { result.emplace(block()); });
      return std::move(*result);
    }
  }

  std::shared_ptr<platform_detail::QueueImpl> impl_;
};

// Work under way off the main thread, counted across the process: while an
// OutstandingWork lives (or any copy of it), the work counts. A block given
// to a queue other than the main one holds one from `async` (or
// `asyncAfter`, through its wait) until it has run; a library whose work
// runs outside the queues (a network exchange) holds one while it runs,
// until it has handed its result to a queue. With nothing outstanding and
// nothing due soon on the main queue, what the main thread shows next
// changes only with new input (the window tests take the screen as settled).
class OutstandingWork {
 public:
  OutstandingWork();
  OutstandingWork(const OutstandingWork&);
  OutstandingWork& operator=(const OutstandingWork&) { return *this; }
  ~OutstandingWork();
  // How many are alive now.
  static long count();
};

// Counts outstanding work; `notify` runs a block once the count is zero.
class DispatchGroup {
 public:
  DispatchGroup();
  void enter() const;
  void leave() const;
  // Waits until the count is zero; with a timeout returns false when it ran out.
  void wait() const;
  bool wait(SchedulerStride timeout) const;
  void notify(const DispatchQueue& queue, std::function<void()> block) const;
  void async(const DispatchQueue& queue, std::function<void()> block) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

class DispatchSemaphore {
 public:
  explicit DispatchSemaphore(long value);
  void signal() const;
  void wait() const;
  // Returns false when the timeout ran out first.
  bool wait(SchedulerStride timeout) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};
