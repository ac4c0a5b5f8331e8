#include "VellomarMobile/Foundation/FatalError.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {
std::mutex& closureMutex() {
  static std::mutex mutex;
  return mutex;
}
FatalErrorWrapper::StopClosure& installedClosure() {
  static FatalErrorWrapper::StopClosure closure = FatalErrorWrapper::defaultClosure();
  return closure;
}
}  // namespace

FatalErrorWrapper::StopClosure FatalErrorWrapper::defaultClosure() {
  return [](const std::string& message, const std::string& file, int line) {
    std::fprintf(stderr, "Fatal error: %s: file %s, line %d\n", message.c_str(), file.c_str(),
                 line);
    std::fflush(stderr);
    std::abort();
  };
}

void FatalErrorWrapper::replace(StopClosure closure) {
  std::lock_guard lock(closureMutex());
  installedClosure() = std::move(closure);
}

void FatalErrorWrapper::restore() {
  replace(defaultClosure());
}

FatalErrorWrapper::StopClosure FatalErrorWrapper::current() {
  std::lock_guard lock(closureMutex());
  return installedClosure();
}

void fatalError(const std::function<std::string()>& message, std::source_location location) {
  std::string text = message ? message() : std::string();
  auto closure = FatalErrorWrapper::current();
  if (closure) closure(text, location.file_name(), static_cast<int>(location.line()));
  std::abort();  // the closure returned: stop anyway
}

void fatalError(const std::string& message, std::source_location location) {
  fatalError([&] { return message; }, location);
}
