#include "Platform/Reactive/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"

TEST(TestSchedulerTest, RunsActionsOnlyWhenTheClockIsAdvanced) {
  TestScheduler scheduler;
  AnyScheduler any = scheduler;
  std::vector<int> ran;
  any.schedule(any.now() + 1.0, [&] { ran.push_back(1); });
  any.schedule(any.now() + 0.5, [&] { ran.push_back(2); });
  any.schedule([&] { ran.push_back(0); });
  EXPECT_TRUE(ran.empty());
  scheduler.advance(0.0);
  EXPECT_EQ(ran, (std::vector<int>{0}));
  scheduler.advance(0.49);
  EXPECT_EQ(ran, (std::vector<int>{0}));
  scheduler.advance(0.01);
  EXPECT_EQ(ran, (std::vector<int>{0, 2}));
  scheduler.run();
  EXPECT_EQ(ran, (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(scheduler.now(), SchedulerTime::fromNanoseconds(1'000'000'000));
}

TEST(TestSchedulerTest, RepeatingScheduleRunsEveryIntervalUntilCancelled) {
  TestScheduler scheduler;
  AnyScheduler any = scheduler;
  int count = 0;
  auto cancellable =
      any.schedule(any.now() + 1.0, SchedulerStride(1.0), SchedulerStride(), [&] { ++count; });
  scheduler.advance(3.5);
  EXPECT_EQ(count, 3);
  cancellable.cancel();
  scheduler.advance(10.0);
  EXPECT_EQ(count, 3);
}

TEST(ImmediateSchedulerTest, RunsInline) {
  int count = 0;
  ImmediateScheduler::shared().schedule([&] { ++count; });
  EXPECT_EQ(count, 1);
}

TEST(QueueSchedulerTest, MainQueueSchedulerRunsOnALaterTurn) {
  AnyScheduler main = DispatchQueue::main();
  ASSERT_NE(main.queue(), nullptr);
  EXPECT_TRUE(main.queue()->isMain());
  bool ran = false;
  main.schedule([&] { ran = true; });
  EXPECT_FALSE(ran);
  RunLoop::main().runOneTurn();
  EXPECT_TRUE(ran);
}

// The main queue's schedulers read the main run loop's clock, which fires
// their deadlines: a delay measured off their now() waits as long on a
// test's virtual clock as on the real one. A worker queue's reads the
// monotonic clock.
TEST(QueueSchedulerTest, MainQueueSchedulersTellTheTimeTheirDeadlinesAreReadBy) {
  RunLoop::main().useVirtualClock();
  for (AnyScheduler main : {AnyScheduler(DispatchQueue::main()), UIScheduler::shared()}) {
    SCOPED_TRACE(main.description());
    EXPECT_EQ(main.now(), RunLoop::main().now());
    int fires = 0;
    main.schedule(main.now() + 0.5, SchedulerStride(), [&] { ++fires; });
    AnyCancellable every = main.schedule(main.now() + 0.25, SchedulerStride(0.25),
                                         SchedulerStride(), [&] { ++fires; });
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(fires, 0);
    RunLoop::main().advance(0.5);
    EXPECT_EQ(fires, 3);  // the repeat twice, the one-shot once
  }
  RunLoop::main().reset();
  AnyScheduler worker = DispatchQueue("Worker");
  const DispatchTime before = DispatchTime::now();
  EXPECT_GE(worker.now(), before);
  EXPECT_LE(worker.now(), DispatchTime::now());
}

TEST(UISchedulerTest, RunsAtOnceOnTheMainThreadAndOnTheMainQueueFromOtherThreads) {
  AnyScheduler ui = UIScheduler::shared();
  std::vector<std::string> ran;
  ui.schedule([&] { ran.push_back("main"); });
  EXPECT_EQ(ran, (std::vector<std::string>{"main"}));  // at once

  // Work from another thread waits for the main queue, and work scheduled on
  // the main thread meanwhile queues behind it, keeping the order.
  std::thread([&] {
    ui.schedule(
        [&] { ran.push_back(DispatchQueue::isMainThread() ? "worker on main" : "worker"); });
  }).join();
  ui.schedule([&] { ran.push_back("main after worker"); });
  EXPECT_EQ(ran.size(), 1u);
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(ran, (std::vector<std::string>{"main", "worker on main", "main after worker"}));

  // Once nothing waits, the main thread runs at once again, also when the
  // main loop dropped what waited.
  ui.schedule([&] { ran.push_back("again"); });
  EXPECT_EQ(ran.back(), "again");
  std::thread([&] { ui.schedule([&] { ran.push_back("dropped"); }); }).join();
  RunLoop::main().reset();
  ui.schedule([&] { ran.push_back("after the drop"); });
  EXPECT_EQ(ran.back(), "after the drop");
}
