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

// Sanitizer builds (whose programs all call stayUntilExit, so link this):
// the leak check at exit reads each thread's dynamic TLS from what it saw of
// __tls_get_addr, which it reads wrongly under this glibc, and its tracer
// now and then scanned a range at a small address and crashed ("Tracer
// caught signal 11": 7 of 120 runs of the web view's tests, ten at a time;
// 0 of 120 with this). Other builds never call it.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}

void WorkerThreads::stayUntilExit(std::chrono::milliseconds atMost) {
  endings().close(0, atMost);
}
