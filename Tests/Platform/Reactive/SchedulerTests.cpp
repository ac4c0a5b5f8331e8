#include "Platform/Reactive/Scheduler.h"

#include <gtest/gtest.h>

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
