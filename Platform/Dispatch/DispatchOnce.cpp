#include "Platform/Dispatch/DispatchOnce.h"

#include <system_error>
#include <utility>

DispatchOnce::DispatchOnce(std::function<void()> work) : work_(std::move(work)) {}

bool DispatchOnce::take() {
  if (taken_.exchange(true, std::memory_order_acq_rel)) return false;
  // Only the taker touches the work from here on.
  std::exception_ptr failure;
  try {
    if (work_) work_();
  } catch (...) {
    failure = std::current_exception();
  }
  work_ = nullptr;
  std::lock_guard lock(mutex_);
  done_ = true;
  failure_ = std::move(failure);
  ended_.notify_all();
  return true;
}

void DispatchOnce::perform() {
  take();
  wait();
}

void DispatchOnce::wait() {
  std::exception_ptr failure;
  {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return done_; });
    failure = failure_;
  }
  if (failure) std::rethrow_exception(failure);
}

bool DispatchOnce::isDone() const {
  std::lock_guard lock(mutex_);
  return done_;
}

void DispatchOnce::takeAsync(std::shared_ptr<DispatchOnce> once, const DispatchQueue& queue) {
  if (!once) return;
  try {
    queue.async([once = std::move(once)] { once->take(); });
  } catch (const std::system_error&) {
    // No thread for it: the work waits for a thread that needs it.
  }
}
