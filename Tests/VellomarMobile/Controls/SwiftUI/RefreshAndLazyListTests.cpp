/*
 * Checks the coloured area behind a refreshing list and a list that builds its rows lazily. The
 * area is measured by the frame of its rectangle and by pixels on both sides of its lower edge.
 * The list's rows print their numbers as they appear, so the test captures standard output around
 * hosting and again around a scroll to learn which rows were built.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIScrollView.h"
#include "Tests/Platform/DeclarativeUI/HostedScreen.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Controls/SwiftUI/LazyScrollingView.h"
#include "VellomarMobile/Controls/SwiftUI/RefreshBackgroundView.h"

namespace {

TEST(RefreshBackgroundView, FillsTheUpperThreeQuartersInTheForegroundColour) {
  struct Case {
    CGFloat height;
    CGFloat filled;
  };
  // Three quarters of 400 is 300; a height of zero must give an empty rectangle.
  for (const Case& c : {Case{400, 300}, Case{0, 0}}) {
    SCOPED_TRACE(testing::Message() << "height " << c.height);
    HostedScreen screen(AnyView(RefreshBackgroundView())
                            .foregroundColor(Color::red())
                            .frame(200, c.height)
                            .accessibilityIdentifier("area"));
    const auto rectangle = DeclarativeTesting::findNode(*screen.host, "Rectangle");
    const CGRect area = DeclarativeTesting::findIdentifier(*screen.host, "area")->globalFrame();
    ASSERT_TRUE(rectangle);
    EXPECT_EQ(rectangle->globalFrame(), (CGRect{area.minX(), area.minY(), 200, c.filled}));
  }
  HostedScreen screen(AnyView(RefreshBackgroundView())
                          .foregroundColor(Color::red())
                          .frame(200, 400)
                          .background(Color::white()));
  // The 400-point area is centred on the 844-point screen and so starts at 222. Its fill ends 300
  // points down: 290 is still red, 310 already shows the white background.
  EXPECT_EQ(screen.pixel({195, 222 + 290}), (UIImage::RGBA{255, 59, 48, 255}));
  EXPECT_EQ(screen.pixel({195, 222 + 310}), (UIImage::RGBA{255, 255, 255, 255}));
}

TEST(RefreshBackgroundView, PreviewUsesTheBrandColour) {
  HostedScreen screen(RefreshBackgroundView_Previews::previews());
  const UIColor& brand = DeclarativeColors::brandPrimary().uiColor();
  const UIImage::RGBA pixel = screen.pixel({195, 10});
  EXPECT_EQ(pixel.r, static_cast<int>(brand.redComponent() * 255 + 0.5));
  EXPECT_EQ(pixel.b, static_cast<int>(brand.blueComponent() * 255 + 0.5));
}

TEST(LazyScrollingView, BuildsAndAnnouncesRowsOnlyAsTheyComeOnScreen) {
  // Capturing has to begin before the screen is made, because hosting already prints the first
  // rows.
  testing::internal::CaptureStdout();
  HostedScreen screen{LazyScrollingView_Previews::previews()};
  std::string announced = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(screen.text("Sample 0"));
  EXPECT_EQ(announced.rfind("0\n", 0), 0u) << announced;
  // The line breaks on both sides make this match a whole line, not digits within another number.
  EXPECT_EQ(announced.find("\n40\n"), std::string::npos) << announced;
  EXPECT_FALSE(screen.text("Sample 40"));

  const auto scroll = UITesting::findView<UIScrollView>(screen.window);
  ASSERT_TRUE(scroll);
  testing::internal::CaptureStdout();
  // Content height less the 844-point viewport is the furthest regular offset, which brings the
  // last row on screen.
  scroll->setContentOffset({0, scroll->contentSize().height - 844});
  screen.settle();
  announced = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(screen.text("Sample 99"));
  EXPECT_NE(announced.find("99\n"), std::string::npos) << announced;
}

}  // namespace
