// The desktop's requests to end the program reach the program's own
// callback, on a thread where it may post anything, instead of ending it,
// however early they come: a request before any callback is kept for the
// first one given, and one sent before the window's queue is open closes
// the window once it is.
#include "Platform/Window/TerminationSignals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <future>
#include <mutex>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Window/DesktopWindowHost.h"

namespace {

TEST(TerminationSignals, EachRequestToEndIsHandedToTheCallback) {
  EXPECT_EXIT(
      {
        std::vector<int> received;
        std::promise<void> all;
        TerminationSignals::handle([&](int signal) {
          received.push_back(signal);
          if (received.size() == 2) all.set_value();
        });
        for (const int signal : {SIGTERM, SIGINT}) std::raise(signal);
        all.get_future().wait();
        std::exit(received == std::vector<int>{SIGTERM, SIGINT} ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

// In a process of its own: requests noted while no callback is there are
// handed to the next one given, before its `handle` returns, and a callback
// replaced hears no more. The exit status tells what went wrong, bit by bit.
int keepRequestsForTheNextCallback() {
  int wrong = 0;
  TerminationSignals::noteFromNowOn();
  std::raise(SIGTERM);
  std::raise(SIGINT);
  TerminationSignals::waitUntilTaken(2);
  std::vector<int> first;
  TerminationSignals::handle([&](int signal) { first.push_back(signal); });
  if (first != std::vector<int>{SIGTERM, SIGINT}) wrong |= 1;
  TerminationSignals::handle(nullptr);
  std::raise(SIGTERM);
  TerminationSignals::waitUntilTaken(3);
  if (first.size() != 2) wrong |= 2;
  std::vector<int> second;
  TerminationSignals::handle([&](int signal) { second.push_back(signal); });
  if (second != std::vector<int>{SIGTERM}) wrong |= 4;
  return wrong;
}

TEST(TerminationSignals, RequestsBeforeAnyCallbackAreKeptForTheNextOne) {
  EXPECT_EXIT(std::exit(keepRequestsForTheNextCallback()), testing::ExitedWithCode(0), "");
}

// In a process of its own, on SDL's window system without a display: a
// request taken before the window opened closes it at the loop's first
// turns (its quit posted once the window's queue is open, not into none).
// A lost one leaves the loop running until the guard ends the process.
int closeAWindowAskedToEndBeforeItOpened() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  TerminationSignals::noteFromNowOn();
  std::raise(SIGTERM);
  TerminationSignals::waitUntilTaken(1);
  std::string error;
  const auto host = DesktopWindowHost::open({.scale = 1}, &error);
  if (!host) return 2;
  host->attach();
  // Only against a hang: the closing takes a turn or two.
  DispatchQueue::main().asyncAfter(DispatchQueue::main().now() + SchedulerStride::seconds(10),
                                   [] { std::_Exit(1); });
  RunLoop::main().run();
  host->detach();
  return 0;
}

TEST(TerminationSignals, ARequestBeforeTheWindowOpenedClosesItOnceOpen) {
  EXPECT_EXIT(std::exit(closeAWindowAskedToEndBeforeItOpened()), testing::ExitedWithCode(0), "");
}

}  // namespace
