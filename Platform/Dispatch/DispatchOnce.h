#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

// A piece of work that runs once, on whichever thread takes it first. Work
// offered ahead to a thread of its own (takeOnNewThread) is never waited for
// before it has begun: a busy machine may start that thread late, and the
// thread that needs the work then performs it itself. Once a thread has taken
// it, any other that performs it waits for its end. Whatever the work throws
// is kept and thrown again to every thread that performs or waits for it, so
// each sees what it would have seen running the work itself.
class DispatchOnce {
 public:
  explicit DispatchOnce(std::function<void()> work);
  DispatchOnce(const DispatchOnce&) = delete;
  DispatchOnce& operator=(const DispatchOnce&) = delete;

  // Runs the work on the calling thread when no thread has taken it yet;
  // true when this call took it. What the work throws is kept for
  // perform() and wait(), never thrown here. The work (and what it holds)
  // is let go once it has run.
  bool take();
  // Runs the work when no thread has taken it yet, and otherwise waits for
  // the end of the run another thread took; then throws what the work threw.
  void perform();
  // Waits until a thread has taken the work and run it to its end; then
  // throws what the work threw.
  void wait();
  // True once the work has run to its end.
  bool isDone() const;

  // Starts a thread of its own that takes the work unless another thread has
  // taken it by then; the thread keeps `once` alive. False when no thread
  // could be started: the work is then left to whichever thread takes or
  // performs it.
  static bool takeOnNewThread(std::shared_ptr<DispatchOnce> once);

 private:
  std::function<void()> work_;
  std::atomic<bool> taken_{false};
  mutable std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  std::exception_ptr failure_;
};
