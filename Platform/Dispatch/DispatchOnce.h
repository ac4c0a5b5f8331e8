#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

#include "Platform/Dispatch/DispatchQueue.h"

// A piece of work that runs once, on whichever thread takes it first. Work
// offered ahead to a queue (takeAsync) is never waited for before it has
// begun: a busy machine may start the queue's thread late, and the thread
// that needs the work then performs it itself. Once a thread has taken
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

  // Offers the work to `queue`: a block there takes it unless another thread
  // has taken it by then, and keeps `once` alive until it has run. A global
  // queue runs it on an idle worker of the shared pool where there is one,
  // which starts sooner than a new thread. When no thread could be started
  // for it, the work is left to whichever thread takes or performs it.
  static void takeAsync(std::shared_ptr<DispatchOnce> once, const DispatchQueue& queue);

 private:
  std::function<void()> work_;
  std::atomic<bool> taken_{false};
  mutable std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  std::exception_ptr failure_;
};
