#include "Platform/Window/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

struct Handling {
  std::mutex mutex;
  std::condition_variable taken;
  std::function<void(int)> onSignal;
  // The requests taken while no callback was there, oldest first.
  std::vector<int> kept;
  int takenCount = 0;
  bool noting = false;
  bool held = false;
};

// Never destroyed: the signals' thread reads it until the process ends.
Handling& handling() {
  static Handling* const state = new Handling;
  return *state;
}

// The handler only writes the signal's number into the pipe, which is all
// a handler may safely do; the write never blocks (a pipe full of requests
// loses none that matters).
int writeEnd = -1;

void received(int signal) {
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(writeEnd, &number, 1);
  errno = saved;
}

// The callback runs with the lock held, so that one replaced runs no more
// once `handle` returns (the window's queue it posts to may be gone then).
void take(Handling& state, int number) {
  std::lock_guard lock(state.mutex);
  if (state.onSignal) {
    state.onSignal(number);
  } else {
    state.kept.push_back(number);
  }
  ++state.takenCount;
  state.taken.notify_all();
}

void readSignals(int readEnd) {
  for (;;) {
    unsigned char number = 0;
    const ssize_t got = ::read(readEnd, &number, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got != 1) return;
    take(handling(), number);
  }
}

}  // namespace

void TerminationSignals::noteFromNowOn() {
  Handling& state = handling();
  std::lock_guard lock(state.mutex);
  if (state.noting) return;
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0 || ::fcntl(ends[1], F_SETFL, O_NONBLOCK) != 0) {
    throw std::runtime_error("cannot make the termination signals' pipe");
  }
  writeEnd = ends[1];
  std::thread(readSignals, ends[0]).detach();
  struct sigaction action {};
  action.sa_handler = received;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT}) ::sigaction(signal, &action, nullptr);
  state.noting = true;
  // The program's launcher held them back while the program was loaded (a
  // blocked signal outlives the exec): one that came meanwhile is taken now.
  sigset_t requests;
  sigemptyset(&requests);
  sigaddset(&requests, SIGTERM);
  sigaddset(&requests, SIGINT);
  ::pthread_sigmask(SIG_UNBLOCK, &requests, nullptr);
}

void TerminationSignals::handle(std::function<void(int signal)> onSignal) {
  noteFromNowOn();
  Handling& state = handling();
  std::lock_guard lock(state.mutex);
  state.onSignal = std::move(onSignal);
  if (!state.onSignal) return;
  const std::vector<int> kept = std::move(state.kept);
  state.kept.clear();
  for (const int number : kept) state.onSignal(number);
}

void TerminationSignals::waitUntilTaken(int count) {
  Handling& state = handling();
  std::unique_lock lock(state.mutex);
  state.taken.wait(lock, [&] { return state.takenCount >= count; });
}

void TerminationSignals::holdAt(const char* stage) {
  const char* held = std::getenv("VELLOMAR_HOLD_UNTIL_SIGNALLED");
  if (!held || std::strcmp(held, stage) != 0) return;
  {
    Handling& state = handling();
    std::lock_guard lock(state.mutex);
    if (state.held) return;
    state.held = true;
  }
  std::fprintf(stderr, "holding at %s until a request to end comes\n", stage);
  std::fflush(stderr);
  bool noting = false;
  {
    Handling& state = handling();
    std::lock_guard lock(state.mutex);
    noting = state.noting;
  }
  sigset_t requests;
  sigemptyset(&requests);
  sigaddset(&requests, SIGTERM);
  sigaddset(&requests, SIGINT);
  sigset_t blocked;
  ::pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
  if (!noting && sigismember(&blocked, SIGTERM) == 1 && sigismember(&blocked, SIGINT) == 1) {
    // Before the requests are noted, while the launcher holds them back:
    // the request is waited for here and sent again, to be taken (still held
    // back until then) once they are noted.
    int number = 0;
    while (sigwait(&requests, &number) != 0) {
    }
    ::raise(number);
    return;
  }
  waitUntilTaken(1);
}
