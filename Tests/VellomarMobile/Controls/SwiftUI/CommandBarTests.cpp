/*
 * Checks the layout, tap actions and button style of the two-button command bar. Most tests host a
 * whole screen with the bar and find its halves by node name, left before right. The last builds
 * the button style's body directly, so that both positions can be rendered pressed and unpressed
 * without a touch.
 */
#include <gtest/gtest.h>

#include "HostedControl.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Controls/SwiftUI/CommandBarButtonSwiftUI.h"
#include "VellomarMobile/Controls/SwiftUI/CommandBarSwiftUI.h"

namespace {

struct CommandBarTaps {
  int left = 0;
  int right = 0;
};

// The actions hold a reference to the counters, so the caller declares them before the hosted
// screen and keeps them alive as long as it.
AnyView screenWithBar(const std::string& leftTitle, const std::string& rightTitle,
                      CommandBarTaps& taps) {
  return commandBar(
      DeclarativeColors::backgroundLists(), leftTitle, "icon_phone", [&taps] { ++taps.left; },
      rightTitle, "icon_email", [&taps] { ++taps.right; });
}

std::vector<CGRect> buttonFrames(HostedControl& hosted) {
  std::vector<CGRect> frames;
  for (const auto& node : DeclarativeTesting::findNodes(*hosted.host, "CommandBarButtonSwiftUI")) {
    frames.push_back(node->globalFrame());
  }
  return frames;
}

// The expected frames are the same for both insets, so the bar is placed from the screen's edge
// and not from the safe area.
TEST(CommandBar, TwoMinimumHalvesAndTheDividerSit38PointsAboveTheScreensBottom) {
  // With and without a bottom safe-area inset.
  for (const UIEdgeInsets insets : {HostedControl::phoneInsets, UIEdgeInsets{}}) {
    SCOPED_TRACE(testing::Message() << "bottom inset " << insets.bottom);
    CommandBarTaps taps;
    HostedControl hosted(screenWithBar("Call", "Email", taps), insets);
    // Two halves of 100 and a divider of 1 make 201, centred on x 195: 195 - 100.5 = 94.5. From
    // the bottom, 844 - 38 - 48 = 758.
    EXPECT_EQ(hosted.frameOf("CommandBarSwiftUI"), (CGRect{94.5, 758, 201, 48}));
    EXPECT_EQ(buttonFrames(hosted),
              (std::vector<CGRect>{{94.5, 758, 100, 48}, {195.5, 758, 100, 48}}));
    for (const auto& rule : DeclarativeTesting::findNodes(*hosted.host, "LineV")) {
      EXPECT_EQ(rule->globalFrame(), (CGRect{194.5, 758, 1, 48}));
    }
    // The content reaches the bottom edge of the screen, around the bar.
    EXPECT_EQ(hosted.frameOf("ZStack").maxY(), 844);
    // The bar ends at 758 + 48 = 806, so this point lies below it and shows the content's
    // background.
    EXPECT_EQ(hosted.pixel({20, 840}), rgba(DeclarativeColors::backgroundLists().uiColor()));
  }
}

TEST(CommandBar, ALongTitleWidensOnlyItsOwnHalfAndAnEmptyOneKeepsTheMinimum) {
  CommandBarTaps taps;
  HostedControl hosted(screenWithBar("", "Send an e-mail to the contact", taps));
  const auto frames = buttonFrames(hosted);
  // Stops the test here if a half is missing, since the lines below index both.
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].size, (CGSize{100, 48}));
  const CGRect title = hosted.frameOfText("Send an e-mail to the contact");
  EXPECT_GT(frames[1].width(), 100);
  EXPECT_LE(title.width(), frames[1].width());
  EXPECT_EQ(frames[1].height(), 48);
  // The wider right half still starts right after the 1-point divider, so the growth does not
  // overlap the left one.
  EXPECT_EQ(frames[1].minX(), frames[0].maxX() + 1);
}

TEST(CommandBar, EachHalfRunsOnlyItsOwnAction) {
  CommandBarTaps taps;
  HostedControl hosted(screenWithBar("Call", "Email", taps));
  const auto halves = DeclarativeTesting::findNodes(*hosted.host, "CommandBarButtonSwiftUI");
  hosted.tap(halves[0]);
  EXPECT_EQ(taps.left, 1);
  EXPECT_EQ(taps.right, 0);
  // The counters are not reset: after this tap the left one must still be 1 from the tap before.
  hosted.tap(halves[1]);
  EXPECT_EQ(taps.left, 1);
  EXPECT_EQ(taps.right, 1);
}

TEST(CommandBarButtonStyle, RoundsOnlyTheOuterCornersAndDarkensWhilePressed) {
  const UIColor normal = DeclarativeColors::commandBarBackground().uiColor();
  const UIColor pressed = DeclarativeColors::commandBarPressedBackground().uiColor();
  for (const auto position : {CommandBarButtonPosition::left, CommandBarButtonPosition::right}) {
    for (const bool isPressed : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << (position == CommandBarButtonPosition::left ? "left" : "right")
                   << (isPressed ? ", pressed" : ""));
      const CommandBarButtonStyle style(position);
      // The label is clear and only 10 by 10, so the size of 100 by 48 comes from the style and
      // the label hides none of the fill.
      HostedControl hosted(style.makeBody({Color::clear().frame(10, 10), isPressed}), {});
      const CGRect button = hosted.frameOf("frame");
      EXPECT_EQ(button.size, (CGSize{100, 48}));
      const auto fill = rgba(isPressed ? pressed : normal);
      EXPECT_EQ(hosted.pixel({button.midX(), button.midY()}), fill);
      // A corner pixel shows the fill only where the corner is square.
      const bool left = position == CommandBarButtonPosition::left;
      // True when the fill reaches this point. The left button is rounded on its left side, so its
      // left corners give false and its right ones true; the right button is the mirror image.
      const auto corner = [&](CGFloat x, CGFloat y) { return hosted.pixel({x, y}) == fill; };
      EXPECT_EQ(corner(button.minX() + 1, button.minY() + 1), !left);
      EXPECT_EQ(corner(button.minX() + 1, button.maxY() - 2), !left);
      // The far edge is exclusive, so minus 2 lies one pixel in from the last one, just as plus 1
      // does on the near side.
      EXPECT_EQ(corner(button.maxX() - 2, button.minY() + 1), left);
      EXPECT_EQ(corner(button.maxX() - 2, button.maxY() - 2), left);
    }
  }
}

}  // namespace
