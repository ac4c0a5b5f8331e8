// Animations: end values at once, completions after them, at once by
// default or on a test scheduler's clock; on a clock the drawn
// (presentation) values move along the curve; scrolling with momentum.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/Reactive/Scheduler.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIImage.h"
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
  EXPECT_FALSE(view->layer().hasAnimations());  // drawn as they are: the end values
  EXPECT_EQ(view->presentationAlpha(), 0.5);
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

  // Without animation even a clock ends at once, and nothing is drawn on the way.
  bool quick = false;
  UIView::performWithoutAnimation([&] {
    UIView::animate(
        1, [&] { view->setAlpha(1); }, [&](bool) { quick = true; });
  });
  EXPECT_TRUE(quick);
  EXPECT_FALSE(view->layer().hasAnimations());
  EXPECT_EQ(view->presentationAlpha(), 1);
}

TEST(AnimationTest, OnAClockTheDrawnValuesFollowTheCurveUntilTheEnd) {
  TestScheduler scheduler;
  UITesting::ScopedAnimationScheduler clock(scheduler);
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 300, 100});
  window->setBackgroundColor(UIColor::white());
  auto view = std::make_shared<UIView>(CGRect{0, 0, 100, 100});
  view->setBackgroundColor(UIColor::red());
  window->addSubview(view);
  int completions = 0;
  UIView::animate(
      1, [&] { view->setAlpha(0.2); }, [&](bool) { ++completions; });
  UIView::animate(1, 0, UIView::AnimationOptions::curveLinear(), [&] {
    view->setFrame({200, 0, 100, 100});
  });

  // The model values at once: hit testing finds the view where it goes.
  EXPECT_NEAR(view->alpha(), 0.2, 1e-6);
  EXPECT_EQ(window->hitTest({250, 50}, nullptr), view.get());
  EXPECT_EQ(view->presentationAlpha(), 1);
  EXPECT_EQ(view->presentationCenter(), (CGPoint{50, 50}));
  EXPECT_TRUE(UIView::hasRunningAnimations());

  scheduler.advance(SchedulerStride::milliseconds(250));
  EXPECT_EQ(view->presentationCenter(), (CGPoint{100, 50}));  // linear: a quarter of the way
  EXPECT_GT(view->presentationAlpha(), 0.8);  // eased in: not yet a quarter of the way
  scheduler.advance(SchedulerStride::milliseconds(250));
  EXPECT_NEAR(view->presentationAlpha(), 0.6, 1e-6);
  // Drawn where it is now: faded red at the middle, white where it goes.
  const auto image = ViewRenderer::image(*window, 1);
  EXPECT_NEAR(image->pixel(150, 50).g, 102, 1);
  EXPECT_EQ(image->pixel(260, 50), (UIImage::RGBA{255, 255, 255, 255}));
  EXPECT_EQ(completions, 0);

  scheduler.advance(SchedulerStride::milliseconds(500));
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(view->presentationAlpha(), 0.2, 1e-6);
  EXPECT_EQ(view->presentationCenter(), (CGPoint{250, 50}));
  // Idle: nothing left to draw or to run.
  EXPECT_FALSE(view->layer().hasAnimations());
  EXPECT_FALSE(UIView::hasRunningAnimations());
  EXPECT_EQ(scheduler.scheduledCount(), 0u);
}

TEST(AnimationTest, ANewAnimationStartsWhereTheDrawnValueIsAndAPlainChangeEndsIt) {
  TestScheduler scheduler;
  UITesting::ScopedAnimationScheduler clock(scheduler);
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 200, 100});
  auto view = std::make_shared<UIView>(CGRect{0, 0, 10, 10});
  window->addSubview(view);
  // Off screen (made in the block) the values are taken as they are.
  std::shared_ptr<UIView> made;
  UIView::animate(1, [&] { made = std::make_shared<UIView>(CGRect{10, 10, 10, 10}); });
  EXPECT_EQ(made->presentationCenter(), (CGPoint{15, 15}));
  const auto linear = UIView::AnimationOptions::curveLinear();
  UIView::animate(1, 0, linear, [&] { view->setCenter({105, 5}); });
  scheduler.advance(SchedulerStride::milliseconds(500));
  ASSERT_EQ(view->presentationCenter(), (CGPoint{55, 5}));

  UIView::animate(1, 0, linear, [&] { view->setCenter({5, 5}); });
  EXPECT_EQ(view->presentationCenter(), (CGPoint{55, 5}));  // no jump
  scheduler.advance(SchedulerStride::milliseconds(500));
  EXPECT_EQ(view->presentationCenter(), (CGPoint{30, 5}));

  // A change outside an animation shows at once (a finger dragging it).
  view->setCenter({70, 5});
  EXPECT_EQ(view->presentationCenter(), (CGPoint{70, 5}));
  EXPECT_FALSE(view->layer().hasAnimations());
}

TEST(AnimationTest, TimingCurvesStartAtZeroAndEndAtOne) {
  using Name = CAMediaTimingFunction::Name;
  const CAMediaTimingFunction linear(Name::linear), easeIn(Name::easeIn), easeOut(Name::easeOut),
      easeInOut(Name::easeInEaseOut);
  EXPECT_DOUBLE_EQ(linear.progress(0.3), 0.3);
  EXPECT_LT(easeIn.progress(0.5), 0.4);
  EXPECT_GT(easeOut.progress(0.5), 0.6);
  EXPECT_NEAR(easeInOut.progress(0.5), 0.5, 1e-6);
  // A loose spring overshoots and swings back; a critically damped one does not.
  const auto loose = CAMediaTimingFunction::spring(0.3, 0),
             firm = CAMediaTimingFunction::spring(1, 0);
  CGFloat looseMax = 0, firmMax = 0;
  for (int i = 0; i <= 100; ++i) {
    looseMax = std::max(looseMax, loose.progress(i / 100.0));
    firmMax = std::max(firmMax, firm.progress(i / 100.0));
  }
  EXPECT_GT(looseMax, 1.1);
  EXPECT_LE(firmMax, 1.0);
  for (const auto& curve : {linear, easeIn, easeOut, easeInOut, loose, firm}) {
    EXPECT_EQ(curve.progress(0), 0);
    EXPECT_EQ(curve.progress(1), 1);
    EXPECT_NEAR(curve.progress(0.999), 1, 0.01);
  }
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
  EXPECT_EQ(scroll->contentOffset(), (CGPoint{60, 0}));  // moves on from where it was let go
  EXPECT_TRUE(scroll->isDecelerating());
  EXPECT_THAT(events->log, ElementsAre("will decelerate"));
  scheduler.advance(0.1);
  EXPECT_GT(scroll->contentOffset().x, 60);
  EXPECT_LT(scroll->contentOffset().x, 100);
  scheduler.run();
  EXPECT_EQ(scroll->contentOffset(), (CGPoint{100, 0}));  // on its page
  EXPECT_FALSE(scroll->isDecelerating());
  EXPECT_THAT(events->log, ElementsAre("will decelerate", "did end decelerating"));
}

}  // namespace
