#include "Platform/Window/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

struct Handling {
  std::mutex mutex;
  std::function<void(int)> onSignal;
  int pipe[2] = {-1, -1};
};

// Never destroyed: the signals' thread reads it until the process ends.
Handling& handling() {
  static Handling* const state = new Handling;
  return *state;
}

// The handler only writes the signal's number into the pipe, which is all
// a handler may safely do.
int writeEnd = -1;

void received(int signal) {
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(writeEnd, &number, 1);
  errno = saved;
}

void readSignals(int readEnd) {
  for (;;) {
    unsigned char number = 0;
    const ssize_t got = ::read(readEnd, &number, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got != 1) return;
    std::function<void(int)> onSignal;
    {
      std::lock_guard lock(handling().mutex);
      onSignal = handling().onSignal;
    }
    if (onSignal) onSignal(number);
  }
}

}  // namespace

void TerminationSignals::handle(std::function<void(int signal)> onSignal) {
  Handling& state = handling();
  std::lock_guard lock(state.mutex);
  state.onSignal = std::move(onSignal);
  if (state.pipe[0] >= 0) return;
  if (::pipe2(state.pipe, O_CLOEXEC) != 0) {
    throw std::runtime_error("cannot make the termination signals' pipe");
  }
  writeEnd = state.pipe[1];
  std::thread(readSignals, state.pipe[0]).detach();
  struct sigaction action {};
  action.sa_handler = received;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT}) ::sigaction(signal, &action, nullptr);
}
