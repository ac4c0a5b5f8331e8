// Scroll views: content from constraints, offsets and their callbacks,
// dragging with bounce and paging, momentum on the animation clock, drags
// taken over from controls and nested scroll views, zoom limits, inset
// adjustment.
#include <gtest/gtest.h>

#include <algorithm>

#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UITapGestureRecognizer.h"
#include "Platform/UI/UITextView.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Platform/UI/Printing.h"

namespace {

struct RecordingScrollDelegate : UIScrollViewDelegate {
  std::vector<CGPoint> offsets;
  std::vector<std::string> events;
  std::shared_ptr<UIView> zoomView;
  // Where a drag's motion is told to rest instead, if anywhere.
  std::optional<CGPoint> retarget;
  void scrollViewWillEndDragging(UIScrollView&, CGPoint, CGPoint& target) override {
    if (retarget) target = *retarget;
  }
  void scrollViewDidScroll(UIScrollView& s) override { offsets.push_back(s.contentOffset()); }
  void scrollViewWillBeginDragging(UIScrollView&) override {
    events.push_back("willBeginDragging");
  }
  void scrollViewDidEndDragging(UIScrollView&, bool decelerate) override {
    events.push_back(decelerate ? "didEndDragging+decelerate" : "didEndDragging");
  }
  void scrollViewDidEndDecelerating(UIScrollView&) override {
    events.push_back("didEndDecelerating");
  }
  UIView* viewForZooming(UIScrollView&) override { return zoomView.get(); }
  void scrollViewDidZoom(UIScrollView&) override { events.push_back("didZoom"); }
};

// A 200 × 300 scroll view in a window, holding content of a given size
// pinned to its edges.
struct ScrollFixture {
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 200, 300});
  std::shared_ptr<UIScrollView> scrollView = std::make_shared<UIScrollView>(CGRect{0, 0, 200, 300});
  std::shared_ptr<UIView> content = std::make_shared<UIView>();
  std::shared_ptr<RecordingScrollDelegate> delegate = std::make_shared<RecordingScrollDelegate>();
  std::shared_ptr<NSLayoutConstraint> contentHeight;

  explicit ScrollFixture(CGSize contentSize) {
    window->addSubview(scrollView);
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    scrollView->addSubview(content);
    scrollView->setDelegate(delegate);
    NSLayoutConstraint::activate({
        content->topAnchor().constraintEqualTo(scrollView->topAnchor()),
        content->leadingAnchor().constraintEqualTo(scrollView->leadingAnchor()),
        content->trailingAnchor().constraintEqualTo(scrollView->trailingAnchor()),
        content->bottomAnchor().constraintEqualTo(scrollView->bottomAnchor()),
        content->widthAnchor().constraintEqualToConstant(contentSize.width),
        contentHeight = content->heightAnchor().constraintEqualToConstant(contentSize.height),
    });
    window->layoutIfNeeded();
  }
};

TEST(ScrollViewTest, ConstraintsToTheEdgesMakeTheContentSize) {
  ScrollFixture f({200, 1000});
  EXPECT_EQ(f.scrollView->contentSize(), (CGSize{200, 1000}));
  EXPECT_EQ(f.content->frame(), CGRect(0, 0, 200, 1000));
  EXPECT_EQ(f.scrollView->maximumContentOffset(), (CGPoint{0, 700}));

  // The frame guide stands for the scroll view itself.
  auto banner = std::make_shared<UIView>();
  banner->setTranslatesAutoresizingMaskIntoConstraints(false);
  f.content->addSubview(banner);
  NSLayoutConstraint::activate(
      {banner->widthAnchor().constraintEqualTo(f.scrollView->frameLayoutGuide()->widthAnchor(),
                                               0.5),
       banner->heightAnchor().constraintEqualTo(f.scrollView->heightAnchor()),
       banner->topAnchor().constraintEqualTo(f.content->topAnchor()),
       banner->leadingAnchor().constraintEqualTo(f.content->leadingAnchor())});
  f.window->layoutIfNeeded();
  EXPECT_EQ(banner->frame().size, (CGSize{100, 300}));

  // Scrolling moves the bounds, not the content's frame.
  f.scrollView->setContentOffset({0, 120});
  f.window->layoutIfNeeded();
  EXPECT_EQ(f.content->frame().origin, (CGPoint{0, 0}));
  EXPECT_EQ(f.content->convertTo(CGPoint{0, 0}, f.window.get()), (CGPoint{0, -120}));
  EXPECT_EQ(f.delegate->offsets, (std::vector<CGPoint>{{0, 120}}));
}

TEST(ScrollViewTest, DraggingScrollsInsideTheContentAndBouncesBack) {
  ScrollFixture f({200, 1000});
  UITesting::drag(*f.window, {100, 250}, {100, 150});
  EXPECT_EQ(f.scrollView->contentOffset(), (CGPoint{0, 100}));
  EXPECT_EQ(f.delegate->events, (std::vector<std::string>{"willBeginDragging", "didEndDragging"}));

  // Pulled past the top it follows less than the finger, then returns.
  f.scrollView->beginDragging();
  f.scrollView->dragBy({0, 200});
  EXPECT_LT(f.scrollView->contentOffset().y, 0);
  EXPECT_GT(f.scrollView->contentOffset().y, -100);
  f.scrollView->endDragging({0, 0});
  EXPECT_EQ(f.scrollView->contentOffset(), (CGPoint{0, 0}));

  // Without bouncing it stops at the end; content no wider than the view does not move sideways.
  f.scrollView->setBounces(false);
  f.scrollView->beginDragging();
  f.scrollView->dragBy({-50, -2000});
  EXPECT_EQ(f.scrollView->contentOffset(), (CGPoint{0, 700}));
  f.scrollView->endDragging({0, 0});
}

TEST(ScrollViewTest, PagingRestsOnPages) {
  ScrollFixture f({600, 300});
  f.scrollView->setPagingEnabled(true);
  struct Case {
    CGFloat drag;
    CGFloat velocity;
    CGFloat rest;
  };
  const Case cases[] = {
      {-80, 0, 0}, {-120, 0, 200}, {-30, 500, 400}, {30, -500, 200}, {-500, 0, 400}};
  for (const Case& c : cases) {
    f.scrollView->beginDragging();
    f.scrollView->dragBy({c.drag, 0});
    f.scrollView->endDragging({c.velocity, 0});
    EXPECT_EQ(f.scrollView->contentOffset().x, c.rest) << c.drag << " " << c.velocity;
  }
}

TEST(ScrollViewTest, ZoomStaysWithinItsLimits) {
  ScrollFixture f({200, 300});
  f.delegate->zoomView = f.content;
  f.scrollView->setMinimumZoomScale(0.5);
  f.scrollView->setMaximumZoomScale(3);
  f.scrollView->setZoomScale(5);
  EXPECT_EQ(f.scrollView->zoomScale(), 3);
  EXPECT_EQ(f.scrollView->contentSize(), (CGSize{600, 900}));
  f.scrollView->setZoomScale(0.1);
  EXPECT_EQ(f.scrollView->zoomScale(), 0.5);
  EXPECT_EQ(f.delegate->events, (std::vector<std::string>{"didZoom", "didZoom"}));
}

TEST(ScrollViewTest, AdjustedInsetAddsTheSafeAreaAsTheBehaviourSays) {
  ScrollFixture f({200, 1000});
  f.window->setSafeAreaInsets({47, 0, 34, 0});
  f.scrollView->setContentInset({10, 0, 10, 0});
  using Behavior = UIScrollView::ContentInsetAdjustmentBehavior;
  const std::pair<Behavior, UIEdgeInsets> cases[] = {
      {Behavior::automatic, {57, 0, 44, 0}},
      {Behavior::scrollableAxes, {57, 0, 44, 0}},
      {Behavior::always, {57, 0, 44, 0}},
      {Behavior::never, {10, 0, 10, 0}},
  };
  for (const auto& [behavior, expected] : cases) {
    f.scrollView->setContentInsetAdjustmentBehavior(behavior);
    EXPECT_EQ(f.scrollView->adjustedContentInset(), expected) << static_cast<int>(behavior);
  }
  f.scrollView->setContentInsetAdjustmentBehavior(Behavior::automatic);
  EXPECT_EQ(f.scrollView->minimumContentOffset(), (CGPoint{0, -57}));
  EXPECT_EQ(f.scrollView->maximumContentOffset(), (CGPoint{0, 744}));
}

// A text view sized to its text, carried under the status bar by the scroll
// view around it, keeps its text where it is: all of it stays inside its bounds.
TEST(ScrollViewTest, ContentThatCannotScrollIsNotInsetForTheSafeArea) {
  ScrollFixture f({200, 1000});
  f.window->setSafeAreaInsets({47, 0, 34, 0});
  auto text = std::make_shared<UITextView>();
  text->setScrollEnabled(false);
  text->setText("One\nTwo\nThree\nFour");
  text->setTranslatesAutoresizingMaskIntoConstraints(false);
  f.content->addSubview(text);
  NSLayoutConstraint::activate({
      text->topAnchor().constraintEqualTo(f.content->topAnchor(), 100),
      text->leadingAnchor().constraintEqualTo(f.content->leadingAnchor()),
      text->trailingAnchor().constraintEqualTo(f.content->trailingAnchor()),
  });
  f.window->layoutIfNeeded();
  const CGRect frame = text->frame();
  EXPECT_EQ(frame.height(), text->sizeThatFits({200, 0}).height);
  for (const CGFloat offset : {70.0, 120.0, 0.0}) {
    SCOPED_TRACE(offset);
    f.scrollView->setContentOffset({0, offset});
    f.window->layoutIfNeeded();
    EXPECT_EQ(text->adjustedContentInset(), UIEdgeInsets{});
    EXPECT_EQ(text->contentOffset(), (CGPoint{0, 0}));
    EXPECT_EQ(text->frame(), frame);
  }
}

TEST(ScrollViewTest, DirectionalLockKeepsADragToTheDirectionItStartsIn) {
  ScrollFixture f({1000, 1000});
  f.scrollView->setContentOffset({100, 100});
  f.scrollView->beginDragging();
  f.scrollView->dragBy({-30, -10});
  f.scrollView->dragBy({-40, -60});
  EXPECT_EQ(f.scrollView->contentOffset(), (CGPoint{140, 160}));
  f.scrollView->endDragging({0, 0});

  f.scrollView->setDirectionalLockEnabled(true);
  f.scrollView->beginDragging();
  f.scrollView->dragBy({-30, -10});
  f.scrollView->dragBy({-40, -60});
  EXPECT_EQ(f.scrollView->contentOffset(), (CGPoint{180, 160}));
  f.scrollView->endDragging({0, 0});
  // The next drag chooses again.
  f.scrollView->beginDragging();
  f.scrollView->dragBy({5, -50});
  EXPECT_EQ(f.scrollView->contentOffset(), (CGPoint{180, 210}));
}

// A flick released at 2000 points a second, on a virtual clock: the content
// runs on after the finger lifts, slowing down, and comes to rest where the
// normal deceleration rate carries it; then nothing more is scheduled.
TEST(ScrollViewTest, AFlickDeceleratesOnTheAnimationClockAndThenIdles) {
  TestScheduler clock;
  UITesting::ScopedAnimationScheduler scoped(clock);
  ScrollFixture f({200, 5000});
  UITesting::drag(*f.window, {100, 250}, {100, 150}, 4, 0.05);
  EXPECT_EQ(f.scrollView->contentOffset(), (CGPoint{0, 100}));
  EXPECT_TRUE(f.scrollView->isDecelerating());
  EXPECT_EQ(f.delegate->events,
            (std::vector<std::string>{"willBeginDragging", "didEndDragging+decelerate"}));

  std::vector<CGFloat> steps;
  for (int i = 0; i < 10; ++i) {
    clock.advance(0.1);
    steps.push_back(f.scrollView->contentOffset().y);
  }
  EXPECT_GT(steps.front(), 250);  // about 2000 points a second at first
  EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
  EXPECT_GT(steps[1] - steps[0], steps[9] - steps[8]);  // slowing down

  clock.advance(10);
  EXPECT_FALSE(f.scrollView->isDecelerating());
  EXPECT_NEAR(f.scrollView->contentOffset().y, 100 + 2000 / 2.002, 1);
  EXPECT_EQ(f.delegate->events.back(), "didEndDecelerating");
  EXPECT_EQ(std::count(f.delegate->events.begin(), f.delegate->events.end(), "didEndDecelerating"),
            1);
  EXPECT_EQ(clock.scheduledCount(), 0u);  // at rest nothing ticks
}

// A drag whose moves reach the app all at once, a millisecond apart, as
// after a long turn of its main loop: the flick runs on no faster than a
// hand's (8,000 points a second), where at 100,000 and more it would carry
// the content tens of thousands of points.
TEST(ScrollViewTest, AFlickIsNoFasterThanAHandsWhateverItsMovesTimes) {
  TestScheduler clock;
  UITesting::ScopedAnimationScheduler scoped(clock);
  ScrollFixture f({200, 100000});
  UITesting::drag(*f.window, {100, 290}, {100, 10}, 4, 0.002);
  EXPECT_EQ(f.scrollView->contentOffset(), (CGPoint{0, 280}));
  clock.advance(30);
  EXPECT_FALSE(f.scrollView->isDecelerating());
  EXPECT_NEAR(f.scrollView->contentOffset().y, 280 + 8000 / 2.002, 1);
}

// Flicked towards an end, the content runs past it and springs back
// (without bouncing it stops there); a target the delegate sets is where it
// rests; paging still rests on a page.
TEST(ScrollViewTest, MomentumBouncesAtTheEndsAndHonoursTheDelegatesTarget) {
  struct Case {
    const char* name;
    bool bounces;
    std::optional<CGPoint> retarget;
    bool paging;
    CGFloat furthest;  // at least (or exactly, without bouncing)
    CGFloat rest;
  };
  const Case cases[] = {
      {"bounces", true, std::nullopt, false, 320, 300},
      {"stops at the end", false, std::nullopt, false, 300, 300},
      {"delegate's target", true, CGPoint{0, 170}, false, 170, 170},
      {"paging", true, std::nullopt, true, 300, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestScheduler clock;
    UITesting::ScopedAnimationScheduler scoped(clock);
    ScrollFixture f({200, 600});  // the end is at 300
    f.scrollView->setBounces(c.bounces);
    f.scrollView->setPagingEnabled(c.paging);
    f.delegate->retarget = c.retarget;
    UITesting::drag(*f.window, {100, 250}, {100, 150}, 4, 0.05);
    CGFloat furthest = 0;
    for (int i = 0; i < 300; ++i) {
      clock.advance(1.0 / 60);
      furthest = std::max(furthest, f.scrollView->contentOffset().y);
    }
    if (c.bounces && !c.retarget && !c.paging) {
      EXPECT_GE(furthest, c.furthest);
    } else {
      EXPECT_NEAR(furthest, c.furthest, 0.5);
    }
    EXPECT_EQ(f.scrollView->contentOffset().y, c.rest);
    EXPECT_FALSE(f.scrollView->isDecelerating());
    EXPECT_EQ(clock.scheduledCount(), 0u);
  }
}

// Content that changes its length while it springs back from past its far
// end (rows measured as they come into view): the spring goes back to the
// end as it is now, not as it was when the content was let go.
TEST(ScrollViewTest, ASpringBackFollowsTheEndWhenTheContentChanges) {
  for (const CGFloat height : {650.0, 580.0}) {
    SCOPED_TRACE(height);
    TestScheduler clock;
    UITesting::ScopedAnimationScheduler scoped(clock);
    ScrollFixture f({200, 600});  // the end is at 300
    f.scrollView->setContentOffset({0, 250});
    UITesting::drag(*f.window, {100, 250}, {100, 50});
    ASSERT_GT(f.scrollView->contentOffset().y, 300);
    ASSERT_TRUE(f.scrollView->isDecelerating());
    clock.advance(1.0 / 60);
    f.contentHeight->setConstant(height);
    f.window->layoutIfNeeded();
    clock.advance(10);
    EXPECT_FALSE(f.scrollView->isDecelerating());
    EXPECT_EQ(f.scrollView->contentOffset().y, height - 300);
  }
}

// A finger that goes down on moving content catches it: the content stops
// where it is, and the touch is no tap on what lies under it.
TEST(ScrollViewTest, AFingerCatchesMovingContent) {
  TestScheduler clock;
  UITesting::ScopedAnimationScheduler scoped(clock);
  ScrollFixture f({200, 5000});
  auto button = std::make_shared<UIButton>(CGRect{0, 0, 200, 5000});
  int taps = 0;
  button->addAction(UIAction::make([&](UIAction&) { ++taps; }), UIControl::Event::touchUpInside());
  f.content->addSubview(button);
  UITesting::drag(*f.window, {100, 250}, {100, 150}, 4, 0.05);
  clock.advance(0.2);
  const CGFloat caught = f.scrollView->contentOffset().y;
  ASSERT_GT(caught, 150);
  f.delegate->events.clear();
  UITesting::tap(*f.window, {100, 150});
  EXPECT_FALSE(f.scrollView->isDecelerating());
  clock.advance(2);
  EXPECT_EQ(f.scrollView->contentOffset().y, caught);
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(f.delegate->events, (std::vector<std::string>{"willBeginDragging", "didEndDragging"}));
  EXPECT_EQ(clock.scheduledCount(), 0u);
}

// A drag that starts on a control scrolls once it has moved more than the
// slop: the control's touch is cancelled (its highlight ends, it sends
// touchCancel and no touchUpInside). A tap, or a move within the slop,
// still works the control.
TEST(ScrollViewTest, ADragFromAControlScrollsAndCancelsTheControlsTouch) {
  ScrollFixture f({200, 1000});
  auto button = std::make_shared<UIButton>(CGRect{0, 100, 200, 200});
  std::vector<std::string> sent;
  button->addAction(UIAction::make([&](UIAction&) { sent.push_back("up"); }),
                    UIControl::Event::touchUpInside());
  button->addAction(UIAction::make([&](UIAction&) { sent.push_back("cancel"); }),
                    UIControl::Event::touchCancel());
  f.content->addSubview(button);

  EXPECT_EQ(UITesting::drag(*f.window, {100, 250}, {100, 150}), button);
  EXPECT_EQ(f.scrollView->contentOffset(), (CGPoint{0, 100}));  // followed the finger
  EXPECT_EQ(sent, (std::vector<std::string>{"cancel"}));
  EXPECT_FALSE(button->isHighlighted());

  f.scrollView->setContentOffset({0, 0});
  sent.clear();
  UITesting::tap(*button);
  UITesting::drag(*f.window, {100, 200}, {100, 192});  // within the slop
  EXPECT_EQ(sent, (std::vector<std::string>{"up", "up"}));
  EXPECT_EQ(f.scrollView->contentOffset(), (CGPoint{0, 0}));

  // A scroll view told not to cancel its content's touches leaves them be.
  f.scrollView->setCanCancelContentTouches(false);
  sent.clear();
  UITesting::drag(*f.window, {100, 250}, {100, 150});
  EXPECT_EQ(f.scrollView->contentOffset(), (CGPoint{0, 0}));
  EXPECT_EQ(sent, (std::vector<std::string>{"up"}));

  // A tap recogniser above that lets touches through (a screen's tap that
  // ends editing) leaves the drag to the scroll view.
  f.scrollView->setCanCancelContentTouches(true);
  auto tap = std::make_shared<UITapGestureRecognizer>();
  tap->setCancelsTouchesInView(false);
  f.window->addGestureRecognizer(tap);
  sent.clear();
  UITesting::drag(*f.window, {100, 250}, {100, 150}, 8);
  EXPECT_EQ(f.scrollView->contentOffset(), (CGPoint{0, 100}));
  EXPECT_EQ(sent, (std::vector<std::string>{"cancel"}));
}

// A horizontal carousel inside a vertical list: sideways drags move the
// carousel, up and down ones the list, wherever they start.
TEST(ScrollViewTest, NestedScrollViewsTakeTheDragsAlongTheirOwnAxis) {
  ScrollFixture f({200, 1000});
  auto carousel = std::make_shared<UIScrollView>(CGRect{0, 100, 200, 100});
  carousel->setContentSize({800, 100});
  auto card = std::make_shared<UIButton>(CGRect{0, 0, 800, 100});
  carousel->addSubview(card);
  f.content->addSubview(carousel);
  f.window->layoutIfNeeded();

  UITesting::drag(*f.window, {150, 150}, {50, 155});
  EXPECT_EQ(carousel->contentOffset(), (CGPoint{100, 0}));
  EXPECT_EQ(f.scrollView->contentOffset(), (CGPoint{0, 0}));

  UITesting::drag(*f.window, {100, 190}, {95, 110});
  EXPECT_EQ(carousel->contentOffset(), (CGPoint{100, 0}));
  EXPECT_EQ(f.scrollView->contentOffset(), (CGPoint{0, 80}));
}

}  // namespace

// A list that moves its offset as content above the screen changes height.
class ShiftingScrollView : public UIScrollView {
 public:
  using UIScrollView::shiftContentOffset;
  using UIScrollView::UIScrollView;
};

// Moved with the content, the offset carries the drag and the motion after
// it along: the drag's next move goes on from there, and the flick comes to
// rest as far on as it would have without the shift.
TEST(ScrollViewTest, AShiftedOffsetCarriesTheDragAndTheMotionAlong) {
  TestScheduler clock;
  UITesting::ScopedAnimationScheduler scoped(clock);
  auto view = std::make_shared<ShiftingScrollView>(CGRect{0, 0, 200, 300});
  view->setContentSize({200, 5000});
  view->setContentOffset({0, 1000});
  view->beginDragging();
  view->dragBy({0, -30});
  view->shiftContentOffset({0, 40});
  EXPECT_EQ(view->contentOffset().y, 1070);
  view->dragBy({0, -50});
  EXPECT_EQ(view->contentOffset().y, 1090);  // 20 points further, not back to 1050

  view->endDragging({0, 1000});
  ASSERT_TRUE(view->isDecelerating());
  clock.advance(0.05);
  const CGFloat moving = view->contentOffset().y;
  view->shiftContentOffset({0, -25});
  EXPECT_EQ(view->contentOffset().y, moving - 25);
  EXPECT_TRUE(view->isDecelerating());
  clock.advance(10);
  EXPECT_FALSE(view->isDecelerating());
  EXPECT_NEAR(view->contentOffset().y, 1090 + 1000 / 2.002 - 25, 1);
}
