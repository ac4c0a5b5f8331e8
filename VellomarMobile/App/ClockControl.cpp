#include "VellomarMobile/App/ClockControl.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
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

// Hands each whole line read from the pipe to the main queue, whichever
// writer wrote it. Reads until the pipe fails: it has a writer of its own
// (listen), so that a test's writer leaving is no end of it.
void readLines(int fd, const std::string& path) {
  std::string pending;
  char buffer[256];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      std::cerr << "the clock control " << path << ": "
                << (count < 0 ? std::strerror(errno) : "the pipe was closed") << std::endl;
      return;
    }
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
}

// Why the file open at `fd` is not a pipe to take the clock's moves from:
// only a named pipe of this user's own that no one else may write to is.
std::optional<std::string> refusal(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return std::string(": ") + std::strerror(errno);
  if (!S_ISFIFO(status.st_mode)) return std::string(" is not a named pipe");
  if (status.st_uid != ::geteuid()) {
    return " belongs to another user (uid " + std::to_string(status.st_uid) + ")";
  }
  if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(status.st_mode & 07777));
    return std::string(" may be written by others than its owner (mode ") + mode + ")";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ClockControl::listen(const std::string& path) {
  if (::mkfifo(path.c_str(), 0600) != 0 && errno != EEXIST) {
    return "cannot make the named pipe " + path + ": " + std::strerror(errno);
  }
  // Judged by what was opened, not by the name, which may be another file by
  // then: opened without following a link and without waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ELOOP)
      return "the clock control " + path + " is a symbolic link, not a named pipe";
    return "the clock control " + path + ": " + std::strerror(errno);
  }
  if (auto refused = refusal(fd)) {
    ::close(fd);
    return "the clock control " + path + *refused;
  }
  // The pipe's own writer, through the descriptor rather than the name, kept
  // open for as long as the app runs: a read waits for the next line rather
  // than ending with the test's writer.
  const std::string opened = "/proc/self/fd/" + std::to_string(fd);
  const int writer = ::open(opened.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  const int flags = ::fcntl(fd, F_GETFL);
  if (writer < 0 || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const std::string failure = std::strerror(errno);
    if (writer >= 0) ::close(writer);
    ::close(fd);
    return "the clock control " + path + ": " + failure;
  }
  std::thread([fd, path] { readLines(fd, path); }).detach();
  return std::nullopt;
}

std::optional<std::string> ClockControl::moveTo(const std::string& line) {
  const auto seconds = AppOptions::secondsSince1970(line);
  if (!seconds) return "\"" + line + "\" is not seconds since 1970";
  const Date instant = Date::fromTimeIntervalSince1970(*seconds);
  const TimeInterval by = instant - Date::now();
  if (by < 0) return "the clock moves only ahead, not back to " + line;
  // The run loop's deadlines are brought as much closer: no further than a
  // stride reaches.
  const TimeInterval farthest = SchedulerStride::longest().timeInterval();
  if (by > farthest) {
    char most[96];
    std::snprintf(most, sizeof most, "the clock moves at most %.0f seconds (%.0f years) ahead",
                  std::floor(farthest), std::floor(farthest / (365.25 * 24 * 3600)));
    return std::string(most) + " at once, not to " + line;
  }
  DateClock::startAt(instant);
  RunLoop::main().skipAhead(SchedulerStride::seconds(by));
  char told[64];
  std::snprintf(told, sizeof told, "%.3f", *seconds);
  std::cout << "the clock moved to " << told << std::endl;
  return std::nullopt;
}
