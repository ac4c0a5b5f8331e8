#include "Platform/Dispatch/WorkerThreads.h"

#include "Platform/Dispatch/ClosingGate.h"

namespace {

// The workers ending. Never destroyed: workers may end after the program's
// static objects.
ClosingGate& endings() {
  static ClosingGate* const gate = new ClosingGate;
  return *gate;
}

// Made first on a worker thread, so it is the last of the thread's own
// objects to go: the thread counts as ending until then.
struct ThreadEnd {
  bool counted = false;
  ~ThreadEnd() {
    if (counted) endings().leave();
  }
};
thread_local ThreadEnd threadEnd;

}  // namespace

void WorkerThreads::started() {
  (void)threadEnd.counted;
}

bool WorkerThreads::mayEnd() {
  if (threadEnd.counted) return !endings().isClosed();
  if (!endings().enter()) return false;
  threadEnd.counted = true;
  return true;
}

int WorkerThreads::ending() {
  return endings().inside();
}

void WorkerThreads::stayUntilExit(std::chrono::milliseconds atMost) {
  endings().close(0, atMost);
}
