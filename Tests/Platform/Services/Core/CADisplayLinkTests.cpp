/*
 * Drives display links with the main run loop's virtual clock, so ticks are counted exactly and
 * without waiting. A link is made with an action, ticks once it has been added to the run loop,
 * and ends when invalidated.
 */
#include <gtest/gtest.h>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Services/CADisplayLink.h"

namespace {

class CADisplayLinkTest : public testing::Test {
 protected:
  // The main run loop is shared by the whole process, so it is reset on both sides of each test.
  void SetUp() override { RunLoop::main().reset(); }
  void TearDown() override { RunLoop::main().reset(); }
};

TEST_F(CADisplayLinkTest, TicksSixtyTimesASecondOnTheMainRunLoopOnceAdded) {
  const auto start = DispatchTime::fromNanoseconds(1'000'000'000);
  RunLoop::main().useVirtualClock(start);
  int ticks = 0;
  auto link = CADisplayLink::make([&](CADisplayLink&) { ++ticks; });
  RunLoop::main().advance(SchedulerStride::milliseconds(50));
  EXPECT_EQ(ticks, 0);

  link->addToRunLoop(RunLoop::main());
  EXPECT_DOUBLE_EQ(link->duration(), 1.0 / 60);
  const SchedulerStride frame(link->duration());
  // One nanosecond short of thirty frames gives 29 ticks, and the next step gives the thirtieth: a
  // tick comes at the end of its frame, the first one a full frame after adding.
  RunLoop::main().advance(frame * 30 - SchedulerStride::nanoseconds(1));
  EXPECT_EQ(ticks, 29);
  RunLoop::main().advance(SchedulerStride::nanoseconds(1));
  EXPECT_EQ(ticks, 30);
  // The time of the frame that ticked last.
  EXPECT_EQ(link->timestamp(), start + SchedulerStride::milliseconds(50) + frame * 30);
}

TEST_F(CADisplayLinkTest, StopsForGoodWhenInvalidatedEvenFromItsOwnAction) {
  int ticks = 0;
  auto link = CADisplayLink::make([&](CADisplayLink& self) {
    if (++ticks == 3) self.invalidate();
  });
  RunLoop::main().useVirtualClock();
  link->addToRunLoop(RunLoop::main());
  // At sixty a second, 200 ms has room for twelve ticks, so the count of three comes from the
  // invalidation inside the action.
  RunLoop::main().advance(SchedulerStride::milliseconds(200));
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(link->isValid());

  // Adding an invalidated link again has no effect and leaves no timer behind.
  link->addToRunLoop(RunLoop::main());
  RunLoop::main().advance(SchedulerStride::milliseconds(100));
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(RunLoop::main().scheduledTimerCount(), 0u);
}

TEST_F(CADisplayLinkTest, LinksAddedAfterTheDisplayToldItsRateTickAtIt) {
  CADisplayLink::setDisplayRefreshRate(120);
  auto link = CADisplayLink::make(nullptr);
  link->addToRunLoop(RunLoop::main());
  EXPECT_DOUBLE_EQ(link->duration(), 1.0 / 120);
  ASSERT_EQ(RunLoop::main().scheduledTimerCount(), 1u);

  // The rate is static and would carry over into later tests.
  CADisplayLink::setDisplayRefreshRate(0);  // back to the default
  EXPECT_DOUBLE_EQ(CADisplayLink::displayRefreshInterval(), CADisplayLink::refreshInterval);
  link->invalidate();
}

}  // namespace
