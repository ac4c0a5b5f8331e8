/*
 * Checks the floating action button at three levels: its place on the screen, its style in both
 * press states, and the view controller that hosts it. Taps go through the hosted view tree and
 * are recorded in locals captured by the actions, so those locals must outlive the hosted views.
 * Colours are read back as rendered pixels.
 */
#include <gtest/gtest.h>

#include "HostedControl.h"
#include "Platform/UI/Testing/UITesting.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Controls/SwiftUI/MenuActionButtonSwiftUI.h"
#include "VellomarMobile/Controls/UIKit/MenuActionButtonViewController.h"

namespace {

TEST(MenuActionButton, SitsInTheBottomTrailingCornerAndRunsItsActionOnce) {
  // Both insets expect one frame: 390 - 16 - 56 = 318 across and 844 - 34 - 56 = 754 down. A safe
  // area added on top of the 34 points would shift the first case.
  for (const UIEdgeInsets insets : {HostedControl::phoneInsets, UIEdgeInsets{}}) {
    SCOPED_TRACE(testing::Message() << "bottom inset " << insets.bottom);
    int taps = 0;
    HostedControl hosted(menuActionButton(DeclarativeColors::backgroundLists(), [&] { ++taps; }),
                         insets);
    // 16 points in from the trailing edge, 34 above the screen's bottom.
    EXPECT_EQ(hosted.frameOf("MenuActionButtonSwiftUI"), (CGRect{318, 754, 56, 56}));
    EXPECT_EQ(hosted.frameOf("ZStack").maxY(), 844);
    hosted.tap(hosted.node("MenuActionButtonSwiftUI"));
    EXPECT_EQ(taps, 1);
  }
}

TEST(MenuActionButtonStyle, ACircleThatDarkensWhilePressed) {
  for (const bool isPressed : {false, true}) {
    SCOPED_TRACE(isPressed ? "pressed" : "not pressed");
    HostedControl hosted(
        MenuActionButtonStyle().makeBody({Color::clear().frame(56, 56), isPressed}), {});
    const CGRect button = hosted.frameOf("frame");
    const auto fill = rgba(isPressed ? DeclarativeColors::actionButtonPressedBackground().uiColor()
                                     : DeclarativeColors::actionButtonBackground().uiColor());
    EXPECT_EQ(hosted.pixel({button.midX(), button.midY()}), fill);
    EXPECT_EQ(hosted.pixel({button.midX(), button.minY() + 1}), fill);
    // The corner point is about 37 points from the centre, outside the circle's radius of 28,
    // whereas the point checked before it is 27 away and inside.
    EXPECT_NE(hosted.pixel({button.minX() + 2, button.minY() + 2}), fill);
  }
}

TEST(MenuActionButtonViewController, KeepsTheActionItHadWhenItsViewLoaded) {
  std::vector<int> ran;
  auto controller = std::make_shared<MenuActionButtonViewController>([&] { ran.push_back(1); });
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  window->setRootViewController(controller);
  window->makeKeyAndVisible();
  RunLoop::main().runUntilIdle();
  window->layoutIfNeeded();
  // The replacement has to come after the window has loaded the view, since the button keeps the
  // action present at loading.
  controller->action = [&] { ran.push_back(2); };

  auto hosted = UITesting::findView<HostingView>(window);
  ASSERT_TRUE(hosted);
  EXPECT_EQ(hosted->frame(), controller->view()->bounds());
  DeclarativeTesting::tap(*hosted, DeclarativeTesting::findView<MenuActionButtonSwiftUI>(*hosted));
  EXPECT_EQ(ran, std::vector<int>{1});
}

}  // namespace
