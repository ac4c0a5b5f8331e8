// Gesture recognisers driven through the hit-tested view: taps, pans,
// touches taken from views, controls keeping their taps, failure
// requirements.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIPanGestureRecognizer.h"
#include "Platform/UI/UITapGestureRecognizer.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Platform/UI/Printing.h"
#include "Tests/Platform/UI/TouchLog.h"

namespace {

using ::testing::ElementsAre;
using GestureState = UIGestureRecognizer::State;

class GestureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window->makeKeyAndVisible();
    window->addSubview(view);
  }
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<TouchLog> view = std::make_shared<TouchLog>(CGRect{0, 0, 390, 844});
};

TEST_F(GestureTest, TapRecognisesAndTakesTheTouchFromTheView) {
  auto tap = std::make_shared<UITapGestureRecognizer>();
  std::vector<GestureState> states;
  tap->addAction([&](UIGestureRecognizer& r) { states.push_back(r.state()); });
  view->addGestureRecognizer(tap);
  UITesting::tap(*window, {100, 100});
  EXPECT_THAT(states, ElementsAre(GestureState::ended));
  EXPECT_THAT(view->phases, ElementsAre("began", "cancelled"));
  EXPECT_EQ(tap->state(), GestureState::possible);  // ready for the next
  EXPECT_EQ(tap->location(view.get()), (CGPoint{100, 100}));

  view->phases.clear();
  tap->setCancelsTouchesInView(false);
  UITesting::tap(*window, {100, 100});
  EXPECT_THAT(view->phases, ElementsAre("began", "ended"));

  view->phases.clear();
  UITesting::drag(*window, {100, 100}, {100, 200});  // moved too far: no tap
  EXPECT_EQ(states.size(), 2u);
  EXPECT_THAT(view->phases, ElementsAre("began", "moved", "moved", "moved", "moved", "ended"));
}

TEST_F(GestureTest, DoubleTapNeedsTwoTaps) {
  auto tap = std::make_shared<UITapGestureRecognizer>();
  tap->setNumberOfTapsRequired(2);
  int taps = 0;
  tap->addAction([&](UIGestureRecognizer&) { ++taps; });
  view->addGestureRecognizer(tap);
  UITesting::tap(*window, {50, 50});
  EXPECT_EQ(taps, 0);
  UITesting::tap(*window, {52, 50});
  EXPECT_EQ(taps, 1);
}

// The wait for the second tap runs on the main run loop's clock: a tap
// after the longest interval starts a new series, one within it ends it.
TEST_F(GestureTest, ADoubleTapWaitsTheTapIntervalOnTheMainRunLoopsClock) {
  RunLoop::main().useVirtualClock();
  auto tap = std::make_shared<UITapGestureRecognizer>();
  tap->setNumberOfTapsRequired(2);
  int taps = 0;
  tap->addAction([&](UIGestureRecognizer&) { ++taps; });
  view->addGestureRecognizer(tap);
  constexpr double interval = UITapGestureRecognizer::maximumTapInterval;

  UITesting::tap(*window, {50, 50});
  RunLoop::main().advance(SchedulerStride(interval * 0.5));
  EXPECT_EQ(tap->state(), GestureState::possible);
  UITesting::tap(*window, {52, 50});
  EXPECT_EQ(taps, 1);

  UITesting::tap(*window, {50, 50});
  RunLoop::main().advance(SchedulerStride(interval * 1.5));
  UITesting::tap(*window, {52, 50});  // too late: the first of a new series
  EXPECT_EQ(taps, 1);
  UITesting::tap(*window, {50, 50});
  EXPECT_EQ(taps, 2);
}

TEST_F(GestureTest, ControlsKeepTheirTapsFromRecognisersAboveThem) {
  auto tap = std::make_shared<UITapGestureRecognizer>();
  int overlayTaps = 0;
  tap->addAction([&](UIGestureRecognizer&) { ++overlayTaps; });
  view->addGestureRecognizer(tap);
  auto button = std::make_shared<UIButton>(CGRect{100, 100, 80, 40});
  int buttonTaps = 0;
  button->addAction(UIAction::make([&](UIAction&) { ++buttonTaps; }),
                    UIControl::Event::touchUpInside());
  view->addSubview(button);

  UITesting::tap(*button);
  EXPECT_EQ(buttonTaps, 1);
  EXPECT_EQ(overlayTaps, 0);
  UITesting::tap(*window, {20, 20});
  EXPECT_EQ(overlayTaps, 1);
}

TEST_F(GestureTest, PanReportsTranslationVelocityAndStates) {
  auto pan = std::make_shared<UIPanGestureRecognizer>();
  std::vector<std::pair<GestureState, CGPoint>> reports;
  pan->addAction([&](UIGestureRecognizer& r) {
    reports.emplace_back(r.state(),
                         static_cast<UIPanGestureRecognizer&>(r).translation(view.get()));
  });
  view->addGestureRecognizer(pan);
  UITesting::drag(*window, {100, 100}, {100, 300}, 4, 0.4);  // 200 points in 0.4 s
  ASSERT_EQ(reports.size(), 5u);  // a move begins it, three change it, lifting ends it
  EXPECT_EQ(reports[0], (std::pair{GestureState::began, CGPoint{0, 50}}));
  EXPECT_EQ(reports[2], (std::pair{GestureState::changed, CGPoint{0, 150}}));
  EXPECT_EQ(reports[4], (std::pair{GestureState::ended, CGPoint{0, 200}}));
  EXPECT_EQ(pan->velocity(view.get()), (CGPoint{}));  // reset after the gesture
  EXPECT_THAT(view->phases, ElementsAre("began", "cancelled"));

  // Driven by hand, as a test can do.
  std::vector<CGPoint> velocities;
  pan->addAction([&](UIGestureRecognizer& r) {
    velocities.push_back(static_cast<UIPanGestureRecognizer&>(r).velocity(nullptr));
  });
  UITesting::drag(*window, {100, 100}, {300, 100}, 4, 0.2);
  EXPECT_NEAR(velocities.back().x, 1000, 0.01);
  EXPECT_EQ(velocities.back().y, 0);
  pan->setState(GestureState::began);
  pan->setTranslation({30, 0}, view.get());
  pan->setState(GestureState::changed);
  EXPECT_EQ(reports.back(), (std::pair{GestureState::changed, CGPoint{30, 0}}));
  pan->setState(GestureState::possible);  // not a move a gesture makes: ignored
  EXPECT_EQ(pan->state(), GestureState::changed);
  pan->setState(GestureState::cancelled);
  EXPECT_EQ(pan->state(), GestureState::possible);
}

TEST_F(GestureTest, ARecogniserWaitsForTheOneItMustSeeFail) {
  auto edge = std::make_shared<UIScreenEdgePanGestureRecognizer>();
  edge->setEdges(UIRectEdge::left());
  auto pan = std::make_shared<UIPanGestureRecognizer>();
  // The edge swipe goes first: the pan begins only once it has failed.
  struct EdgeFirst : UIGestureRecognizerDelegate {
    bool shouldBeRequiredToFailBy(UIGestureRecognizer&, UIGestureRecognizer&) override {
      return true;
    }
  };
  auto rules = std::make_shared<EdgeFirst>();
  edge->setDelegate(rules);
  std::vector<std::string> log;
  edge->addAction([&](UIGestureRecognizer& r) {
    log.push_back("edge " + std::to_string(static_cast<int>(r.state())));
  });
  pan->addAction([&](UIGestureRecognizer& r) {
    log.push_back("pan " + std::to_string(static_cast<int>(r.state())));
  });
  view->addGestureRecognizer(pan);
  view->addGestureRecognizer(edge);

  UITesting::drag(*window, {5, 300}, {200, 300});  // from the edge: the edge swipe wins
  EXPECT_THAT(log, ElementsAre("edge 1", "edge 2", "edge 2", "edge 2", "edge 3"));
  log.clear();
  UITesting::drag(*window, {150, 300}, {150, 500});  // elsewhere: the edge fails, the pan runs
  EXPECT_THAT(log, ElementsAre("pan 1", "pan 2", "pan 2", "pan 2", "pan 3"));
}

}  // namespace
