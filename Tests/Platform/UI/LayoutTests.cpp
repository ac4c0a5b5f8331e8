// Auto Layout: anchors, relations, priorities, intrinsic sizes, guides and
// the layout pass.
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "Tests/Platform/UI/Printing.h"

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/Layout/LayoutEngine.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UIWindow.h"

namespace {

// Collects layout diagnostics while a test runs.
struct DiagnosticsCapture {
  // In the order they were reported; tests check both how many there are and what they say.
  std::vector<std::string> messages;
  // The handler captures this object's address, so a capture has to stay where it was built:
  // copying or moving it would leave the handler writing to the first one.
  DiagnosticsCapture() {
    NSLayoutConstraint::setDiagnosticsHandler(
        [this](const std::string& m) { messages.push_back(m); });
  }
  // Clears the handler because it points into this object. It is set to null and not to an earlier
  // handler, so captures are not meant to be nested.
  ~DiagnosticsCapture() { NSLayoutConstraint::setDiagnosticsHandler(nullptr); }
};

// Turns off the translation of the frame into constraints. Left on, the view's empty frame would
// be held as a position and size of its own and contradict what a test asks for.
std::shared_ptr<UIView> constrainedView() {
  auto view = std::make_shared<UIView>();
  view->setTranslatesAutoresizingMaskIntoConstraints(false);
  return view;
}

// A 300 × 200 root with one constrained child pinned to its top left corner.
struct LayoutFixture {
  // The root keeps translating its frame, so its 300 × 200 is a fixed input that the constraints
  // of the box can lean on.
  std::shared_ptr<UIView> root = std::make_shared<UIView>(CGRect{0, 0, 300, 200});
  std::shared_ptr<UIView> box = constrainedView();
  // Pins the position and leaves the size open: each test adds a height and one or more widths of
  // its own. The box joins the root before activation, because a constraint between views without
  // a common ancestor is refused.
  LayoutFixture() {
    root->addSubview(box);
    NSLayoutConstraint::activate({box->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                  box->topAnchor().constraintEqualTo(root->topAnchor())});
  }
  // Runs whatever layout is due and then reads the frame, so a test can change a constraint and
  // call this again to see the effect.
  CGRect layout() {
    root->layoutIfNeeded();
    return box->frame();
  }
};

TEST(LayoutTest, PinsEdgesCentresAndDimensions) {
  auto root = std::make_shared<UIView>(CGRect{0, 0, 300, 200});
  auto a = constrainedView(), b = constrainedView();
  root->addSubview(a);
  root->addSubview(b);
  // For an edge the number after the anchor is an offset, and trailing offsets are negative to go
  // inwards. For a dimension it is a multiplier, with an optional constant after it: the last line
  // reads height = 0.25 × width + 2.
  NSLayoutConstraint::activate({
      a->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 10),
      a->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -10),
      a->topAnchor().constraintEqualTo(root->topAnchor(), 20),
      a->heightAnchor().constraintEqualToConstant(40),
      b->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
      b->centerYAnchor().constraintEqualTo(root->centerYAnchor(), 30),
      b->widthAnchor().constraintEqualTo(a->widthAnchor(), 0.5),
      b->heightAnchor().constraintEqualTo(b->widthAnchor(), 0.25, 2),
  });
  root->layoutIfNeeded();
  // From 10 to 300 - 10 = 290 leaves a width of 280.
  EXPECT_EQ(a->frame(), CGRect(10, 20, 280, 40));
  // Half of 280 is 140, and 0.25 × 140 + 2 is 37. The centre is at x 150 and y 100 + 30 = 130, so
  // the origin is 150 - 70 = 80 and 130 - 18.5 = 111.5.
  EXPECT_EQ(b->frame(), CGRect(80, 111.5, 140, 37));
}

TEST(LayoutTest, PrioritiesAndInequalitiesDecide) {
  struct Case {
    const char* name;
    std::vector<std::pair<NSLayoutRelation, float>> widths;  // relation to a constant, priority
    // Runs parallel to the widths: entry i is the constant of relation i, so both lists need the
    // same length.
    std::vector<CGFloat> constants;
    CGFloat expected;
  };
  using R = NSLayoutRelation;
  // A weaker constraint that cannot hold is still met as nearly as possible: an equality to 100 at
  // 250 under a required limit of 80 ends at 80, and over a required minimum of 120 it ends at
  // 120.
  const Case cases[] = {
      {"weaker equality gives way to an upper bound",
       {{R::equal, 250}, {R::lessThanOrEqual, 1000}},
       {100, 80},
       80},
      {"lower bound raises it", {{R::equal, 250}, {R::greaterThanOrEqual, 1000}}, {100, 120}, 120},
      {"a bound that holds changes nothing",
       {{R::equal, 250}, {R::lessThanOrEqual, 1000}},
       {100, 150},
       100},
      {"999 beats 750", {{R::equal, 750}, {R::equal, 999}}, {50, 70}, 70},
      {"required beats 999", {{R::equal, 1000}, {R::equal, 999}}, {50, 70}, 50},
      {"optional bound loses to required",
       {{R::equal, 1000}, {R::lessThanOrEqual, 999}},
       {90, 60},
       90},
  };
  for (const Case& c : cases) {
    // A fresh fixture for each case, so no width constraint carries over from the one before.
    LayoutFixture f;
    f.box->heightAnchor().constraintEqualToConstant(10)->setActive(true);
    for (std::size_t i = 0; i < c.widths.size(); ++i) {
      // A null second anchor makes it a relation to a plain constant; the multiplier of 1 then has
      // nothing to scale.
      auto constraint = NSLayoutConstraint::make(f.box->widthAnchor(), c.widths[i].first, nullptr,
                                                 1, c.constants[i]);
      // Set before activation, so the constraint enters with its final strength. Two different
      // widths that were both required would contradict each other.
      constraint->setPriority(c.widths[i].second);
      constraint->setActive(true);
    }
    EXPECT_EQ(f.layout().size.width, c.expected) << c.name;
  }
}

TEST(LayoutTest, ConstantPriorityAndActivationChangeTheResult) {
  LayoutFixture f;
  auto width = f.box->widthAnchor().constraintEqualToConstant(100);
  auto narrow = f.box->widthAnchor().constraintEqualToConstant(40);
  // Two widths can be active together as long as one is optional: 100 is required and holds, and
  // 40 waits at 250.
  narrow->setPriority(250);
  NSLayoutConstraint::activate(
      {width, narrow, f.box->heightAnchor().constraintEqualToConstant(10)});
  EXPECT_EQ(f.layout().size.width, 100);

  // Nothing else marks the layout as due, so the setter itself has to, or layoutIfNeeded would
  // return the old width.
  width->setConstant(150);
  EXPECT_EQ(f.layout().size.width, 150);

  // Drops the active width from required to 200, below the other's 250, so now 40 wins. The engine
  // has to weigh the two again, not just move a constant.
  width->setPriority(200);
  EXPECT_EQ(f.layout().size.width, 40);

  // With its rival gone the width at priority 200 decides alone, and it still has the 150 it was
  // given above.
  NSLayoutConstraint::deactivate({narrow});
  EXPECT_FALSE(narrow->isActive());
  EXPECT_EQ(f.layout().size.width, 150);
}

TEST(LayoutTest, IntrinsicSizeHoldsByHuggingAndCompressionResistance) {
  using Axis = NSLayoutConstraint::Axis;
  // Builds a label with a wish for some width and returns the size it got along with the size it
  // wants. Both are values, so they outlast the views, which go when the lambda returns.
  auto labelIn = [](CGFloat width, float hugging, float resistance) {
    auto root = std::make_shared<UIView>(CGRect{0, 0, 400, 100});
    auto label = std::make_shared<UILabel>();
    label->setText("Interview at nine");
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    label->setContentHuggingPriority(hugging, Axis::horizontal);
    label->setContentCompressionResistancePriority(resistance, Axis::horizontal);
    root->addSubview(label);
    auto wanted = label->widthAnchor().constraintEqualToConstant(width);
    // 500 lies between the 250 and 750 used below, so whether the wish or the label's own size
    // wins depends on which of the two numbers the case passes.
    wanted->setPriority(500);
    NSLayoutConstraint::activate({label->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                  label->topAnchor().constraintEqualTo(root->topAnchor()), wanted});
    root->layoutIfNeeded();
    return std::make_pair(label->frame().size, label->intrinsicContentSize());
  };
  {
    const auto [size, intrinsic] = labelIn(300, 750, 750);  // hugging beats the wider width
    EXPECT_EQ(size, intrinsic);
  }
  {
    const auto [size, intrinsic] = labelIn(300, 250, 750);  // the width beats hugging
    // Only the horizontal priorities are varied, so the height stays the intrinsic one whichever
    // width wins.
    EXPECT_EQ(size, (CGSize{300, intrinsic.height}));
  }
  {
    const auto [size, intrinsic] = labelIn(20, 250, 750);  // resistance beats the narrower width
    EXPECT_EQ(size, intrinsic);
  }
  {
    const auto [size, intrinsic] = labelIn(20, 250, 250);  // the width beats resistance
    EXPECT_EQ(size, (CGSize{20, intrinsic.height}));
  }
}

TEST(LayoutTest, UnsatisfiableRequiredConstraintIsReportedWithItsIdentifierAndLeftOut) {
  // Declared ahead of the fixture and so destroyed after it: the handler is in place for as long
  // as the views exist.
  DiagnosticsCapture diagnostics;
  LayoutFixture f;
  auto width = f.box->widthAnchor().constraintEqualToConstant(100);
  auto conflicting = f.box->widthAnchor().constraintEqualToConstant(200);
  conflicting->setIdentifier("Card-Box-Width");
  // The order in the list matters to the check: the first width is kept at 100, and the one that
  // contradicts it is left out and named in the report.
  NSLayoutConstraint::activate(
      {width, conflicting, f.box->heightAnchor().constraintEqualToConstant(5)});
  EXPECT_EQ(f.layout().size.width, 100);
  // Stops the test here if the count is wrong, since the next line reads the first message.
  ASSERT_EQ(diagnostics.messages.size(), 1u);
  EXPECT_NE(diagnostics.messages[0].find("'Card-Box-Width'"), std::string::npos)
      << diagnostics.messages[0];
  // Reported once, and taken in as soon as it no longer contradicts.
  f.layout();
  EXPECT_EQ(diagnostics.messages.size(), 1u);
  // The constraint that was left out is still active, so it needs no second activation: with the
  // 100 gone it fits, and the next pass gives 200.
  width->setActive(false);
  EXPECT_EQ(f.layout().size.width, 200);
}

TEST(LayoutTest, ConstantsThatContradictOnlyWhileBothChangeAreNotReported) {
  // The first one to change contradicts the other one's old constant, in either order.
  for (const bool widthFirst : {true, false}) {
    SCOPED_TRACE(widthFirst ? "width first" : "limit first");
    DiagnosticsCapture diagnostics;
    LayoutFixture f;
    auto width = f.box->widthAnchor().constraintEqualToConstant(100);
    auto limit = f.box->widthAnchor().constraintLessThanOrEqualToConstant(120);
    // 100 under a limit of 120 is consistent, so the test starts from a solved layout with both
    // constraints in it.
    NSLayoutConstraint::activate(
        {width, limit, f.box->heightAnchor().constraintEqualToConstant(5)});
    EXPECT_EQ(f.layout().size.width, 100);
    // No layout runs between the two setters. Width first asks for 200 under the old limit of 120
    // until the limit rises to 250; limit first allows 250 with the width still at 100.
    if (widthFirst) {
      width->setConstant(200);
      limit->setConstant(250);
    } else {
      limit->setConstant(250);
      width->setConstant(200);
    }
    EXPECT_EQ(f.layout().size.width, 200);
    // And back below the old limit.
    limit->setConstant(60);
    // In between, the limit of 60 stood against a width of 200. Judging each change by itself
    // would report that; together they give 50 under 60.
    width->setConstant(50);
    EXPECT_EQ(f.layout().size.width, 50);
    EXPECT_TRUE(diagnostics.messages.empty());
  }
}

TEST(LayoutTest, ConstraintBetweenSeparateTreesIsReportedNotActivated) {
  DiagnosticsCapture diagnostics;
  auto a = constrainedView(), b = constrainedView();
  // Neither view has a superview. Making the constraint is fine; it is the activation that looks
  // for a common ancestor and refuses.
  auto c = a->widthAnchor().constraintEqualTo(b->widthAnchor());
  c->setIdentifier("A-B-Width");
  c->setActive(true);
  // A refused constraint does not count as active, so code that checks the flag afterwards sees
  // that it is not in force.
  EXPECT_FALSE(c->isActive());
  ASSERT_EQ(diagnostics.messages.size(), 1u);
  EXPECT_NE(diagnostics.messages[0].find("no common ancestor"), std::string::npos);
}

TEST(LayoutTest, ContradictionThatLastsOnlyUntilFrameTranslationStopsIsNotReported) {
  DiagnosticsCapture diagnostics;
  auto root = std::make_shared<UIView>(CGRect{0, 0, 300, 200});
  // Made without the helper on purpose: this box still turns its 10 × 10 frame into constraints.
  auto box = std::make_shared<UIView>(CGRect{0, 0, 10, 10});
  root->addSubview(box);
  // This pass makes the engine take in the width of 10 and height of 10, so the 50 and 60
  // activated next have something to contradict.
  root->layoutIfNeeded();
  // Activated while the box still translates its frame, switched off after.
  NSLayoutConstraint::activate({box->widthAnchor().constraintEqualToConstant(50),
                                box->heightAnchor().constraintEqualToConstant(60),
                                box->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 5),
                                box->topAnchor().constraintEqualTo(root->topAnchor(), 6)});
  // Takes the frame's own constraints away before the next pass, and with them the contradiction.
  // The result comes from the four activated ones alone.
  box->setTranslatesAutoresizingMaskIntoConstraints(false);
  root->layoutIfNeeded();
  EXPECT_EQ(box->frame(), CGRect(5, 6, 50, 60));
  EXPECT_TRUE(diagnostics.messages.empty());
}

TEST(LayoutTest, RemovingASubviewDeactivatesConstraintsThatCrossTheCut) {
  LayoutFixture f;
  auto inner = constrainedView();
  f.box->addSubview(inner);
  auto toRoot = inner->widthAnchor().constraintEqualTo(f.root->widthAnchor(), 0.5);
  auto own = inner->heightAnchor().constraintEqualToConstant(5);
  NSLayoutConstraint::activate({toRoot, own});
  // A constraint is held by the nearest common ancestor of its two items: the root for one that
  // spans inner and root, the view itself for a constant size.
  EXPECT_EQ(toRoot->container(), f.root.get());
  EXPECT_EQ(own->container(), inner.get());
  // The cut runs between inner and the root. The width constraint spans it and is switched off,
  // while the height stays whole on the removed side and remains active.
  inner->removeFromSuperview();
  EXPECT_FALSE(toRoot->isActive());
  EXPECT_TRUE(own->isActive());
}

TEST(LayoutTest, ViewsWithoutConstraintsKeepTheirFramesAndAnchorOthers) {
  auto root = std::make_shared<UIView>(CGRect{0, 0, 300, 300});
  // Nothing constrains this view, so its frame acts as constants for the others: bottom at 50 + 80
  // = 130, which puts the follower's top at 140.
  auto fixed = std::make_shared<UIView>(CGRect{40, 50, 100, 80});
  auto follower = constrainedView();
  root->addSubview(fixed);
  root->addSubview(follower);
  NSLayoutConstraint::activate({follower->topAnchor().constraintEqualTo(fixed->bottomAnchor(), 10),
                                follower->leadingAnchor().constraintEqualTo(fixed->leadingAnchor()),
                                follower->widthAnchor().constraintEqualTo(fixed->widthAnchor()),
                                follower->heightAnchor().constraintEqualToConstant(20)});
  root->layoutIfNeeded();
  EXPECT_EQ(follower->frame(), CGRect(40, 140, 100, 20));
  // A new frame has to reach the engine as new constants: the bottom is now 30, so the follower
  // moves to y 40 and takes the width of 60.
  fixed->setFrame({0, 0, 60, 30});
  root->layoutIfNeeded();
  EXPECT_EQ(follower->frame(), CGRect(0, 40, 60, 20));
}

// A view with a label and a badge beside it, held by constraints inside it,
// the way a table's cell is: taken out, changed and put back.
struct LayoutCellFixture {
  // The cell is placed by its frame and everything in it is held relative to it, so tests can move
  // it about without touching the constraints.
  std::shared_ptr<UIView> cell = std::make_shared<UIView>(CGRect{0, 0, 300, 60});
  std::shared_ptr<UILabel> label = std::make_shared<UILabel>();
  std::shared_ptr<UIView> badge = constrainedView();
  // Kept as members so that tests can change or switch them off later; the others are set up once
  // and left alone.
  std::shared_ptr<NSLayoutConstraint> leading, badgeHeight;
  LayoutCellFixture() {
    // The label gets no size constraints. Its width and height come from its text, so a new text
    // moves the badge too.
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    label->setText("Ada");
    cell->addSubview(label);
    cell->addSubview(badge);
    leading = label->leadingAnchor().constraintEqualTo(cell->leadingAnchor(), 16);
    badgeHeight = badge->heightAnchor().constraintEqualToConstant(10);
    NSLayoutConstraint::activate(
        {leading, label->topAnchor().constraintEqualTo(cell->topAnchor(), 8),
         badge->leadingAnchor().constraintEqualTo(label->trailingAnchor(), 4),
         badge->topAnchor().constraintEqualTo(cell->topAnchor()),
         badge->widthAnchor().constraintEqualToConstant(20), badgeHeight});
  }
  // What the constraints should give, as the label measures itself now.
  void expectLaidOut(CGFloat inset, CGFloat badgeHeightNow) {
    // Measured when called and not written as numbers, so the check follows the current text and
    // does not depend on the font's metrics.
    const CGSize text = label->intrinsicContentSize();
    EXPECT_EQ(label->frame(), CGRect(inset, 8, text.width, text.height));
    // The badge starts where the text ends plus the gap of 4, so it shows whether a new text width
    // got through to its neighbour.
    EXPECT_EQ(badge->frame(), CGRect(inset + text.width + 4, 0, 20, badgeHeightNow));
  }
};

TEST(LayoutTest, ASubtreeThatLeavesAndComesBackIsLaidOutAsItIsNow) {
  DiagnosticsCapture diagnostics;
  auto root = std::make_shared<UIView>(CGRect{0, 0, 300, 400});
  // A second parent lower in the same tree, so the cell can come back under another superview
  // without leaving the root's engine for another one.
  auto shelf = std::make_shared<UIView>(CGRect{0, 200, 300, 200});
  root->addSubview(shelf);
  LayoutCellFixture f;
  root->addSubview(f.cell);
  root->layoutIfNeeded();
  f.expectLaidOut(16, 10);

  // Out and back before the next layout, in another place, changed while out:
  // another text, a constant, one constraint gone and another in its place.
  f.cell->removeFromSuperview();
  // Changed while no tree holds the cell, so the new text size has to be picked up on the way back
  // and not from a notice to the root.
  f.label->setText("Ada Lovelace, Countess of Lovelace");
  f.leading->setConstant(30);
  // Swaps the height of 10 for one of 14. If the old one were still known to the engine when the
  // cell returns, the two would contradict and be reported.
  f.badgeHeight->setActive(false);
  auto taller = f.badge->heightAnchor().constraintEqualToConstant(14);
  taller->setActive(true);
  shelf->addSubview(f.cell);
  // Moved three times after its return, down and up again. The frames inside are relative to the
  // cell, so they must stay the same at each place.
  for (const CGFloat y : {10.0, 120.0, 50.0}) {
    f.cell->setFrame({0, y, 300, 60});
    root->layoutIfNeeded();
    EXPECT_EQ(f.cell->frame(), CGRect(0, y, 300, 60));
    f.expectLaidOut(30, 14);
  }

  // Out for good: the tree lays out without it, and it comes back whole.
  f.cell->removeFromSuperview();
  // A pass without the cell, unlike the first trip, so the engine has truly let it go before it is
  // added again.
  root->layoutIfNeeded();
  // 12 replaces 30 while the cell is out; the swapped height of 14 stays in force.
  f.leading->setConstant(12);
  root->addSubview(f.cell);
  root->layoutIfNeeded();
  f.expectLaidOut(12, 14);

  // Into another tree before this one lays out again: each lays it out on its own.
  auto other = std::make_shared<UIView>(CGRect{0, 0, 300, 100});
  f.cell->removeFromSuperview();
  other->addSubview(f.cell);
  other->layoutIfNeeded();
  // The old tree still has to clear out the cell, and it does so after the new tree has laid it
  // out. That must not disturb what now belongs to the other tree.
  root->layoutIfNeeded();
  // A later change must reach the tree the cell is in now: the badge grows to 18 there.
  taller->setConstant(18);
  other->layoutIfNeeded();
  f.expectLaidOut(12, 18);
  EXPECT_TRUE(diagnostics.messages.empty());
}

TEST(LayoutTest, SafeAreaAndMarginGuidesFollowTheWindow) {
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  // The order is top, left, bottom, right: 47 points are covered at the top and 34 at the bottom.
  window->setSafeAreaInsets({47, 0, 34, 0});
  auto container = constrainedView();
  auto content = constrainedView();
  window->addSubview(container);
  container->addSubview(content);
  // The content is tied to the margins guide on all four sides, so its frame shows the effective
  // margins directly.
  container->setLayoutMargins({10, 20, 10, 20});
  NSLayoutConstraint::activate({
      container->topAnchor().constraintEqualTo(window->topAnchor()),
      container->leadingAnchor().constraintEqualTo(window->leadingAnchor()),
      container->trailingAnchor().constraintEqualTo(window->trailingAnchor()),
      container->heightAnchor().constraintEqualToConstant(200),
      content->topAnchor().constraintEqualTo(container->layoutMarginsGuide()->topAnchor()),
      content->leadingAnchor().constraintEqualTo(container->layoutMarginsGuide()->leadingAnchor()),
      content->trailingAnchor().constraintEqualTo(
          container->layoutMarginsGuide()->trailingAnchor()),
      content->bottomAnchor().constraintEqualTo(container->layoutMarginsGuide()->bottomAnchor()),
  });
  window->layoutIfNeeded();
  // The container runs under the status bar: its margins add the 47 points.
  EXPECT_EQ(container->safeAreaInsets(), (UIEdgeInsets{47, 0, 0, 0}));
  // The top is 10 + 47 = 57, the width 390 - 2 × 20 = 350 and the height 200 - 57 - 10 = 133. The
  // container ends at 200, far above the bottom strip, so its lower margin stays 10.
  EXPECT_EQ(content->frame(), CGRect(20, 57, 350, 133));

  container->setInsetsLayoutMarginsFromSafeArea(false);
  window->layoutIfNeeded();
  // Without the safe area the margins are the plain 10 points, so the content starts at 10 and has
  // 200 - 20 = 180 points of height.
  EXPECT_EQ(content->frame(), CGRect(20, 10, 350, 180));

  // Two changes ahead of one pass: the container follows the safe area again, but the window no
  // longer has one, so the frame does not change.
  window->setSafeAreaInsets({0, 0, 0, 0});
  container->setInsetsLayoutMarginsFromSafeArea(true);
  window->layoutIfNeeded();
  EXPECT_EQ(content->frame(), CGRect(20, 10, 350, 180));
}

// Tells the safe-area insets it was given, each time they change.
class InsetsRecorder : public UIView {
 public:
  using UIView::UIView;
  // Grows by one entry for each call, so the last is what the view was told most recently, and an
  // empty list means it was not told at all.
  std::vector<UIEdgeInsets> told;
  // Reads the insets from inside the hook, so they must be up to date before the hook runs.
  void safeAreaInsetsDidChange() override { told.push_back(safeAreaInsets()); }
};

TEST(LayoutTest, ALayoutPassTellsEachViewItsSafeAreaAsItLiesNow) {
  // The pass carries each view's place in the window down the tree; what it
  // tells must be what the view finds itself: under a container with
  // insets of its own, moved by a transform, scrolled, rotated.
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  window->setSafeAreaInsets({47, 0, 34, 0});
  auto container = std::make_shared<InsetsRecorder>(CGRect{0, 0, 390, 844});
  // 50 points more at the bottom for what lies inside the container: the covered strip starts at
  // 844 - 34 - 50 = 760 for its subviews.
  container->setAdditionalSafeAreaInsets({0, 0, 50, 0});
  auto scrolled = std::make_shared<UIView>(CGRect{0, 0, 390, 844});
  auto top = std::make_shared<InsetsRecorder>(CGRect{0, 20, 390, 100});
  auto moved = std::make_shared<InsetsRecorder>(CGRect{0, 0, 390, 100});
  auto rotated = std::make_shared<InsetsRecorder>(CGRect{0, 760, 100, 100});
  auto insideRotated = std::make_shared<InsetsRecorder>(CGRect{0, 0, 100, 100});
  window->addSubview(container);
  container->addSubview(scrolled);
  scrolled->addSubview(top);
  scrolled->addSubview(moved);
  container->addSubview(rotated);
  rotated->addSubview(insideRotated);
  // The frame given above starts at 0. The transform alone moves the view down to 700, so a pass
  // that added up plain offsets would get its place wrong.
  moved->setTransform(CGAffineTransform::makeTranslation(0, 700));
  // The turn is about the centre of a square, so the outer box stays where it was while the view's
  // own edges point elsewhere. The view inside it has to be worked out through that turn.
  rotated->setTransform(CGAffineTransform::makeRotation(std::numbers::pi / 2));
  const std::vector<InsetsRecorder*> views{container.get(), top.get(), moved.get(), rotated.get(),
                                           insideRotated.get()};
  // Compares what the pass told each view with what the view finds when asked. The assertion keeps
  // the last entry of an empty list from being read, and it leaves this lambda, not the test.
  const auto toldAsTheyAre = [&] {
    for (InsetsRecorder* view : views) {
      ASSERT_FALSE(view->told.empty()) << view->frame().description();
      EXPECT_EQ(view->told.back(), view->safeAreaInsets()) << view->frame().description();
    }
  };
  window->layoutIfNeeded();
  toldAsTheyAre();
  // The window covers the first 47 points and the view starts at 20, so 27 of its own are covered.
  EXPECT_EQ(top->told.back(), (UIEdgeInsets{27, 0, 0, 0}));
  EXPECT_EQ(moved->told.back(), (UIEdgeInsets{0, 0, 40, 0}));  // 700 to 800, the strip from 760

  // Scrolled by 10: the top strip covers 10 points more of the first view.
  scrolled->setBounds({{0, 10}, scrolled->bounds().size});
  window->layoutIfNeeded();
  toldAsTheyAre();
  // Scrolled by 10 the view starts at 20 - 10 = 10, and 47 - 10 = 37. Its frame has not changed,
  // only the bounds origin of its superview.
  EXPECT_EQ(top->told.back(), (UIEdgeInsets{37, 0, 0, 0}));
}

TEST(LayoutTest, ConstraintsAreUpdatedWhereDue) {
  // Counts the calls and then hands on to the base class, so the ordinary update still takes
  // place.
  struct Updating : UIView {
    int updates = 0;
    void updateConstraints() override {
      ++updates;
      UIView::updateConstraints();
    }
  };
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  auto parent = std::make_shared<UIView>();
  auto near = std::make_shared<Updating>();
  auto later = std::make_shared<Updating>();
  window->addSubview(parent);
  parent->addSubview(near);
  // The mark is set two levels below the window, and the pass is started from the window, so it
  // has to be found from above.
  near->setNeedsUpdateConstraints();
  window->layoutIfNeeded();
  EXPECT_EQ(near->updates, 1);
  window->layoutIfNeeded();
  EXPECT_EQ(near->updates, 1);  // done, not due again

  // Marked before it joins the window, deep in a subtree of its own.
  auto subtree = std::make_shared<UIView>();
  subtree->addSubview(later);
  // There is no window to notify at this point. The mark has to stay with the subtree and be
  // noticed once the subtree is added.
  later->setNeedsUpdateConstraints();
  parent->addSubview(subtree);
  window->layoutIfNeeded();
  EXPECT_EQ(later->updates, 1);
  // The pass went through the same parent again to reach the new view, yet a view that is not due
  // is left alone.
  EXPECT_EQ(near->updates, 1);
}

TEST(LayoutTest, AViewOffTheScreenTakesNoMoreThanTheUnsafeStrip) {
  // A stack arranged within its margins (the default 8 points, plus the
  // safe area) that runs off the bottom of the screen: it takes the 34
  // points of the bottom strip once and settles; counting what lies off the
  // screen as unsafe made it grow by its own overflow on every pass.
  DiagnosticsCapture diagnostics;
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  window->setSafeAreaInsets({47, 0, 34, 0});
  auto stack = std::make_shared<UIStackView>();
  stack->setTranslatesAutoresizingMaskIntoConstraints(false);
  stack->setAxis(NSLayoutConstraint::Axis::vertical);
  // Makes the stack keep its content within the margins, so whatever the safe area adds to the
  // margins adds to the stack's height.
  stack->setLayoutMarginsRelativeArrangement(true);
  auto content = constrainedView();
  stack->addArrangedSubview(content);
  window->addSubview(stack);
  auto top = stack->topAnchor().constraintEqualTo(window->topAnchor(), 800);
  // The stack has no height constraint. Its height follows from the content and the margins, which
  // is what would let an inset that depends on the height feed back into it.
  NSLayoutConstraint::activate({
      top,
      stack->leadingAnchor().constraintEqualTo(window->leadingAnchor()),
      stack->trailingAnchor().constraintEqualTo(window->trailingAnchor()),
      content->heightAnchor().constraintEqualToConstant(40),
  });
  window->layoutIfNeeded();
  // The stack ends at 890, 46 points past the screen's 844, and still takes no more than the
  // strip's 34.
  EXPECT_EQ(stack->frame(), CGRect(0, 800, 390, 90));  // 8 + 40 + 8 + 34
  EXPECT_EQ(stack->safeAreaInsets(), (UIEdgeInsets{0, 0, 34, 0}));

  // Wholly below the screen: nothing covers it.
  top->setConstant(900);
  window->layoutIfNeeded();
  // Without an inset what is left is 8 + 40 + 8 = 56.
  EXPECT_EQ(stack->frame(), CGRect(0, 900, 390, 56));
  EXPECT_EQ(stack->safeAreaInsets(), (UIEdgeInsets{}));
  // The streamed part is evaluated only when the check fails, and then there is a first message to
  // read.
  EXPECT_TRUE(diagnostics.messages.empty()) << diagnostics.messages.front();
}

TEST(LayoutTest, MultiLineLabelGetsTheHeightOfItsWidth) {
  auto root = std::make_shared<UIView>(CGRect{0, 0, 320, 600});
  auto label = std::make_shared<UILabel>();
  label->setTranslatesAutoresizingMaskIntoConstraints(false);
  // Zero lines means no limit, so the text wraps to as many as its width needs.
  label->setNumberOfLines(0);
  label->setText(
      "A long note about the candidate that cannot fit on one line of a narrow card at all.");
  root->addSubview(label);
  // No height is given anywhere. It has to come from the label, and it can be known only once the
  // width is solved.
  auto width = label->widthAnchor().constraintEqualToConstant(300);
  NSLayoutConstraint::activate({label->topAnchor().constraintEqualTo(root->topAnchor()),
                                label->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                width});
  root->layoutIfNeeded();
  // Kept before the width changes, for the comparison further down.
  const CGFloat wide = label->frame().size.height;
  EXPECT_EQ(wide, label->sizeThatFits({300, 0}).height);
  // Less than half the width means more lines, so the label must be measured again and not keep
  // the height it had for 300.
  width->setConstant(120);
  root->layoutIfNeeded();
  EXPECT_GT(label->frame().size.height, wide);
  EXPECT_EQ(label->frame().size.height, label->sizeThatFits({120, 0}).height);
}

TEST(LayoutTest, SystemLayoutSizeFittingUsesOnlyTheSubtree) {
  auto card = std::make_shared<UIView>();
  auto label = std::make_shared<UILabel>();
  label->setText("Open jobs");
  label->setTranslatesAutoresizingMaskIntoConstraints(false);
  card->addSubview(label);
  // The four edges tie the card to its label, so the card's size follows from the text: 16 + 16
  // more across and 8 + 8 more down. The card has no superview and no frame, and needs neither to
  // be measured.
  NSLayoutConstraint::activate(
      {label->topAnchor().constraintEqualTo(card->topAnchor(), 8),
       label->bottomAnchor().constraintEqualTo(card->bottomAnchor(), -8),
       label->leadingAnchor().constraintEqualTo(card->leadingAnchor(), 16),
       label->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -16)});
  const CGSize intrinsic = label->intrinsicContentSize();
  EXPECT_EQ(card->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize()),
            (CGSize{intrinsic.width + 32, intrinsic.height + 16}));
  // A required width wins over the label's hugging; the height still fits.
  EXPECT_EQ(card->systemLayoutSizeFitting({375, 0}, UILayoutPriority::required(),
                                          UILayoutPriority::fittingSizeLevel()),
            (CGSize{375, intrinsic.height + 16}));
}

// A frame-placed card that solves its own subtree: a wrapping title over a
// badge, inset by 8 points in the card.
struct OwnEngineCard {
  // The height of 10 is a placeholder, too small for the content. Tests measure the card first and
  // then give it the height it asks for.
  std::shared_ptr<UIView> card = std::make_shared<UIView>(CGRect{0, 100, 200, 10});
  std::shared_ptr<UILabel> title = std::make_shared<UILabel>();
  std::shared_ptr<UIView> badge = constrainedView();
  OwnEngineCard() {
    // Set before anything is added, so the subviews are solved in the card's engine from the
    // start.
    card->setOwnsLayoutEngine(true);
    title->setTranslatesAutoresizingMaskIntoConstraints(false);
    title->setNumberOfLines(0);
    title->setText("Ada");
    card->addSubview(title);
    card->addSubview(badge);
    // The chain runs unbroken from top to bottom, 8, title, 10, 8, so the height can be derived:
    // the title's height plus 26. Without the last link the card would have nothing to tell its
    // height by.
    NSLayoutConstraint::activate(
        {title->topAnchor().constraintEqualTo(card->topAnchor(), 8),
         title->leadingAnchor().constraintEqualTo(card->leadingAnchor(), 8),
         title->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -8),
         badge->topAnchor().constraintEqualTo(title->bottomAnchor()),
         badge->leadingAnchor().constraintEqualTo(title->leadingAnchor()),
         badge->widthAnchor().constraintEqualToConstant(20),
         badge->heightAnchor().constraintEqualToConstant(10),
         badge->bottomAnchor().constraintEqualTo(card->bottomAnchor(), -8)});
  }
  // The width of 200 is required and the height is left at the weak fitting level, so the content
  // decides the height for just that width.
  CGFloat fittingHeight() {
    return card
        ->systemLayoutSizeFitting({200, 0}, UILayoutPriority::required(),
                                  UILayoutPriority::fittingSizeLevel())
        .height;
  }
  // The title's height at 200 - 8 - 8 = 184 points, asked of the label directly, so it checks the
  // engine's result by another route.
  CGFloat titleHeight() const { return title->sizeThatFits({184, 0}).height; }
};

TEST(LayoutTest, AViewWithItsOwnEngineIsMeasuredAndLaidOutThere) {
  DiagnosticsCapture diagnostics;
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  window->setSafeAreaInsets({47, 0, 34, 0});
  OwnEngineCard f;
  window->addSubview(f.card);
  EXPECT_EQ(f.fittingHeight(), f.titleHeight() + 26);
  // Measured a second time with nothing changed, which has to give the same height as the line
  // above.
  f.card->setFrame({0, 100, 200, f.fittingHeight()});
  window->layoutIfNeeded();
  EXPECT_EQ(f.title->frame(), CGRect(8, 8, 184, f.titleHeight()));
  EXPECT_EQ(f.badge->frame(), CGRect(8, 8 + f.titleHeight(), 20, 10));
  // The window's engine knows the card's place at most, not what is in it.
  ASSERT_NE(window->layoutEngine(), nullptr);
  ASSERT_NE(f.card->layoutEngine(), nullptr);
  EXPECT_FALSE(window->layoutEngine()->rect(*f.title));
  EXPECT_TRUE(f.card->layoutEngine()->rect(*f.title));

  // Recycled: out of the window, another text, back and measured again in
  // the same engine.
  LayoutEngine* engine = f.card->layoutEngine();
  f.card->removeFromSuperview();
  // Changed while the card is out of the window, so its own engine has to learn of the new text by
  // itself.
  f.title->setText("Ada Lovelace, Countess of Lovelace, who wrote the first program");
  window->addSubview(f.card);
  const CGFloat taller = f.fittingHeight();
  EXPECT_EQ(taller, f.titleHeight() + 26);
  // Makes sure that the long text really wraps; on a single line the checks around it would not
  // show that the height was solved again.
  EXPECT_GT(f.titleHeight(), 30);
  f.card->setFrame({0, 100, 200, taller});
  window->layoutIfNeeded();
  // The same engine as before the card left: it goes with the card and is not built anew when the
  // card comes back.
  EXPECT_EQ(f.card->layoutEngine(), engine);
  EXPECT_EQ(f.badge->frame(), CGRect(8, 8 + f.titleHeight(), 20, 10));

  // A guide inside follows the window: the card under the status bar.
  auto inner = constrainedView();
  f.card->addSubview(inner);
  NSLayoutConstraint::activate(
      {inner->topAnchor().constraintEqualTo(f.card->safeAreaLayoutGuide()->topAnchor()),
       inner->leadingAnchor().constraintEqualTo(f.card->leadingAnchor()),
       inner->widthAnchor().constraintEqualToConstant(4),
       inner->heightAnchor().constraintEqualToConstant(4)});
  // The card starts at 20 under a strip of 47, so its guide begins 47 - 20 = 27 points down.
  f.card->setFrame({0, 20, 200, taller});
  window->layoutIfNeeded();
  EXPECT_EQ(inner->frame(), CGRect(0, 27, 4, 4));
  // Moved (not resized) out from under it, and under it again.
  f.card->setFrame({0, 100, 200, taller});
  window->layoutIfNeeded();
  // At 100 the card is clear of the strip and the inset is 0. Its size is unchanged, so the move
  // alone must make the card's engine solve again.
  EXPECT_EQ(inner->frame(), CGRect(0, 0, 4, 4));
  f.card->setFrame({0, 30, 200, taller});
  window->layoutIfNeeded();
  // Back under the strip at 30: 47 - 30 = 17.
  EXPECT_EQ(inner->frame(), CGRect(0, 17, 4, 4));
  EXPECT_TRUE(diagnostics.messages.empty());
}

// A view measured and placed, changed (or not), measured again and placed
// at what it measured lays out as a fresh one in the same state.
TEST(LayoutTest, AViewWithItsOwnEngineMeasuredAgainLaysOutAsAFreshOne) {
  // One change and its name for failure messages. It is applied to both cards, so it may reach
  // only for what every card has.
  struct Change {
    std::string what;
    std::function<void(OwnEngineCard&)> apply;
  };
  const std::vector<Change> changes = {
      {"nothing", [](OwnEngineCard&) {}},
      {"a longer text",
       [](OwnEngineCard& f) {
         f.title->setText("Ada Lovelace, Countess of Lovelace, who wrote the first program");
       }},
      {"a constant",
       [](OwnEngineCard& f) {
         // The height is a plain constant, so the badge itself holds it. The loop runs over its
         // own copy of the list.
         const NSLayoutConstraints held = f.badge->constraints();
         for (const auto& c : held) {
           if (c->firstAttribute() == NSLayoutConstraint::Attribute::height) c->setConstant(30);
         }
       }},
      {"a constraint swapped for another",
       [](OwnEngineCard& f) {
         // The link from badge to card is held by the card, their common ancestor. Iterating over
         // a copy matters here, as switching a constraint off changes the card's own list.
         const NSLayoutConstraints held = f.card->constraints();
         for (const auto& c : held) {
           // Matches the one constraint that starts at the badge's bottom edge; the title and the
           // badge's other constraints are left as they are.
           if (c->firstItem() == f.badge.get() &&
               c->firstAttribute() == NSLayoutConstraint::Attribute::bottom) {
             c->setActive(false);
           }
         }
         // 30 points under the badge in place of 8, so the card must come out 22 points taller.
         f.badge->bottomAnchor().constraintEqualTo(f.card->bottomAnchor(), -30)->setActive(true);
       }},
      {"the badge taken out and put back",
       [](OwnEngineCard& f) {
         // Removal switches off the links to the title and the card but not the badge's own width
         // and height. The set activated next repeats those two with the same numbers, so they
         // agree, and the gap of 12 is what changes the height.
         f.badge->removeFromSuperview();
         f.card->addSubview(f.badge);
         NSLayoutConstraint::activate(
             {f.badge->topAnchor().constraintEqualTo(f.title->bottomAnchor(), 12),
              f.badge->leadingAnchor().constraintEqualTo(f.title->leadingAnchor()),
              f.badge->widthAnchor().constraintEqualToConstant(20),
              f.badge->heightAnchor().constraintEqualToConstant(10),
              f.badge->bottomAnchor().constraintEqualTo(f.card->bottomAnchor(), -8)});
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
    OwnEngineCard reused, fresh;
    window->addSubview(reused.card);
    window->addSubview(fresh.card);
    // Only the reused card is fitted before the change; the fresh one is measured for the first
    // time after it. Anything kept from the earlier fit would show as a difference.
    reused.card->setFrame({0, 100, 200, reused.fittingHeight()});
    window->layoutIfNeeded();
    change.apply(reused);
    change.apply(fresh);
    const CGFloat height = fresh.fittingHeight();
    EXPECT_EQ(reused.fittingHeight(), height);
    // Both get the height the fresh card measured, so the frames inside are compared under the
    // same conditions.
    reused.card->setFrame({0, 100, 200, height});
    fresh.card->setFrame({0, 100, 200, height});
    window->layoutIfNeeded();
    EXPECT_EQ(reused.title->frame(), fresh.title->frame());
    EXPECT_EQ(reused.badge->frame(), fresh.badge->frame());
  }
}

// A view fitted and then placed, at the size it fitted or another, in the
// window or under its status bar, and changed after without a fit, lays out
// as one that was only ever placed.
TEST(LayoutTest, AViewWithItsOwnEngineFittedThenPlacedLaysOutAsAFreshOne) {
  struct Case {
    // The defaults describe the plain case. The last one is a function that does nothing, so it
    // can be called for each case without a check; calling an empty std::function would throw.
    std::string what;
    CGFloat top = 100;
    CGFloat extraHeight = 0;
    std::function<void(OwnEngineCard&)> after = [](OwnEngineCard&) {};
  };
  const auto longer = [](OwnEngineCard& f) {
    f.title->setText("Ada Lovelace, Countess of Lovelace, who wrote the first program");
  };
  const auto badgeTaller = [](OwnEngineCard& f) {
    const NSLayoutConstraints held = f.badge->constraints();
    for (const auto& c : held) {
      if (c->firstAttribute() == NSLayoutConstraint::Attribute::height) c->setConstant(30);
    }
  };
  // The status bar covers the first 47 points, so a top of 100 is clear of it and a top of 20 puts
  // 27 points of the card under it.
  const std::vector<Case> cases = {
      {"at the fitted size", 100, 0},         {"taller than it fitted", 100, 40},
      {"shorter than it fitted", 100, -6},    {"under the status bar", 20, 0},
      {"then a longer text", 100, 0, longer}, {"then a constant", 100, 0, badgeTaller},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
    window->setSafeAreaInsets({47, 0, 34, 0});
    OwnEngineCard fitted, fresh;
    std::vector<std::shared_ptr<UIView>> inners;
    // Both cards get the same extra view from the same code, so they differ in nothing but whether
    // they were fitted.
    for (OwnEngineCard* f : {&fitted, &fresh}) {
      // A stripe below the card's safe area that would rather the card
      // grew than overflow it.
      auto inner = constrainedView();
      f->card->addSubview(inner);
      auto within = inner->bottomAnchor().constraintLessThanOrEqualTo(f->card->bottomAnchor(), -8);
      // One below required: it outweighs the weak fitting level, so a fit grows the card to hold
      // the stripe, but it yields to the height of a card that has been placed.
      within->setPriority(UILayoutPriority(999));
      NSLayoutConstraint::activate(
          {inner->topAnchor().constraintEqualTo(f->card->safeAreaLayoutGuide()->topAnchor()),
           inner->trailingAnchor().constraintEqualTo(f->card->trailingAnchor()),
           inner->widthAnchor().constraintEqualToConstant(4),
           inner->heightAnchor().constraintEqualToConstant(30), within});
      // The order counts: entry 0 belongs to the fitted card and entry 1 to the fresh one, which
      // is how the comparison below reads them.
      inners.push_back(inner);
      window->addSubview(f->card);
    }
    auto expectSame = [&] {
      EXPECT_EQ(fitted.title->frame(), fresh.title->frame());
      EXPECT_EQ(fitted.badge->frame(), fresh.badge->frame());
      EXPECT_EQ(inners[0]->frame(), inners[1]->frame());
    };
    // Measured while the card still has its starting frame at 100, clear of the status bar. In the
    // case with a top of 20 it is therefore placed under other insets than it was fitted for:
    // there the stripe needs 27 + 30 + 8 = 65 points.
    const CGFloat height = fitted.fittingHeight() + c.extraHeight;
    fitted.card->setFrame({0, c.top, 200, height});
    fresh.card->setFrame({0, c.top, 200, height});
    window->layoutIfNeeded();
    expectSame();
    // The change comes without a new frame, so both cards have to solve their new content at the
    // old height, and must settle it in the same way.
    c.after(fitted);
    c.after(fresh);
    window->layoutIfNeeded();
    expectSame();
    // Fitted again as it shows now, and placed there.
    const CGFloat again = fitted.fittingHeight();
    // This fit starts from a card already laid out in its place, so it counts the insets the card
    // has there. Both cards then take that height.
    fitted.card->setFrame({0, c.top, 200, again});
    fresh.card->setFrame({0, c.top, 200, again});
    window->layoutIfNeeded();
    expectSame();
  }
}

TEST(LayoutTest, AConstraintReachingIntoAViewWithItsOwnEngineBringsItsSubtreeBack) {
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  OwnEngineCard f;
  window->addSubview(f.card);
  f.card->setFrame({0, 100, 200, f.fittingHeight()});
  window->layoutIfNeeded();
  auto marker = constrainedView();
  window->addSubview(marker);
  // The marker lies outside the card and two of its constraints lead to the badge inside, so no
  // engine that knows just one side could solve them.
  NSLayoutConstraint::activate(
      {marker->leadingAnchor().constraintEqualTo(f.badge->trailingAnchor()),
       marker->topAnchor().constraintEqualTo(f.badge->topAnchor()),
       marker->widthAnchor().constraintEqualToConstant(5),
       marker->heightAnchor().constraintEqualToConstant(5)});
  // Ownership ends with the activation itself, before any layout pass has run.
  EXPECT_FALSE(f.card->ownsLayoutEngine());
  window->layoutIfNeeded();
  EXPECT_EQ(f.badge->frame(), CGRect(8, 8 + f.titleHeight(), 20, 10));
  // In the window: x is the badge's 8 + 20, and y is the card's 100 plus the title's inset of 8
  // plus its height.
  EXPECT_EQ(marker->frame(), CGRect(28, 108 + f.titleHeight(), 5, 5));
  // Nor does it take one while such a constraint holds.
  f.card->setOwnsLayoutEngine(true);
  EXPECT_FALSE(f.card->ownsLayoutEngine());
}

// Records its layout passes.
class CountingView : public UIView {
  UI_TYPE_NAME(CountingView)

 public:
  // Tests take the difference between two readings, as the number of passes during set-up is not
  // what they are about.
  int passes = 0;
  CGSize lastSize;
  // The base class lays out first; the size is noted after it, so it is the one the pass worked
  // with.
  void layoutSubviews() override {
    UIView::layoutSubviews();
    ++passes;
    lastSize = bounds().size;
  }
};

// A hidden view is not laid out while hidden, and is once it is shown
// again or asks itself: after the window grew, it lies as a view that was
// never hidden would.
TEST(LayoutTest, AHiddenViewWhoseSuperviewGrewLaysOutRightWhenShown) {
  // Which view is hidden, the leaf's superview or the one above that, and what brings the leaf up
  // to date afterwards. The cases below cover each pairing.
  enum class Hidden { itself, anAncestor };
  enum class Shown { windowLaysOut, mainQueueTurns, asksWhileHidden };
  struct Case {
    const char* name;
    Hidden hidden;
    Shown shown;
  };
  const Case cases[] = {
      {"shown, the window lays out", Hidden::itself, Shown::windowLaysOut},
      {"shown, the main queue turns", Hidden::itself, Shown::mainQueueTurns},
      {"its ancestor shown, the window lays out", Hidden::anAncestor, Shown::windowLaysOut},
      {"its ancestor shown, the main queue turns", Hidden::anAncestor, Shown::mainQueueTurns},
      {"hidden, its own layoutIfNeeded", Hidden::itself, Shown::asksWhileHidden},
      {"inside a hidden one, its own layoutIfNeeded", Hidden::anAncestor, Shown::asksWhileHidden},
  };
  DiagnosticsCapture diagnostics;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto window = std::make_shared<UIWindow>(CGRect{0, 0, 300, 200});
    auto outer = constrainedView();
    auto panel = constrainedView();
    // Made by hand because the helper builds plain views, and this one has to count.
    auto leaf = std::make_shared<CountingView>();
    leaf->setTranslatesAutoresizingMaskIntoConstraints(false);
    window->addSubview(outer);
    outer->addSubview(panel);
    panel->addSubview(leaf);
    // Holds all four edges at the same distance. The far edges take a negative offset, since
    // offsets count to the right and down.
    auto pin = [](UIView& view, UIView& in, CGFloat inset) {
      NSLayoutConstraint::activate(
          {view.leadingAnchor().constraintEqualTo(in.leadingAnchor(), inset),
           view.topAnchor().constraintEqualTo(in.topAnchor(), inset),
           view.trailingAnchor().constraintEqualTo(in.trailingAnchor(), -inset),
           view.bottomAnchor().constraintEqualTo(in.bottomAnchor(), -inset)});
    };
    pin(*outer, *window, 0);
    pin(*panel, *outer, 5);
    pin(*leaf, *panel, 10);
    window->layoutIfNeeded();
    // The insets of 5 and 10 add up to 15 on each side: 300 - 30 = 270 and 200 - 30 = 170.
    ASSERT_EQ(leaf->lastSize, (CGSize{270, 170}));

    // The leaf itself is not the hidden one in any case; it always lies somewhere inside the
    // hidden view.
    UIView& hidden = c.hidden == Hidden::itself ? *panel : *outer;
    hidden.setHidden(true);
    // Grows the window while the branch is hidden, so the leaf is left with a size that no longer
    // fits.
    window->setFrame({0, 0, 400, 300});
    window->layoutIfNeeded();
    const int passes = leaf->passes;
    EXPECT_EQ(leaf->lastSize, (CGSize{270, 170}));  // not laid out while hidden
    // The hidden view still gets its own frame from its superview; what waits is the layout inside
    // it. The panel is 400 - 2 × 5 = 390 wide.
    EXPECT_EQ(hidden.frame().size,
              c.hidden == Hidden::itself ? (CGSize{390, 290}) : (CGSize{400, 300}));

    switch (c.shown) {
      case Shown::windowLaysOut:
        hidden.setHidden(false);
        window->layoutIfNeeded();
        break;
      case Shown::mainQueueTurns:
        hidden.setHidden(false);
        // No view is asked to lay out here: showing the view must itself have queued a pass for
        // the main loop.
        RunLoop::main().runUntilIdle();
        break;
      case Shown::asksWhileHidden:
        // The branch stays hidden. A direct request still has to bring the leaf up to date,
        // including the frames above it that it depends on.
        leaf->layoutIfNeeded();
        break;
    }
    // From a window of 400 × 300, 30 points less each way.
    EXPECT_EQ(leaf->frame(), (CGRect{10, 10, 370, 270}));
    EXPECT_EQ(leaf->lastSize, (CGSize{370, 270}));
    // Exactly one pass makes up for all that was missed while hidden; more would mean work done
    // twice.
    EXPECT_EQ(leaf->passes, passes + 1);
    window->layoutIfNeeded();  // and nothing more to do after
    EXPECT_EQ(leaf->passes, passes + 1);
  }
  EXPECT_TRUE(diagnostics.messages.empty());
}

TEST(LayoutTest, WindowLaysOutOnTheMainQueueAfterAChange) {
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 200, 200});
  auto view = std::make_shared<CountingView>();
  view->setTranslatesAutoresizingMaskIntoConstraints(false);
  window->addSubview(view);
  auto width = view->widthAnchor().constraintEqualToConstant(50);
  NSLayoutConstraint::activate({width, view->heightAnchor().constraintEqualToConstant(20),
                                view->topAnchor().constraintEqualTo(window->topAnchor()),
                                view->leadingAnchor().constraintEqualTo(window->leadingAnchor())});
  // Adding the view and activating its constraints only ask for layout; none runs inside those
  // calls.
  EXPECT_EQ(view->passes, 0);
  // Runs what is queued on the main loop, including the pass the window asked for.
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(view->lastSize, (CGSize{50, 20}));
  // Noted, not assumed to be one, so the checks below count from here.
  const int passes = view->passes;

  width->setConstant(80);
  EXPECT_EQ(view->lastSize, (CGSize{50, 20}));  // not before the main loop turns
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(view->lastSize, (CGSize{80, 20}));
  // One change leads to one pass, not one for each constraint or view concerned.
  EXPECT_EQ(view->passes, passes + 1);

  RunLoop::main().runUntilIdle();
  EXPECT_EQ(view->passes, passes + 1);  // nothing changed, no pass
}

TEST(LayoutTest, BaselinesOfLabelsLineUp) {
  auto root = std::make_shared<UIView>(CGRect{0, 0, 400, 100});
  auto big = std::make_shared<UILabel>(), small = std::make_shared<UILabel>();
  big->setText("28");
  big->setFont(UIFont::systemFont(32));
  small->setText("tasks");
  small->setFont(UIFont::systemFont(12));
  for (const auto& l : {big, small}) {
    l->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(l);
  }
  // The small label has no vertical constraint but the baseline one, so its y comes entirely from
  // where the big label's text sits.
  NSLayoutConstraint::activate(
      {big->topAnchor().constraintEqualTo(root->topAnchor(), 10),
       big->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
       small->leadingAnchor().constraintEqualTo(big->trailingAnchor(), 4),
       small->firstBaselineAnchor().constraintEqualTo(big->firstBaselineAnchor())});
  root->layoutIfNeeded();
  // The offset counts from the middle of the view, so the baseline in the root is the top plus
  // half the height plus the offset. Both sums are in the root's coordinates and can be compared.
  const CGFloat bigBaseline =
      big->frame().minY() + big->frame().size.height / 2 + big->firstBaselinePosition().offset;
  const CGFloat smallBaseline = small->frame().minY() + small->frame().size.height / 2 +
                                small->firstBaselinePosition().offset;
  // A small tolerance, since halves of measured heights and font offsets need not add up to
  // exactly the same number.
  EXPECT_NEAR(bigBaseline, smallBaseline, 0.01);
  // A 12 point font rises less above its baseline than a 32 point one, so on a shared baseline its
  // label has to start lower. Labels lined up by their tops would fail here.
  EXPECT_GT(small->frame().minY(), big->frame().minY());
}

}  // namespace
