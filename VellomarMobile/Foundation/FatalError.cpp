/*
 * Keeps one process-wide stop closure behind a mutex and sends fatalError calls through a copy of
 * it. The lock covers only reading and replacing the closure, not running it, so a running closure
 * may itself call replace or restore without deadlock.
 */
#include "VellomarMobile/Foundation/FatalError.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {
std::mutex& closureMutex() {
  static std::mutex mutex;
  return mutex;
}
}  // namespace

FatalErrorWrapper::StopClosure FatalErrorWrapper::defaultFatalErrorClosure() {
  return [](const std::string& message, const std::string& file, std::uint32_t line) {
    std::fprintf(stderr, "Fatal error: %s: file %s, line %u\n", message.c_str(), file.c_str(),
                 static_cast<unsigned>(line));
    std::fflush(stderr);
    std::abort();
  };
}

FatalErrorWrapper::StopClosure& FatalErrorWrapper::storage() {
  static StopClosure closure = defaultFatalErrorClosure();
  return closure;
}

FatalErrorWrapper::StopClosure FatalErrorWrapper::closure() {
  std::lock_guard lock(closureMutex());
  // The return value is copied while the lock is held, so a later setClosure cannot destroy the
  // closure a caller is about to run.
  return storage();
}

void FatalErrorWrapper::setClosure(StopClosure closure) {
  std::lock_guard lock(closureMutex());
  storage() = std::move(closure);
}

void FatalErrorWrapper::replace(StopClosure closure) {
  setClosure(std::move(closure));
}

void FatalErrorWrapper::restore() {
  setClosure(defaultFatalErrorClosure());
}

void fatalError(const std::function<std::string()>& message, SourceLocation location) {
  auto closure = FatalErrorWrapper::closure();
  std::string text = message ? message() : std::string();
  // Calling an empty std::function would throw std::bad_function_call, so an empty closure falls
  // through to the abort.
  if (closure) closure(text, location.file_name(), location.line());
  std::abort();  // the closure returned: stop anyway
}

void fatalError(const std::string& message, SourceLocation location) {
  fatalError([&] { return message; }, location);
}
