/*
 * Runs PopAnimator against a hand-made transition context and checks the zoom in from a small
 * frame, the zoom of a tagged photo back to it, and the failure path. A recording view keeps the
 * start and end values set on it, and the context collects what the animator reports on
 * completion. The first test puts animations on a test scheduler, so it can look at the state
 * before and after the time has passed.
 */
#include <gtest/gtest.h>

#include "Platform/Reactive/Scheduler.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIViewController.h"
#include "VellomarMobile/Controls/UIKit/PopAnimator.h"

namespace {

// Remembers the values it is given, since animations apply their end values
// at once.
class RecordingView : public UIView {
 public:
  std::vector<CGAffineTransform> transforms;
  std::vector<CGPoint> centers;
  // The value is recorded and then handed to the base class, so the view still behaves as usual
  // and its frame can be checked afterwards.
  void setTransform(const CGAffineTransform& transform) override {
    transforms.push_back(transform);
    UIView::setTransform(transform);
  }
  void setCenter(CGPoint center) override {
    centers.push_back(center);
    UIView::setCenter(center);
  }
};

class RecordingController : public UIViewController {
 public:
  // The tests cast this controller's view statically to RecordingView, which is valid only because
  // the view is created here.
  void loadView() override { setView(std::make_shared<RecordingView>()); }
};

struct Transition {
  std::shared_ptr<UIView> container = std::make_shared<UIView>(CGRect{0, 0, 390, 844});
  std::shared_ptr<UIViewController> presented = std::make_shared<RecordingController>();
  std::vector<bool> completions;

  // Presenting fills only the "to" parts and dismissing only the "from" parts, with the same
  // controller and view in both. The callback holds a pointer to this Transition, which must
  // outlive the context.
  std::shared_ptr<UIViewControllerContextTransitioning> context(bool presenting) {
    UIViewControllerContextTransitioning::Parts parts;
    parts.container = container;
    if (presenting) {
      parts.to = presented;
      parts.toView = presented->view();
    } else {
      parts.from = presented;
      parts.fromView = presented->view();
    }
    return std::make_shared<UIViewControllerContextTransitioning>(
        parts, [this](bool done) { completions.push_back(done); });
  }
};

TEST(PopAnimator, ZoomsInFromTheOriginFrameToTheScreen) {
  TestScheduler scheduler;
  // While this object lives, animations finish only when the scheduler is advanced.
  UITesting::ScopedAnimationScheduler clock(scheduler);
  auto animator = std::make_shared<PopAnimator>();
  EXPECT_EQ(animator->transitionDuration(nullptr), 0.5);
  EXPECT_TRUE(animator->isPresenting);
  animator->originFrame = {20, 100, 40, 40};
  int presentedCalls = 0;
  // Adding the flag counts only the calls that report a finished animation.
  animator->presentCompletionAnimation = [&](bool finished) { presentedCalls += finished; };

  Transition transition;
  auto view = std::static_pointer_cast<RecordingView>(transition.presented->view());
  animator->animateTransition(transition.context(true));
  EXPECT_EQ(view->superview(), transition.container.get());
  ASSERT_EQ(view->transforms.size(), 2u);
  // Each axis is scaled on its own, so the 390 by 844 view first covers exactly the 40 by 40
  // origin frame. Its centre starts at 20 + 20 = 40 and 100 + 20 = 120, and ends in the middle of
  // the container at 195, 422.
  EXPECT_EQ(view->transforms[0], CGAffineTransform::makeScale(40.0 / 390, 40.0 / 844));
  EXPECT_EQ(view->transforms[1], CGAffineTransform::identity());
  EXPECT_EQ(view->centers.front(), (CGPoint{40, 120}));
  EXPECT_EQ(view->centers.back(), (CGPoint{195, 422}));
  EXPECT_TRUE(view->clipsToBounds());
  // The end values are already set here, but the transition must not be reported as complete
  // before its time is up.
  EXPECT_TRUE(transition.completions.empty());

  // One second goes past the duration of 0.5, so the completion has run by then.
  scheduler.advance(SchedulerStride::seconds(1));
  EXPECT_EQ(transition.completions, std::vector<bool>{true});
  EXPECT_EQ(view->frame(), (CGRect{0, 0, 390, 844}));
  EXPECT_EQ(presentedCalls, 1);
}

TEST(PopAnimator, ZoomsThePhotoBackIntoACircle) {
  auto animator = std::make_shared<PopAnimator>();
  animator->isPresenting = false;
  animator->originFrame = {20, 100, 40, 40};
  std::vector<bool> dismissed;
  animator->dismissCompletionAnimation = [&](bool finished) { dismissed.push_back(finished); };
  Transition transition;
  auto photo = std::make_shared<UIView>(CGRect{0, 0, 390, 390});
  // The animator finds the photo by this tag inside the dismissed view and animates it, not the
  // whole view.
  photo->setTag(PopAnimator::photoTag);
  transition.presented->view()->addSubview(photo);

  animator->animateTransition(transition.context(false));
  EXPECT_EQ(photo->frame(), animator->originFrame);
  // Half of the 40-point side, which makes the square a circle.
  EXPECT_EQ(photo->layer().cornerRadius(), 20);
  EXPECT_EQ(transition.completions, std::vector<bool>{true});
  EXPECT_EQ(dismissed, std::vector<bool>{true});
}

TEST(PopAnimator, MissingViewsFailTheTransitionWithoutCallbacks) {
  auto animator = std::make_shared<PopAnimator>();
  bool called = false;
  animator->presentCompletionAnimation = [&](bool) { called = true; };
  animator->dismissCompletionAnimation = [&](bool) { called = true; };
  for (bool presenting : {true, false}) {
    SCOPED_TRACE(presenting ? "presenting" : "dismissing");
    animator->isPresenting = presenting;
    std::vector<bool> completions;
    UIViewControllerContextTransitioning::Parts parts;
    // Only the container is given, so neither direction has a view to animate. The context must
    // still be told once, with false, or the transition would never end.
    parts.container = std::make_shared<UIView>();
    animator->animateTransition(std::make_shared<UIViewControllerContextTransitioning>(
        parts, [&](bool done) { completions.push_back(done); }));
    EXPECT_EQ(completions, std::vector<bool>{false});
  }
  EXPECT_FALSE(called);
}

}  // namespace
