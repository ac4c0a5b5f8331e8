#include "Platform/Dispatch/WorkerThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

namespace {

// In a process of its own, as the program's end lasts: a worker that chose
// to end counts as ending until its thread's own objects are gone, the end
// waits for it, and from then on no worker may end. The exit status tells
// what went wrong, bit by bit.
int endWithAWorkerEnding() {
  int wrong = 0;
  std::promise<void> chose, release;
  std::thread ending([&] {
    if (!WorkerThreads::mayEnd()) wrong |= 1;
    chose.set_value();
    release.get_future().wait();
  });
  chose.get_future().wait();
  if (WorkerThreads::ending() != 1) wrong |= 2;
  std::atomic<bool> stayed{false};
  std::thread ender([&] {
    // However long the ending worker takes.
    WorkerThreads::stayUntilExit(std::chrono::hours(1));
    stayed = true;
  });
  // Once the end has begun, an idle worker stays, and the end still waits.
  std::thread idle([&] {
    // (Given up after a while: a worker that may still end fails the test.)
    const auto enough = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (WorkerThreads::mayEnd() && std::chrono::steady_clock::now() < enough) {
      std::this_thread::yield();
    }
    if (WorkerThreads::mayEnd()) wrong |= 32;
  });
  idle.join();
  if (stayed) wrong |= 4;
  release.set_value();
  ending.join();
  ender.join();
  if (!stayed) wrong |= 8;
  if (WorkerThreads::ending() != 0) wrong |= 16;
  return wrong;
}

TEST(WorkerThreadsTest, TheProgramsEndWaitsForAWorkerEndingAndKeepsTheOthers) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(endWithAWorkerEnding()), testing::ExitedWithCode(0), "");
}

}  // namespace
