/*
 * Tests the photo icon first as a bare path, by its points and by which places count as filled,
 * and then as pixels drawn on a hosted screen. The same two spots, given as fractions of the
 * frame, serve both: one below the hills is filled, one in the sky is empty.
 */
#include <gtest/gtest.h>

#include "Tests/VellomarMobile/Controls/SwiftUI/HostedControl.h"
#include "VellomarMobile/Controls/Icons/PhotosIcon.h"

namespace {

TEST(PhotosIcon, ThePathStretchesToTheSizeAndIgnoresTheOrigin) {
  const PhotosIconShape shape;
  const UIBezierPath moved = shape.path({10, 20, 2, 3});
  ASSERT_FALSE(moved.isEmpty());
  // Points scale with the size alone: 0.08944 * 2 = 0.17888 across and 0.71398 * 3 = 2.14194 down.
  // An added origin would give 10.17888.
  EXPECT_NEAR(moved.elements().front().point.x, 0.17888, 1e-9);
  EXPECT_NEAR(moved.elements().front().point.y, 2.14194, 1e-9);
  EXPECT_EQ(moved, shape.path({0, 0, 2, 3}));
  int subpaths = 0;
  for (const auto& element : moved.elements()) {
    subpaths += element.kind == UIBezierPath::Element::Kind::close;
  }
  EXPECT_EQ(subpaths, 4);
}

TEST(PhotosIcon, TheFrameAndTheSunAreFilledTheSkyIsNot) {
  const PhotosIconShape shape;
  const CGRect rect{0, 0, 240, 240};
  auto at = [&](CGFloat a, CGFloat b) { return CGPoint{a * 240, b * 240}; };
  EXPECT_FALSE(shape.contains(at(0.7, 0.45), rect));       // the sky
  EXPECT_TRUE(shape.contains(at(0.46426, 0.5115), rect));  // the sun
  EXPECT_TRUE(shape.contains(at(0.6, 0.9), rect));         // below the hills
  EXPECT_TRUE(shape.contains(at(0.6, 0.9), rect, true));   // the same even-odd
  EXPECT_FALSE(shape.contains(at(0.7, 0.45), rect, true));
}

TEST(PhotosIcon, DrawsInTheForegroundColourAcrossItsFrame) {
  HostedControl screen{AnyView(PhotosIcon()).frame(290, 240).foregroundColor(Color::red())};
  // Top left corner of the icon centred on the screen: half of 390 less half of 290 is 50.
  const CGPoint origin{195 - 145, HostedControl::phoneInsets.top + (844 - 81) / 2.0 - 120};
  EXPECT_EQ(screen.pixel({origin.x + 0.6 * 290, origin.y + 0.9 * 240}),
            rgba(Color::red().uiColor()));
  EXPECT_EQ(screen.pixel({origin.x + 0.7 * 290, origin.y + 0.45 * 240}).a, 0);
}

}  // namespace
