/*
 * Checks the layout and styling helpers against real views: constraints built by fill, center and
 * constrainToEdges, subview adding and searching, button insets, colour values and the fluent
 * chains. Most layout tests build a small view tree, run a layout pass where frames matter, and
 * compare exact frames or constraint identifiers. Constraints are looked up by identifiers of the
 * form item, container and attribute, so those names are part of what is checked.
 */
#include <gtest/gtest.h>

#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/UIColorValues.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

namespace {

std::vector<std::string> identifiers(const Constraints& constraints) {
  std::vector<std::string> ids;
  for (const auto& c : constraints) ids.push_back(c->identifier().value_or("<none>"));
  return ids;
}

TEST(LayoutHelpers, FillAndCenterNameTheirConstraintsAndLeaveThemInactive) {
  auto view = std::make_shared<UIView>();
  auto label = asSubview(std::make_shared<UILabel>(), *view);
  // The caller gets the constraints back inactive, so nothing is laid out by them until they are
  // activated.
  auto edges = fill(*label, *view);
  EXPECT_EQ(identifiers(edges),
            (std::vector<std::string>{"UILabel-UIView-Top", "UILabel-UIView-Leading",
                                      "UILabel-UIView-Trailing", "UILabel-UIView-Bottom"}));
  auto centre = center(*label, *view);
  EXPECT_EQ(identifiers(centre),
            (std::vector<std::string>{"UILabel-UIView-CenterX", "UILabel-UIView-CenterY"}));
  for (const auto& c : edges) EXPECT_FALSE(c->isActive());
  for (const auto& c : centre) EXPECT_FALSE(c->isActive());
}

TEST(LayoutHelpers, ConstrainToEdgesDefaultsToSidesOnTheSafeArea) {
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  window->setSafeAreaInsets({47, 10, 34, 20});
  auto label = constrainToEdges(asSubview(std::make_shared<UILabel>(), *window), *window);
  window->layoutIfNeeded();
  // By default only the sides follow the safe area: x is 10 and the width 390 - 10 - 20 = 360,
  // while top and bottom reach the window's own edges, 0 and 844.
  EXPECT_EQ(label->frame(), (CGRect{10, 0, 360, 844}));
  EXPECT_TRUE(UITesting::findConstraint(*window, "UILabel-UIWindow-Leading"));

  auto safe = constrainToEdges(asSubview(std::make_shared<UIView>(), *window), *window,
                               ViewPinning::allSafe());
  auto vertical = constrainToEdges(asSubview(std::make_shared<UIView>(), *window), *window,
                                   ViewPinning::verticalEdges());
  window->layoutIfNeeded();
  // With all sides on the safe area the height is 844 - 47 - 34 = 763. Pinning only the vertical
  // edges to it keeps that height but takes the full width of 390.
  EXPECT_EQ(safe->frame(), (CGRect{10, 47, 360, 763}));
  EXPECT_EQ(vertical->frame(), (CGRect{0, 47, 390, 763}));
  EXPECT_EQ(ViewPinning(), ViewPinning::allEdges());
}

TEST(LayoutHelpers, AddConstrainedSubviewsKeepsOrderAndSwitchesOffAutoresizing) {
  auto parent = std::make_shared<UIView>();
  auto a = std::make_shared<UIView>();
  auto b = std::make_shared<UILabel>();
  // Called without children, it still returns the parent and adds nothing.
  EXPECT_EQ(addConstrainedSubviews(parent), parent);
  EXPECT_TRUE(parent->subviews().empty());
  addConstrainedSubviews(parent, a, b);
  ASSERT_EQ(parent->subviews().size(), 2u);
  EXPECT_EQ(parent->subviews()[0], a);
  EXPECT_EQ(parent->subviews()[1], b);
  EXPECT_FALSE(a->translatesAutoresizingMaskIntoConstraints());
  EXPECT_FALSE(b->translatesAutoresizingMaskIntoConstraints());
}

TEST(LayoutHelpers, SubviewSearchesGoBreadthFirstPerLevel) {
  auto root = std::make_shared<UIView>();
  EXPECT_TRUE(subviewsOf<UILabel>(*root).empty());
  auto a = std::make_shared<UILabel>();
  auto b = std::make_shared<UILabel>();
  auto c = std::make_shared<UILabel>();
  auto plain = std::make_shared<UIView>();
  auto d = std::make_shared<UILabel>();
  root->addSubview(plain);
  plain->addSubview(d);
  root->addSubview(a);
  root->addSubview(b);
  b->addSubview(c);
  // A whole level is listed before the next one: a and b sit directly under root, then come d
  // under plain and c under b. plain was added first, yet d still follows b; d precedes c because
  // its parent comes before b.
  EXPECT_EQ(subviewsOf<UILabel>(*root), (std::vector<std::shared_ptr<UILabel>>{a, b, d, c}));
  EXPECT_TRUE(hasSubview<UILabel>(*root));
  // The view itself does not count: a is a label but has no label below it.
  EXPECT_FALSE(hasSubview<UILabel>(*a));
  EXPECT_FALSE(hasSubview<UILabel>(*plain->subviews()[0]));
}

TEST(LayoutHelpers, ButtonInsetsPutTheTitleAfterTheImage) {
  UIButton button;
  setInsets(button, {}, 8);
  // Insets run top, left, bottom, right. A gap of 8 moves the title right by 8 on both its edges,
  // which keeps its width, and the content grows by 8 on the right to make room for it.
  EXPECT_EQ(button.contentEdgeInsets(), (UIEdgeInsets{0, 0, 0, 8}));
  EXPECT_EQ(button.titleEdgeInsets(), (UIEdgeInsets{0, 8, 0, -8}));
}

TEST(ColorValues, DarknessFollowsLuminance) {
  struct Case {
    UIColor color;
    bool dark;
  };
  // Red, blue and green each have one full channel, but only green counts as light, so the
  // channels do not weigh the same. Middle grey falls on the light side.
  for (auto [color, dark] :
       {Case{UIColor::black(), true}, Case{UIColor::red(), true}, Case{UIColor::blue(), true},
        Case{UIColor::white(), false}, Case{UIColor::green(), false},
        Case{UIColor(0.5, 0.5, 0.5, 1), false}}) {
    EXPECT_EQ(isDark(color), dark) << color.redComponent() << color.greenComponent();
  }
  // The colour is built from hue, saturation, brightness and alpha and read back, so the tolerance
  // only has to absorb rounding.
  auto hue = hueValues(UIColor::fromHSBA(0.5, 0.25, 0.75, 0.5));
  EXPECT_NEAR(hue.h, 0.5, 1e-9);
  EXPECT_NEAR(hue.s, 0.25, 1e-9);
  EXPECT_NEAR(hue.b, 0.75, 1e-9);
  EXPECT_NEAR(hue.a, 0.5, 1e-9);
}

TEST(FluentConfigurators, ChainsReturnTheObjectAndSizeConstraintsCarryTheirSettings) {
  auto view = std::make_shared<UIView>();
  // Assigning the chain to a shared_ptr ends it; the pointer is the view that went in, not a copy.
  std::shared_ptr<UIView> result = fluent(view)
                                       .prepareforConstraints()
                                       .withWidthConstraint(40)
                                       .withHeightConstraint(20, 999, "Owner-View-Height")
                                       .withBackgroundColor(UIColor::red())
                                       .withAlpha(0.5);
  EXPECT_EQ(result, view);
  auto width = UITesting::findConstraint(*view, "");
  ASSERT_TRUE(width);
  EXPECT_EQ(width->constant(), 40);
  // A size constraint given no priority is a required one.
  EXPECT_EQ(width->priority(), UILayoutPriority::required());
  auto height = UITesting::findConstraint(*view, "Owner-View-Height");
  ASSERT_TRUE(height);
  EXPECT_EQ(height->priority(), UILayoutPriority(999));
  // The colour goes to the layer and the view's own backgroundColor stays unset, so code that
  // reads the view property will not see it. Passing nullopt clears the layer colour again.
  EXPECT_EQ(view->layer().backgroundColor(), UIColor::red());
  EXPECT_FALSE(view->backgroundColor().has_value());
  fluent(view).withBackgroundColor(std::nullopt);
  EXPECT_FALSE(view->layer().backgroundColor().has_value());
}

TEST(FluentConfigurators, SubviewWithInsetsPinsAllFourSides) {
  auto view = std::make_shared<UIView>(CGRect{0, 0, 100, 100});
  auto child = std::make_shared<UIView>();
  fluent(view).withSubview(NSDirectionalEdgeInsets{8, 16, 4, 12}, [&] { return child; });
  view->layoutIfNeeded();
  // The insets are top 8, leading 16, bottom 4 and trailing 12, so the width is 100 - 16 - 12 = 72
  // and the height 100 - 8 - 4 = 88.
  EXPECT_EQ(child->frame(), (CGRect{16, 8, 72, 88}));

  auto loose = std::make_shared<UIView>();
  // Without insets the child is only added and taken off autoresizing; its position is left to the
  // caller's constraints.
  fluent(view).withSubview([&] { return loose; });
  EXPECT_FALSE(loose->translatesAutoresizingMaskIntoConstraints());
  EXPECT_EQ(view->subviews().back(), loose);
}

TEST(FluentConfigurators, ConstraintPriorityAdjusts) {
  auto view = std::make_shared<UIView>();
  auto c = fluent(view->widthAnchor().constraintEqualToConstant(1))
               .withPriority(UILayoutPriority::required(), -1)
               .withIdentifier("A-B-Width")
               .get();
  EXPECT_EQ(c->priority(), UILayoutPriority(999));
  // This changes the same constraint c points to, and its identifier stays in place.
  EXPECT_EQ(fluent(c).withPriorityRawValue(250)->priority(), UILayoutPriority(250));
  EXPECT_EQ(c->identifier(), "A-B-Width");
}

}  // namespace
