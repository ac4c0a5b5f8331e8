#include "Platform/Dispatch/ClosingGate.h"

bool ClosingGate::enter(bool withinOneInside) {
  const std::lock_guard lock(mutex_);
  if (closed_ && !withinOneInside) return false;
  ++inside_;
  return true;
}

void ClosingGate::leave() {
  const std::lock_guard lock(mutex_);
  --inside_;
  left_.notify_all();
}

void ClosingGate::close(int callersOwn, std::optional<std::chrono::milliseconds> atMost) {
  std::unique_lock lock(mutex_);
  closed_ = true;
  const auto done = [&] { return inside_ <= callersOwn; };
  if (done()) return;
  ++waiting_;
  if (atMost) {
    left_.wait_for(lock, *atMost, done);
  } else {
    left_.wait(lock, done);
  }
  --waiting_;
}

bool ClosingGate::isClosed() const {
  const std::lock_guard lock(mutex_);
  return closed_;
}

int ClosingGate::inside() const {
  const std::lock_guard lock(mutex_);
  return inside_;
}

int ClosingGate::waitingCloses() const {
  const std::lock_guard lock(mutex_);
  return waiting_;
}
