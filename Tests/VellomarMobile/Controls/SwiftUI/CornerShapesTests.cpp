/*
 * Checks the rounded corner shapes in two ways: by the pixels left after clipping a view, and by
 * asking the shapes for their outline directly. The clipping test puts a red rectangle on white,
 * so a corner that was cut away shows white and a square one stays red. The direct test covers the
 * default radius and its limit, and the last test renders the preview.
 */
#include "VellomarMobile/Controls/SwiftUI/CornerShapes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Tests/Platform/DeclarativeUI/HostedScreen.h"

namespace {

constexpr UIImage::RGBA kRed{255, 59, 48, 255};
constexpr UIImage::RGBA kWhite{255, 255, 255, 255};

// A red 100 × 60 square on white, clipped as given, and the colours of its
// four corner pixels (top left, top right, bottom left, bottom right) and its
// centre.
struct Corners {
  UIImage::RGBA topLeft, topRight, bottomLeft, bottomRight, centre;
};

// Clipping changes what is drawn but not the frame, so the sample points can be taken from the
// frame of the clipped view.
Corners clippedCorners(const std::function<AnyView(const AnyView&)>& clip) {
  HostedScreen screen(ZStack(
      {Color::white(), clip(Color::red().frame(100, 60)).accessibilityIdentifier("square")}));
  const CGRect r = DeclarativeTesting::findIdentifier(*screen.host, "square")->globalFrame();
  // Each corner is read one pixel in from the edge. With a radius of 20 that point is about 26
  // from the centre of the arc, so it is cut away if the corner is rounded.
  return {screen.pixel({r.minX() + 1, r.minY() + 1}), screen.pixel({r.maxX() - 2, r.minY() + 1}),
          screen.pixel({r.minX() + 1, r.maxY() - 2}), screen.pixel({r.maxX() - 2, r.maxY() - 2}),
          screen.pixel({r.midX(), r.midY()})};
}

TEST(CornerShapes, ClipOnlyTheChosenCorners) {
  // The rows round corners in pairs, so one flag covers both top corners and one both bottom
  // corners.
  struct Case {
    const char* name;
    std::function<AnyView(const AnyView&)> clip;
    bool topRounded;
    bool bottomRounded;
  };
  const UIRectCorner top = UIRectCorner::topLeft() | UIRectCorner::topRight();
  const Case cases[] = {
      {"all corners",
       [](const AnyView& v) { return roundedCorners(v, 20, UIRectCorner::allCorners()); }, true,
       true},
      {"top corners", [top](const AnyView& v) { return roundedCorners(v, 20, top); }, true, false},
      {"no corners", [](const AnyView& v) { return roundedCorners(v, 20, UIRectCorner{}); }, false,
       false},
      {"second shape", [top](const AnyView& v) { return cornerRadius(v, 20, top); }, true, false},
  };
  for (const Case& c : cases) {
    const Corners corners = clippedCorners(c.clip);
    EXPECT_EQ(corners.topLeft, c.topRounded ? kWhite : kRed) << c.name;
    EXPECT_EQ(corners.topRight, c.topRounded ? kWhite : kRed) << c.name;
    EXPECT_EQ(corners.bottomLeft, c.bottomRounded ? kWhite : kRed) << c.name;
    EXPECT_EQ(corners.bottomRight, c.bottomRounded ? kWhite : kRed) << c.name;
    EXPECT_EQ(corners.centre, kRed) << c.name;
  }
}

TEST(CornerShapes, DefaultsRoundEveryCornerAsFarAsTheRectangleAllows) {
  const CGRect rect{0, 0, 100, 60};
  // Both types are held as Shape, so the same expectations run against each through the common
  // interface.
  const std::shared_ptr<const Shape> shapes[] = {std::make_shared<RoundedCornerView>(),
                                                 std::make_shared<CornerRounding>()};
  for (const auto& shape : shapes) {
    SCOPED_TRACE(testing::Message() << "shape " << &shape - shapes);
    const auto outline = shape->roundedOutline(rect);
    ASSERT_TRUE(outline);
    // The default radius is cut to half the short side: 60 / 2 = 30.
    EXPECT_EQ(outline->radius, 30);
    EXPECT_EQ(outline->corners, UIRectCorner::allCorners());
    EXPECT_EQ(shape->path(rect),
              UIBezierPath::roundedRect(rect, UIRectCorner::allCorners(), {30, 30}));
    // Half of the short side: the ends are half circles.
    EXPECT_TRUE(shape->contains({50, 30}, rect));
    // The top left arc has its centre at (30, 30). The point (2, 2) is about 39.6 away and
    // outside; (30, 2) is 28 away and inside.
    EXPECT_FALSE(shape->contains({2, 2}, rect));
    EXPECT_TRUE(shape->contains({30, 2}, rect));
  }
}

TEST(CornerShapes, PreviewFillsWithTheForegroundColour) {
  HostedScreen screen(RoundedCornerView_Previews::previews()
                          .foregroundColor(Color::red())
                          .frame(100, 60)
                          .background(Color::white()));
  // The 100 by 60 frame is centred on (195, 422), so it starts at (145, 392). The second point is
  // one in from that corner, where the rounded shape lets the white background show.
  EXPECT_EQ(screen.pixel({195, 422}), kRed);
  EXPECT_EQ(screen.pixel({146, 393}), kWhite);
}

}  // namespace
