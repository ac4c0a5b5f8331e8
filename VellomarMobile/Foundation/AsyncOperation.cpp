/*
 * Keeps an operation's two state flags behind a lock queue and drives them through start() and
 * finish(), with key-value notices around each write.
 */
#include "VellomarMobile/Foundation/AsyncOperation.h"

#include "VellomarMobile/Foundation/FatalError.h"

AsyncOperation::AsyncOperation()
    : lockQueue_("AsyncOperation", DispatchQoS::defaultQoS, DispatchQueueAttributes::concurrent) {}

bool AsyncOperation::isExecuting() const {
  return lockQueue_.sync([this] { return isExecuting_; });
}

bool AsyncOperation::isFinished() const {
  return lockQueue_.sync([this] { return isFinished_; });
}

void AsyncOperation::setExecuting(bool executing) {
  // Both notices stay outside the barrier block, because an observer that answers by reading
  // isExecuting() would otherwise wait on the queue that is running it.
  willChangeValue("isExecuting");
  lockQueue_.sync(DispatchWorkItemFlags::barrier, [&] { isExecuting_ = executing; });
  didChangeValue("isExecuting");
}

void AsyncOperation::setFinished(bool finished) {
  willChangeValue("isFinished");
  lockQueue_.sync(DispatchWorkItemFlags::barrier, [&] { isFinished_ = finished; });
  didChangeValue("isFinished");
}

void AsyncOperation::start() {
  if (isCancelled()) {
    finish();
    return;
  }
  setFinished(false);
  setExecuting(true);
  main();
}

void AsyncOperation::main() {
  fatalError("Subclasses must implement `main` without overriding super.");
}

void AsyncOperation::finish() {
  // Executing is cleared first, so the two flags are not both true in between.
  setExecuting(false);
  setFinished(true);
}
