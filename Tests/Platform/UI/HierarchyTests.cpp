// The subview tree, coordinates, tint, hit testing and the responder chain.
#include <gtest/gtest.h>

#include <numbers>

#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Platform/UI/Printing.h"

namespace {

// The tag gives a view a number, so tests can compare order as a list of ints and find views by
// viewWithTag. The frame defaults to an empty rect, which is enough where only the tree matters.
std::shared_ptr<UIView> tagged(int tag, CGRect frame = {}) {
  auto view = std::make_shared<UIView>(frame);
  view->setTag(tag);
  return view;
}

// Reads the subviews from back to front: index 0 is the bottom view and the last one is drawn on
// top.
std::vector<int> tags(const UIView& view) {
  std::vector<int> result;
  for (const auto& child : view.subviews()) result.push_back(child->tag());
  return result;
}

TEST(HierarchyTest, SubviewOrderOperations) {
  auto parent = tagged(0);
  auto a = tagged(1), b = tagged(2), c = tagged(3), d = tagged(4);
  parent->addSubview(a);
  parent->addSubview(b);
  // Index 0 is the bottom, so c slips in under a and b: {1, 2} becomes {3, 1, 2}.
  parent->insertSubview(c, 0);
  EXPECT_EQ(tags(*parent), (std::vector<int>{3, 1, 2}));
  parent->insertSubviewAbove(d, *c);
  EXPECT_EQ(tags(*parent), (std::vector<int>{3, 4, 1, 2}));
  // Two moves under one check: {3, 4, 1, 2} becomes {4, 1, 2, 3} with c in front, then {2, 4, 1,
  // 3} with b at the back.
  parent->bringSubviewToFront(*c);
  parent->sendSubviewToBack(*b);
  EXPECT_EQ(tags(*parent), (std::vector<int>{2, 4, 1, 3}));
  parent->addSubview(d);  // adding again moves it on top
  EXPECT_EQ(tags(*parent), (std::vector<int>{2, 1, 3, 4}));

  auto other = tagged(9);
  other->addSubview(a);  // moving to another superview leaves the first
  EXPECT_EQ(tags(*parent), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(a->superview(), other.get());
  b->removeFromSuperview();
  EXPECT_EQ(b->superview(), nullptr);
  EXPECT_EQ(parent->viewWithTag(4), d.get());
  EXPECT_EQ(other->viewWithTag(2), nullptr);

  std::vector<std::string> reports;
  // The handler is static and captures the local list by reference, so it must be set back to null
  // before the test returns.
  NSLayoutConstraint::setDiagnosticsHandler([&](const std::string& m) { reports.push_back(m); });
  parent->addSubview(other);
  other->addSubview(parent);  // a view cannot contain itself
  NSLayoutConstraint::setDiagnosticsHandler(nullptr);
  EXPECT_EQ(parent->superview(), nullptr);
  EXPECT_EQ(reports.size(), 1u);
}

// Records hierarchy hooks.
class HookView : public UIView {
  UI_TYPE_NAME(HookView)

 public:
  // Not owned. The tests declare the log before the view, so it outlives the view and any hook
  // that runs while the view is torn down.
  std::vector<std::string>* log;
  explicit HookView(std::vector<std::string>* l) : log(l) {}
  // The argument is null on the way out, so the logged word tells the direction as well as the
  // hook.
  void willMoveToSuperview(UIView* s) override {
    log->push_back(s ? "willMoveToSuperview" : "willLeaveSuperview");
  }
  // This hook gets no argument and asks superview() instead, so the link must already be changed
  // when it is called.
  void didMoveToSuperview() override {
    log->push_back(superview() ? "didMoveToSuperview" : "didLeaveSuperview");
  }
  void willMoveToWindow(UIWindow* w) override {
    log->push_back(w ? "willMoveToWindow" : "willLeaveWindow");
  }
  void didMoveToWindow() override {
    log->push_back(window() ? "didMoveToWindow" : "didLeaveWindow");
  }
  void tintColorDidChange() override { log->push_back("tint"); }
};

TEST(HierarchyTest, HooksAroundMovesAndWindows) {
  std::vector<std::string> log;
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 100, 100});
  auto view = std::make_shared<HookView>(&log);
  window->addSubview(view);
  EXPECT_EQ(view->window(), window.get());
  // The window hooks run inside the superview pair, and the tint is announced once the window is
  // known, since the new ancestors may bring another one.
  EXPECT_EQ(log, (std::vector<std::string>{"willMoveToSuperview", "willMoveToWindow",
                                           "didMoveToWindow", "tint", "didMoveToSuperview"}));
  log.clear();
  view->removeFromSuperview();
  EXPECT_EQ(log, (std::vector<std::string>{"willLeaveSuperview", "willLeaveWindow",
                                           "didLeaveWindow", "tint", "didLeaveSuperview"}));
}

TEST(HierarchyTest, TintIsInheritedUntilAViewSetsItsOwn) {
  std::vector<std::string> log;
  auto root = std::make_shared<UIView>();
  auto middle = std::make_shared<UIView>();
  auto leaf = std::make_shared<HookView>(&log);
  root->addSubview(middle);
  middle->addSubview(leaf);
  // No view in the chain has a tint, so the lookup runs past the root to the default.
  EXPECT_EQ(leaf->tintColor(), UIColor::systemBlue());
  // Drops what building the tree logged, so the counts below cover the tint changes alone.
  log.clear();
  root->setTintColor(UIColor::red());
  EXPECT_EQ(leaf->tintColor(), UIColor::red());
  EXPECT_EQ(log, std::vector<std::string>{"tint"});
  middle->setTintColor(UIColor::green());
  root->setTintColor(UIColor::blue());  // hidden by the middle view's own tint
  EXPECT_EQ(leaf->tintColor(), UIColor::green());
  // One entry for red at the root and one for green at the middle; blue at the root adds none, as
  // it does not change what the leaf sees.
  EXPECT_EQ(log.size(), 2u);
  // No value means inherit again: the leaf finds the blue that was set while the middle view hid
  // it.
  middle->setTintColor(std::nullopt);
  EXPECT_EQ(leaf->tintColor(), UIColor::blue());
}

TEST(HierarchyTest, ConvertsThroughOffsetsAndTransforms) {
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 400, 400});
  auto scrolled = std::make_shared<UIView>(CGRect{50, 50, 200, 200});
  scrolled->setBounds({0, 100, 200, 200});  // scrolled down by 100
  auto child = std::make_shared<UIView>(CGRect{10, 110, 20, 20});
  window->addSubview(scrolled);
  scrolled->addSubview(child);
  // The child's origin (10, 110) less the bounds origin (0, 100) is (10, 10) in the scrolled
  // view's frame; its own origin (50, 50) makes that (60, 60).
  EXPECT_EQ(child->convertTo(CGPoint{0, 0}, window.get()), (CGPoint{60, 60}));
  // A null view stands for the window, so this is the exact way back.
  EXPECT_EQ(child->convertFrom(CGPoint{60, 60}, nullptr), (CGPoint{0, 0}));

  // A view turned a quarter about its centre maps its corner round the centre.
  auto turned = std::make_shared<UIView>(CGRect{100, 100, 40, 20});
  window->addSubview(turned);
  turned->setTransform(CGAffineTransform::makeRotation(std::numbers::pi / 2));
  // The centre is (120, 110) and the corner lies (-20, -10) from it. A quarter turn maps (x, y) to
  // (-y, x), giving (10, -20), so the corner lands at (130, 90).
  const CGPoint corner = turned->convertTo(CGPoint{0, 0}, nullptr);
  EXPECT_NEAR(corner.x, 130, 1e-9);
  EXPECT_NEAR(corner.y, 90, 1e-9);
  EXPECT_NEAR(turned->frame().size.width, 20, 1e-9);  // the frame is the box around it
  EXPECT_EQ(turned->bounds().size, (CGSize{40, 20}));
  const CGPoint back = turned->convertFrom(corner, nullptr);
  EXPECT_NEAR(back.x, 0, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
}

// Answers touches in a larger area than its bounds, like an enlarged-touch button.
class WideTouchView : public UIView {
  UI_TYPE_NAME(WideTouchView)

 public:
  using UIView::UIView;
  // Hit testing asks this before it takes the view, so a 24 point square answers from -12 to 36 on
  // both axes.
  bool pointInside(CGPoint p, const UIEvent*) const override {
    return bounds().insetBy(-12, -12).contains(p);
  }
};

// Lets touches on its own area through to what lies behind.
class PassThroughView : public UIView {
  UI_TYPE_NAME(PassThroughView)

 public:
  using UIView::UIView;
  UIView* hitTest(CGPoint p, const UIEvent* e) override {
    // The base search runs first so that subviews can still be hit. Only a hit on the view itself
    // becomes null, which sends the search on to the sibling behind.
    UIView* hit = UIView::hitTest(p, e);
    return hit == this ? nullptr : hit;
  }
};

TEST(HierarchyTest, HitTestingFindsTheTopmostInteractiveView) {
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 300, 300});
  auto below = tagged(1, {0, 0, 300, 300});
  auto card = tagged(2, {50, 50, 100, 100});
  auto inner = tagged(3, {10, 10, 20, 20});
  auto wide = std::make_shared<WideTouchView>(CGRect{200, 200, 24, 24});
  auto overlay = std::make_shared<PassThroughView>(CGRect{0, 0, 300, 300});
  auto button = tagged(5, {250, 10, 40, 40});
  window->addSubview(below);
  below->addSubview(card);
  card->addSubview(inner);
  below->addSubview(wide);
  window->addSubview(overlay);
  overlay->addSubview(button);

  auto hit = [&](CGPoint p) {
    // -1 stands for no view at all. The wide view was given no tag, so it is compared by pointer
    // below.
    UIView* v = window->hitTest(p, nullptr);
    return v ? v->tag() : -1;
  };
  // (65, 65) is (15, 15) in the card, within the inner view's 10 to 30. (100, 100) is (50, 50)
  // there, past the inner view, so the card takes it.
  EXPECT_EQ(hit({65, 65}), 3);
  EXPECT_EQ(hit({100, 100}), 2);
  EXPECT_EQ(hit({5, 5}), 1);  // the overlay's own area lets it through
  EXPECT_EQ(hit({260, 20}), 5);
  EXPECT_EQ(window->hitTest({190, 190}, nullptr), wide.get());  // 10 points outside still counts
  // 20 points outside the wide view, beyond its 12 point margin, so the view behind gets the
  // touch.
  EXPECT_EQ(hit({180, 180}), 1);

  inner->setHidden(true);
  EXPECT_EQ(hit({65, 65}), 2);
  card->setUserInteractionEnabled(false);  // the whole subtree stops taking touches
  EXPECT_EQ(hit({65, 65}), 1);
  // Switched on again first, so that the zero alpha alone explains the next miss.
  card->setUserInteractionEnabled(true);
  card->setAlpha(0);
  EXPECT_EQ(hit({65, 65}), 1);
}

TEST(HierarchyTest, NextResponderIsTheOverrideThenTheSuperview) {
  auto parent = std::make_shared<UIView>();
  auto child = std::make_shared<UIView>();
  parent->addSubview(child);
  EXPECT_EQ(child->next(), parent.get());
  UIResponder controller;
  child->setNextResponderOverride(&controller);
  EXPECT_EQ(child->next(), &controller);
  // With neither an override nor a superview the chain ends in null.
  EXPECT_EQ(parent->next(), nullptr);
}

// Takes the keyboard focus.
class FocusView : public UIView {
  UI_TYPE_NAME(FocusView)

 public:
  // Being willing is not enough: the test below shows a view refused until it is in a window.
  bool canBecomeFirstResponder() const override { return true; }
};

TEST(HierarchyTest, FirstResponderBelongsToTheWindow) {
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 100, 100});
  auto field = std::make_shared<FocusView>(), other = std::make_shared<FocusView>();
  EXPECT_FALSE(field->becomeFirstResponder());  // not in a window
  window->addSubview(field);
  window->addSubview(other);
  EXPECT_TRUE(field->becomeFirstResponder());
  EXPECT_TRUE(field->isFirstResponder());
  // A window has one first responder, so the new one displaces the field without an explicit
  // resign.
  EXPECT_TRUE(other->becomeFirstResponder());
  EXPECT_FALSE(field->isFirstResponder());
  other->removeFromSuperview();  // leaving the window resigns
  EXPECT_EQ(window->firstResponder(), nullptr);
  EXPECT_FALSE(std::make_shared<UIView>()->becomeFirstResponder());
}

TEST(HierarchyTest, AutoresizingMaskFollowsSuperviewSizeChanges) {
  auto parent = std::make_shared<UIView>(CGRect{0, 0, 200, 100});
  auto stretching = std::make_shared<UIView>(CGRect{10, 10, 180, 80});
  stretching->setAutoresizingMask(UIView::AutoresizingMask::flexibleWidth() |
                                  UIView::AutoresizingMask::flexibleHeight());
  auto pinnedRight = std::make_shared<UIView>(CGRect{170, 0, 20, 20});
  pinnedRight->setAutoresizingMask(UIView::AutoresizingMask::flexibleLeftMargin());
  parent->addSubview(stretching);
  parent->addSubview(pinnedRight);
  // The parent grows by 100 and 50. Flexible sizes take it all: 180 + 100 and 80 + 50. A flexible
  // left margin moves the other view from 170 to 270, keeping its 10 points to the right edge.
  parent->setFrame({0, 0, 300, 150});
  EXPECT_EQ(stretching->frame(), CGRect(10, 10, 280, 130));
  EXPECT_EQ(pinnedRight->frame(), CGRect(270, 0, 20, 20));
}

}  // namespace
