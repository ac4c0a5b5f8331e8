#include "Platform/Dispatch/WorkerThreads.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

struct Workers {
  std::mutex mutex;
  std::condition_variable gone;
  int ending = 0;
  bool staying = false;
};

// Never destroyed: workers may end after the program's static objects.
Workers& workers() {
  static Workers* shared = new Workers;
  return *shared;
}

// Made first on a worker thread, so it is the last of the thread's own
// objects to go: the thread counts as ending until then.
struct ThreadEnd {
  bool counted = false;
  ~ThreadEnd() {
    if (!counted) return;
    Workers& all = workers();
    const std::lock_guard lock(all.mutex);
    --all.ending;
    all.gone.notify_all();
  }
};
thread_local ThreadEnd threadEnd;

}  // namespace

void WorkerThreads::started() {
  (void)threadEnd.counted;
}

bool WorkerThreads::mayEnd() {
  Workers& all = workers();
  const std::lock_guard lock(all.mutex);
  if (all.staying) return false;
  if (!threadEnd.counted) {
    threadEnd.counted = true;
    ++all.ending;
  }
  return true;
}

int WorkerThreads::ending() {
  Workers& all = workers();
  const std::lock_guard lock(all.mutex);
  return all.ending;
}

void WorkerThreads::stayUntilExit(std::chrono::milliseconds atMost) {
  Workers& all = workers();
  std::unique_lock lock(all.mutex);
  all.staying = true;
  all.gone.wait_for(lock, atMost, [&] { return all.ending == 0; });
}
