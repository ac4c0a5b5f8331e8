// Scroll views: content from constraints, offsets and their callbacks,
// dragging with bounce and paging, zoom limits, inset adjustment.
#include <gtest/gtest.h>

#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UITextView.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Platform/UI/Printing.h"

namespace {

struct RecordingScrollDelegate : UIScrollViewDelegate {
  std::vector<CGPoint> offsets;
  std::vector<std::string> events;
  std::shared_ptr<UIView> zoomView;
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
        content->heightAnchor().constraintEqualToConstant(contentSize.height),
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

}  // namespace
