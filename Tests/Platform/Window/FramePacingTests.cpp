#include "Platform/Window/FramePacing.h"

#include <gtest/gtest.h>

namespace {

constexpr double kRefreshRate = 60;
const SchedulerStride kRefresh(1.0 / kRefreshRate);

DispatchTime at(double milliseconds) {
  return DispatchTime::fromNanoseconds(1'000'000'000 +
                                       static_cast<std::int64_t>(milliseconds * 1e6));
}

}  // namespace

TEST(FramePacingTest, AFrameComesARefreshAfterTheLastOneDrawnAndBusyWorkStillShows) {
  FramePacing pacing(kRefreshRate);
  pacing.looked(at(0), true);
  pacing.changed();
  EXPECT_FALSE(pacing.due(at(10)));
  EXPECT_EQ(pacing.nextDue(), at(0) + kRefresh);
  EXPECT_TRUE(pacing.due(at(0) + kRefresh));
  EXPECT_FALSE(pacing.overdue(at(30)));
  EXPECT_TRUE(pacing.overdue(at(0) + kRefresh * 2));
}

// A drag's pointer moves come 25 ms apart; a look in between (a turn's
// work that changed nothing on screen) must not put the next move's frame
// off by a refresh.
TEST(FramePacingTest, ALookThatDrewNothingDoesNotHoldTheNextChangeBack) {
  FramePacing pacing(kRefreshRate);
  pacing.looked(at(0), true);
  pacing.looked(at(17), false);
  pacing.changed();
  EXPECT_TRUE(pacing.due(at(25)));
  EXPECT_EQ(pacing.nextDue(), at(17) + SchedulerStride::fromNanoseconds(kRefresh.magnitude / 4));
}

TEST(FramePacingTest, LooksThatDrawNothingKeepTheirPace) {
  struct Case {
    const char* what;
    bool changed;
    double notDueAt, dueAt;
  };
  // After a frame drawn at 0 and a look at 17 that drew nothing.
  const Case cases[] = {
      {"nothing new since (an animation that shows no change)", false, 33,
       17 + 1000 / kRefreshRate},
      {"changes since (input that changes nothing drawn)", true, 20, 17 + 1000 / kRefreshRate / 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FramePacing pacing(kRefreshRate);
    pacing.looked(at(0), true);
    pacing.looked(at(17), false);
    if (c.changed) pacing.changed();
    EXPECT_FALSE(pacing.due(at(c.notDueAt)));
    EXPECT_TRUE(pacing.due(at(c.dueAt + 0.001)));
  }
}
