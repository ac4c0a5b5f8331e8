#include "Platform/Dispatch/WorkerThreads.h"

#include <pthread.h>

#include "Platform/Dispatch/ClosingGate.h"

namespace {

// The workers ending. Never destroyed: workers may end after the program's
// static objects.
ClosingGate& endings() {
  static ClosingGate* const gate = new ClosingGate;
  return *gate;
}

// Set on a worker that chose to end; its destructor runs as the thread ends,
// after the thread's own objects are gone (the thread-local ones included),
// and lets the gate know. A key, not a thread-local object: such an object
// would register its destructor in memory of the thread's own, which a
// worker still waiting at the exit never frees (a leak to the leak check).
pthread_key_t endingKey() {
  static const pthread_key_t key = [] {
    pthread_key_t made;
    pthread_key_create(&made, [](void*) { endings().leave(); });
    return made;
  }();
  return key;
}

}  // namespace

bool WorkerThreads::mayEnd() {
  const pthread_key_t key = endingKey();
  if (pthread_getspecific(key)) return !endings().isClosed();
  if (!endings().enter()) return false;
  static int ending = 1;
  pthread_setspecific(key, &ending);
  return true;
}

int WorkerThreads::ending() {
  return endings().inside();
}

void WorkerThreads::stayUntilExit(std::chrono::milliseconds atMost) {
  endings().close(0, atMost);
}
