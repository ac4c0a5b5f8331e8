#include "VellomarMobile/App/ClockControl.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <thread>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Foundation/Date.h"
#include "Platform/Foundation/DateClock.h"
#include "VellomarMobile/App/AppOptions.h"

namespace {

// Hands each whole line read from the pipe to the main queue. Writers come
// and go: at the end of one the pipe is opened again for the next.
void readLines(const std::string& path) {
  for (;;) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR) continue;
      std::cerr << "the clock control " << path << ": " << std::strerror(errno) << std::endl;
      return;
    }
    std::string pending;
    char buffer[256];
    for (;;) {
      const ssize_t count = ::read(fd, buffer, sizeof buffer);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) break;
      pending.append(buffer, static_cast<std::size_t>(count));
      for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
        DispatchQueue::main().async([line = pending.substr(0, end)] {
          if (auto failure = ClockControl::moveTo(line)) {
            std::cerr << "the clock control: " << *failure << std::endl;
          }
        });
        pending.erase(0, end + 1);
      }
    }
    ::close(fd);
  }
}

}  // namespace

std::optional<std::string> ClockControl::listen(const std::string& path) {
  if (::mkfifo(path.c_str(), 0600) != 0 && errno != EEXIST) {
    return "cannot make the named pipe " + path + ": " + std::strerror(errno);
  }
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISFIFO(status.st_mode)) {
    return path + " is not a named pipe";
  }
  std::thread([path] { readLines(path); }).detach();
  return std::nullopt;
}

std::optional<std::string> ClockControl::moveTo(const std::string& line) {
  const auto seconds = AppOptions::secondsSince1970(line);
  if (!seconds) return "\"" + line + "\" is not seconds since 1970";
  const Date instant = Date::fromTimeIntervalSince1970(*seconds);
  const TimeInterval by = instant - Date::now();
  if (by < 0) return "the clock moves only ahead, not back to " + line;
  DateClock::startAt(instant);
  RunLoop::main().skipAhead(SchedulerStride::seconds(by));
  char told[64];
  std::snprintf(told, sizeof told, "%.3f", *seconds);
  std::cout << "the clock moved to " << told << std::endl;
  return std::nullopt;
}
