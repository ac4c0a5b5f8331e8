/*
 * Tests taskSleep and QueuedDelay, mostly against a virtual clock that moves when the test
 * advances it. The usual cycle is to start a task on the main run loop, drain the loop so the task
 * reaches its sleep, advance the scheduler, and drain the loop again so the task can resume.
 * Skipping a drain would check the log before the task had a chance to run. One test uses the
 * default scheduler and real time instead.
 */
#include "VellomarMobile/Foundation/QueuedDelay.h"

#include <gtest/gtest.h>

#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Tests/Support/TestSupport.h"

namespace {
// The tag is logged after the sleep, so the log shows which waits ended and in what order. The log
// is held by reference and must outlive the task.
Task<void> waitAndRecord(double seconds, AnyScheduler scheduler, std::vector<double>& log,
                         double tag) {
  co_await taskSleep(seconds, scheduler);
  log.push_back(tag);
}
}  // namespace

TEST(QueuedDelayTest, WaitsUntilTheVirtualClockHasAdvanced) {
  TestScheduler scheduler;
  std::vector<double> log;
  auto task =
      Task<void>::onMain([&]() -> Task<void> { co_await waitAndRecord(1.2, scheduler, log, 1); });
  RunLoop::main().runUntilIdle();
  // 1.1 of the 1.2 seconds have passed, so the wait must still be pending; the next 0.1 completes
  // it.
  scheduler.advance(1.1);
  RunLoop::main().runUntilIdle();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(task.isDone());
  scheduler.advance(0.1);
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(log, (std::vector<double>{1}));
  EXPECT_TRUE(task.isDone());
  scheduler.advance(10);
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(log.size(), 1u);  // resumed exactly once
}

TEST(QueuedDelayTest, AZeroDelayStillWaitsForTheScheduler) {
  TestScheduler scheduler;
  std::vector<double> log;
  auto task =
      Task<void>::onMain([&]() -> Task<void> { co_await waitAndRecord(0, scheduler, log, 0); });
  RunLoop::main().runUntilIdle();
  EXPECT_TRUE(log.empty());
  // Advancing without an amount is enough to release a zero delay, but draining the run loop alone
  // was not.
  scheduler.advance();
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(log.size(), 1u);
}

TEST(QueuedDelayTest, CancellingTheCallerNeitherShortensNorFailsTheWait) {
  TestScheduler scheduler;
  std::vector<double> log;
  auto task =
      Task<void>::onMain([&]() -> Task<void> { co_await waitAndRecord(0.5, scheduler, log, 1); });
  RunLoop::main().runUntilIdle();
  // Cancelling leaves the full 0.5 seconds to wait, and get() later returns without throwing.
  task.cancel();
  RunLoop::main().runUntilIdle();
  EXPECT_FALSE(task.isDone());
  scheduler.advance(0.5);
  RunLoop::main().runUntilIdle();
  EXPECT_TRUE(task.isDone());
  EXPECT_NO_THROW(task.get());
  EXPECT_EQ(log.size(), 1u);
}

TEST(QueuedDelayTest, TwoWaitsOnOneSchedulerResumeIndependently) {
  TestScheduler scheduler;
  std::vector<double> log;
  // The longer wait starts first, so the final order 0.1, 0.2 follows the due times and not the
  // starting order.
  auto a =
      Task<void>::onMain([&]() -> Task<void> { co_await waitAndRecord(0.2, scheduler, log, 0.2); });
  auto b =
      Task<void>::onMain([&]() -> Task<void> { co_await waitAndRecord(0.1, scheduler, log, 0.1); });
  RunLoop::main().runUntilIdle();
  scheduler.advance(0.1);
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(log, (std::vector<double>{0.1}));
  scheduler.advance(0.1);
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(log, (std::vector<double>{0.1, 0.2}));
}

TEST(QueuedDelayTest, DefaultsToTheMainQueueAndResumesOnTheMainThread) {
  bool onMain = false;
  auto start = DispatchTime::now();
  auto task = Task<void>::detached(
      [&]() -> Task<void> {
        co_await taskSleep(0.02);
        onMain = DispatchQueue::isMainThread();
      },
      DispatchQueue::main());
  task.get();
  EXPECT_TRUE(onMain);
  // Real time is checked with a lower bound alone, because a busy machine may resume the task
  // later than 20 ms.
  EXPECT_GE((DispatchTime::now() - start).timeInterval(), 0.02);
}

TEST(QueuedDelayTest, ADelayObjectKeepsItsScheduler) {
  TestScheduler scheduler;
  QueuedDelay delay(scheduler);
  EXPECT_TRUE(delay.queue == scheduler.eraseToAnyScheduler());
}
