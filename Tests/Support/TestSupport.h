#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/DispatchTime.h"
#include "Platform/Dispatch/RunLoop.h"

// Helpers shared by every test program. The shared test main runs the tests
// on the process's main thread (the main queue's thread) and, after every
// test, drops whatever the test left on the main run loop.

namespace testsupport {

// Turns the main run loop until `done()` is true or the timeout runs out;
// returns `done()`. For waiting on background work.
inline bool runMainLoopUntil(const std::function<bool()>& done,
                             SchedulerStride timeout = SchedulerStride::seconds(10)) {
  return RunLoop::main().runUntil(done, timeout);
}

// Turns the main run loop until nothing is due now.
inline int drainMainLoop() {
  return RunLoop::main().runUntilIdle();
}

// Turns the main run loop until the process is at rest: no work outstanding
// off the main thread (a block on any other queue, a transfer under way: see
// OutstandingWork) and then no block waiting on the main queue. Whatever the
// work started so far was going to deliver has been delivered by then, however
// late it comes, so a test that ends in "nothing arrived" closes with it.
// Deadlines and timers still to come are not waited for: a test that needs
// them drives the virtual clock. Returns false when `timeout` ran out first.
inline bool runMainLoopUntilAtRest(SchedulerStride timeout = SchedulerStride::seconds(10)) {
  // Outstanding work first: a block posts its results before it stops
  // counting, so none of them can slip between the two readings.
  return RunLoop::main().runUntil(
      [] { return OutstandingWork::count() == 0 && RunLoop::main().pendingBlockCount() == 0; },
      timeout);
}

// Marks the running test's skip as the point of the test: a case that only
// applies to some runs, such as the pass under a named time zone. Under CI
// every other skip fails its program (Tests/Support/TestMain.cpp). Call it
// right before GTEST_SKIP().
inline void skipByDesign() {
  testing::Test::RecordProperty("skip", "by design");
}

}  // namespace testsupport
