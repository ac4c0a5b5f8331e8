/*
 * Tracks which task is running on each thread, and gives a task's context its cancellation and its
 * way back to its executor. resumeOnExecutor queues a block that installs the context through
 * CurrentTaskScope before resuming, so currentTaskContext finds it on whichever thread runs the
 * block. Misused continuations are reported through a replaceable handler.
 */
#include "Platform/Async/Task.h"

#include <cstdio>
#include <cstdlib>

#include "Platform/Async/Continuation.h"

namespace platform_detail {

namespace {
thread_local std::shared_ptr<TaskContext> currentContext;
}

TaskContext::TaskContext(DispatchQueue executor) : executor(std::move(executor)) {}

bool TaskContext::isCancelled() const {
  return cancelled;
}

void TaskContext::cancel() {
  std::vector<std::pair<std::uint64_t, std::function<void()>>> handlers;
  {
    std::lock_guard lock(mutex);
    // Setting the flag under the lock pairs with the check in addCancelHandler: a handler is
    // either in the swapped list or sees the flag and runs at once.
    if (cancelled.exchange(true)) return;
    handlers.swap(cancelHandlers);
  }
  // Run unlocked, because a handler that adds or removes handlers would otherwise deadlock on the
  // mutex.
  for (auto& [id, handler] : handlers) handler();
}

std::uint64_t TaskContext::addCancelHandler(std::function<void()> handler) {
  {
    std::lock_guard lock(mutex);
    if (!isCancelled()) {
      auto id = nextHandlerId++;
      cancelHandlers.emplace_back(id, std::move(handler));
      return id;
    }
  }
  handler();
  return 0;
}

void TaskContext::removeCancelHandler(std::uint64_t id) {
  if (id == 0) return;
  // Declared before the lock so that the handler's captures are destroyed after the mutex is
  // released.
  std::function<void()> released;
  std::lock_guard lock(mutex);
  for (auto it = cancelHandlers.begin(); it != cancelHandlers.end(); ++it) {
    if (it->first == id) {
      released = std::move(it->second);
      cancelHandlers.erase(it);
      break;
    }
  }
}

void TaskContext::resumeOnExecutor(std::function<void()> resume) {
  DispatchQueue queue = [&] {
    std::lock_guard lock(mutex);
    return executor;
  }();
  queue.async([self = shared_from_this(), resume = std::move(resume)] {
    CurrentTaskScope scope(self);
    resume();
  });
}

std::shared_ptr<TaskContext> currentTaskContext() {
  return currentContext;
}

CurrentTaskScope::CurrentTaskScope(std::shared_ptr<TaskContext> context)
    : previous(std::move(currentContext)) {
  currentContext = std::move(context);
}

CurrentTaskScope::~CurrentTaskScope() {
  currentContext = std::move(previous);
}

}  // namespace platform_detail

std::function<void(const std::string&)>& CheckedContinuationMisuse::handler() {
  static auto* h = new std::function<void(const std::string&)>([](const std::string& message) {
    std::fprintf(stderr, "Fatal error: %s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
  });
  return *h;
}

void CheckedContinuationMisuse::report(const std::string& message) {
  handler()(message);
}
