#pragma once

#include <gtest/gtest.h>

#include <functional>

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

// Turns the main run loop (timers included) for `seconds` of real time.
inline void runMainLoopFor(double seconds) {
  RunLoop::main().run(DispatchTime::now() + SchedulerStride(seconds));
}

// Marks the running test's skip as the point of the test: a case that only
// applies to some runs, such as the pass under a named time zone. Under CI
// every other skip fails its program (Tests/Support/TestMain.cpp). Call it
// right before GTEST_SKIP().
inline void skipByDesign() {
  testing::Test::RecordProperty("skip", "by design");
}

}  // namespace testsupport
