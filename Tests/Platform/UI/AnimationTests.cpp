// Animations: end values at once, completions after them, at once by
// default or on a test scheduler's clock; scrolling with momentum.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/Reactive/Scheduler.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Platform/UI/Printing.h"

namespace {

using ::testing::ElementsAre;

TEST(AnimationTest, CompletionRunsAfterTheValuesAreAppliedAtOnceByDefault) {
  auto view = std::make_shared<UIView>(CGRect{0, 0, 100, 100});
  std::vector<std::string> log;
  UIView::animate(
      0.3,
      [&] {
        view->setAlpha(0.5);
        view->setFrame({10, 20, 30, 40});
        log.push_back("inside " + std::to_string(UIView::inheritedAnimationDuration()));
      },
      [&](bool finished) {
        log.push_back("completion alpha " + std::to_string(view->alpha()) +
                      (finished ? " finished" : ""));
        EXPECT_EQ(view->frame(), (CGRect{10, 20, 30, 40}));
      });
  log.push_back("returned");
  EXPECT_THAT(log,
              ElementsAre("inside 0.300000", "completion alpha 0.500000 finished", "returned"));
  EXPECT_EQ(UIView::inheritedAnimationDuration(), 0);
}

TEST(AnimationTest, OnAClockCompletionsWaitForDelayAndDuration) {
  TestScheduler scheduler;
  UITesting::ScopedAnimationScheduler clock(scheduler);
  auto view = std::make_shared<UIView>(CGRect{0, 0, 100, 100});
  std::vector<std::string> done;
  UIView::animate(
      0.3, 0.2, 0.7, 1, UIView::AnimationOptions::curveEaseOut(), [&] { view->setAlpha(0); },
      [&](bool) { done.push_back("spring"); });
  UIView::animate(
      0.1, [&] { view->setTransform(CGAffineTransform::makeScale(2, 2)); },
      [&](bool) { done.push_back("plain"); });
  EXPECT_EQ(view->alpha(), 0);  // the end value at once
  scheduler.advance(SchedulerStride::milliseconds(100));
  EXPECT_THAT(done, ElementsAre("plain"));
  scheduler.advance(SchedulerStride::milliseconds(399));
  EXPECT_THAT(done, ElementsAre("plain"));
  scheduler.advance(SchedulerStride::milliseconds(1));
  EXPECT_THAT(done, ElementsAre("plain", "spring"));

  // Without animation even a clock ends at once.
  bool quick = false;
  UIView::performWithoutAnimation([&] {
    UIView::animate(
        1, [] {}, [&](bool) { quick = true; });
  });
  EXPECT_TRUE(quick);
}

TEST(AnimationTest, TransitionReplacesAViewInItsSuperview) {
  auto parent = std::make_shared<UIView>();
  auto old = std::make_shared<UIView>(), fresh = std::make_shared<UIView>();
  auto above = std::make_shared<UIView>();
  parent->addSubview(old);
  parent->addSubview(above);
  bool done = false;
  UIView::transition(old, fresh, 0.3, UIView::AnimationOptions::transitionCrossDissolve(),
                     [&](bool) { done = true; });
  EXPECT_THAT(parent->subviews(), ElementsAre(fresh, above));
  EXPECT_EQ(old->superview(), nullptr);
  EXPECT_TRUE(done);
}

TEST(AnimationTest, ADragReleasedWithMomentumDeceleratesOnTheClock) {
  struct Events : UIScrollViewDelegate {
    void scrollViewWillBeginDecelerating(UIScrollView& s) override {
      log.push_back(s.isDecelerating() ? "will decelerate" : "?");
    }
    void scrollViewDidEndDecelerating(UIScrollView& s) override {
      log.push_back(s.isDecelerating() ? "?" : "did end decelerating");
    }
    std::vector<std::string> log;
  };
  TestScheduler scheduler;
  UITesting::ScopedAnimationScheduler clock(scheduler);
  auto scroll = std::make_shared<UIScrollView>(CGRect{0, 0, 100, 100});
  scroll->setContentSize({400, 100});
  scroll->setPagingEnabled(true);
  auto events = std::make_shared<Events>();
  scroll->setDelegate(events);
  scroll->beginDragging();
  scroll->dragBy({-60, 0});
  scroll->endDragging({0, 0});
  EXPECT_EQ(scroll->contentOffset(), (CGPoint{100, 0}));  // where it comes to rest
  EXPECT_TRUE(scroll->isDecelerating());
  EXPECT_THAT(events->log, ElementsAre("will decelerate"));
  scheduler.run();
  EXPECT_FALSE(scroll->isDecelerating());
  EXPECT_THAT(events->log, ElementsAre("will decelerate", "did end decelerating"));
}

}  // namespace
