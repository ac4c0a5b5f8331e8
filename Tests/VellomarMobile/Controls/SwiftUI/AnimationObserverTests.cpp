/*
 * Checks that an animation observer reports the values written to it and the arrival at its
 * target. The first two tests write to the modifier by hand through setAnimatableData; the last
 * hosts a small view, taps it and lets a running animation do the writing. The closures append
 * text to a Log, so one vector shows both what was reported and in which order. Reports arrive
 * only once the main loop turns, so the tests drain it before they read the log.
 */
#include "VellomarMobile/Controls/SwiftUI/AnimationObserver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tests/Platform/DeclarativeUI/HostedScreen.h"
#include "Tests/Support/TestSupport.h"

namespace {

// "change 0.5" and "complete", in the order reported.
struct Log {
  std::vector<std::string> events;
  // Both closures capture this Log by pointer, so it must outlive the observer and stay where it
  // is. A false flag passes an empty function, which is how a closure is left unset.
  AnimationObserverModifier<double> observer(double target, bool changes = true,
                                             bool completions = true) {
    return AnimationObserverModifier<double>(
        target,
        changes ? [this](const double& v) { events.push_back("change " + std::to_string(v)); }
                : AnimationObserverModifier<double>::OnChange(),
        completions ? [this] { events.push_back("complete"); }
                    : AnimationObserverModifier<double>::OnComplete());
  }
};

TEST(AnimationObserver, ReportsEachWriteOnALaterMainQueueTurn) {
  Log log;
  auto observer = log.observer(1);
  testsupport::drainMainLoop();
  EXPECT_TRUE(log.events.empty());  // creating reports nothing

  observer.setAnimatableData(0.5);
  // Differs from the target by one in the sixth decimal, the last that std::to_string prints, so a
  // comparison with a tolerance would add a "complete" here.
  observer.setAnimatableData(0.999999);
  observer.setAnimatableData(1);
  observer.setAnimatableData(1);
  EXPECT_TRUE(log.events.empty());
  testsupport::drainMainLoop();
  // Each write its own value; only exact arrivals complete, every time.
  EXPECT_EQ(log.events,
            (std::vector<std::string>{"change 0.500000", "change 0.999999", "change 1.000000",
                                      "complete", "change 1.000000", "complete"}));
}

TEST(AnimationObserver, ClosuresThatAreNotSetAreNotCalled) {
  Log log;
  auto completionsOnly = log.observer(1, false, true);
  completionsOnly.setAnimatableData(0.5);
  completionsOnly.setAnimatableData(1);
  auto neither = log.observer(1, false, false);
  neither.setAnimatableData(1);
  testsupport::drainMainLoop();
  EXPECT_EQ(log.events, (std::vector<std::string>{"complete"}));
}

// offset_ is both the drawn offset and the observed target: a tap moves the target from 0 to 100
// at once, while the observer is handed the values on the way.
class Sheet : public View {
 public:
  explicit Sheet(Log* log) : log_(log) {}
  AnyView body() const override {
    return animationObserver<double>(
        Color::blue()
            .frame(100, 100)
            .offset(0, offset_.get())
            .onTapGesture([offset = offset_] {
              withAnimation(Animation::easeInOut(0.2), [&] { offset.set(offset + 100); });
            })
            .accessibilityIdentifier("sheet"),
        offset_.get(), [log = log_](const double& v) { log->events.push_back(std::to_string(v)); },
        [log = log_] { log->events.push_back("complete"); });
  }

 private:
  Log* log_;
  State<double> offset_{this, 0};
};

TEST(AnimationObserver, FollowsAnAnimationToItsEnd) {
  // The animation runs on the virtual clock, a display refresh at a time.
  RunLoop::main().useVirtualClock();
  Log log;
  HostedScreen screen{Sheet(&log)};
  EXPECT_TRUE(log.events.empty());
  const CGRect before = DeclarativeTesting::findIdentifier(*screen.host, "sheet")->globalFrame();

  screen.tap(DeclarativeTesting::findIdentifier(*screen.host, "sheet"));
  // The 0.2 second animation needs about 12 steps of 1/60; the limit of 60 ends the loop even if a
  // timer stays scheduled.
  for (int frame = 0; frame < 60 && RunLoop::main().scheduledTimerCount() > 0; ++frame) {
    RunLoop::main().advance(1.0 / 60);
  }
  testsupport::drainMainLoop();
  ASSERT_FALSE(log.events.empty());
  EXPECT_EQ(log.events.back(), "complete");
  // At least one value on the way, then 100 and "complete".
  ASSERT_GE(log.events.size(), 3u);
  EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "complete"), 1);
  EXPECT_EQ(log.events[log.events.size() - 2], std::to_string(100.0));
  EXPECT_GT(std::stod(log.events.front()), 0);
  // It changes no layout.
  EXPECT_EQ(DeclarativeTesting::findIdentifier(*screen.host, "sheet")->globalFrame(), before);
}

}  // namespace
