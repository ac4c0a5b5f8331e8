#include <gtest/gtest.h>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Services/CADisplayLink.h"

namespace {

class CADisplayLinkTest : public testing::Test {
 protected:
  void SetUp() override { RunLoop::main().reset(); }
  void TearDown() override { RunLoop::main().reset(); }
};

TEST_F(CADisplayLinkTest, TicksAboutSixtyTimesASecondOnTheMainRunLoopOnceAdded) {
  int ticks = 0;
  auto link = CADisplayLink::make([&](CADisplayLink&) { ++ticks; });
  RunLoop::main().run(DispatchTime::now() + SchedulerStride::milliseconds(50));
  EXPECT_EQ(ticks, 0);

  link->addToRunLoop(RunLoop::main());
  auto start = DispatchTime::now();
  RunLoop::main().run(start + SchedulerStride::milliseconds(500));
  EXPECT_GE(ticks, 20);
  EXPECT_LE(ticks, 32);
  EXPECT_GE(link->timestamp(), start);
}

TEST_F(CADisplayLinkTest, StopsForGoodWhenInvalidatedEvenFromItsOwnAction) {
  int ticks = 0;
  auto link = CADisplayLink::make([&](CADisplayLink& self) {
    if (++ticks == 3) self.invalidate();
  });
  link->addToRunLoop(RunLoop::main());
  RunLoop::main().run(DispatchTime::now() + SchedulerStride::milliseconds(200));
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(link->isValid());

  link->addToRunLoop(RunLoop::main());
  RunLoop::main().run(DispatchTime::now() + SchedulerStride::milliseconds(100));
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(RunLoop::main().scheduledTimerCount(), 0u);
}

TEST_F(CADisplayLinkTest, LinksAddedAfterTheDisplayToldItsRateTickAtIt) {
  CADisplayLink::setDisplayRefreshRate(120);
  auto link = CADisplayLink::make(nullptr);
  link->addToRunLoop(RunLoop::main());
  EXPECT_DOUBLE_EQ(link->duration(), 1.0 / 120);
  ASSERT_EQ(RunLoop::main().scheduledTimerCount(), 1u);

  CADisplayLink::setDisplayRefreshRate(0);  // back to the default
  EXPECT_DOUBLE_EQ(CADisplayLink::displayRefreshInterval(), CADisplayLink::refreshInterval);
  link->invalidate();
}

}  // namespace
