// Geometry, transforms, colours and the named-colour table.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Platform/UI/AssetCatalog.h"
#include "Platform/UI/CGAffineTransform.h"
#include "Platform/UI/UIBezierPath.h"
#include "Platform/UI/UIColor.h"
#include "Tests/Platform/UI/Printing.h"

namespace {

TEST(GeometryTest, RectangleOperations) {
  const CGRect r{10, 20, 100, 50};
  EXPECT_EQ(r.insetBy(10, 5), CGRect(20, 25, 80, 40));
  EXPECT_EQ(r.insetBy(-4, -4), CGRect(6, 16, 108, 58));
  EXPECT_TRUE(r.insetBy(60, 0).isNull());
  EXPECT_EQ(r.unionWith({0, 0, 20, 20}), CGRect(0, 0, 110, 70));
  EXPECT_EQ(r.intersection({50, 0, 100, 30}), CGRect(50, 20, 60, 10));
  EXPECT_TRUE(r.intersection({200, 200, 5, 5}).isNull());
  EXPECT_TRUE(r.contains(CGPoint{10, 20}));
  EXPECT_FALSE(r.contains(CGPoint{110, 20}));  // the far edges are outside
  EXPECT_EQ(CGRect(10, 10, -4, -6).standardized(), CGRect(6, 4, 4, 6));
  EXPECT_EQ((UIEdgeInsets{1, 2, 3, 4}.inset(r)), CGRect(12, 21, 94, 46));
}

TEST(GeometryTest, TransformsRotateScaleAndInvert) {
  const auto quarter = CGAffineTransform::makeRotation(std::numbers::pi / 2);
  const CGPoint p = quarter.apply(CGPoint{10, 0});
  EXPECT_NEAR(p.x, 0, 1e-9);
  EXPECT_NEAR(p.y, 10, 1e-9);  // clockwise on screen, y pointing down

  const auto scaleThenMove =
      CGAffineTransform::makeScale(2, 3).concatenating(CGAffineTransform::makeTranslation(5, 5));
  EXPECT_EQ(scaleThenMove.apply(CGPoint{1, 1}), (CGPoint{7, 8}));
  EXPECT_EQ(scaleThenMove.apply(CGRect{0, 0, 10, 10}), CGRect(5, 5, 20, 30));
  const CGPoint back = scaleThenMove.inverted().apply(CGPoint{7, 8});
  EXPECT_NEAR(back.x, 1, 1e-12);
  EXPECT_NEAR(back.y, 1, 1e-12);
  EXPECT_TRUE(CGAffineTransform::makeRotation(0).isIdentity());
  // A rotated square's box grows by √2.
  const CGRect box =
      CGAffineTransform::makeRotation(std::numbers::pi / 4).apply(CGRect{-5, -5, 10, 10});
  EXPECT_NEAR(box.size.width, 10 * std::sqrt(2.0), 1e-9);
}

TEST(GeometryTest, PathsHoldPointsByTheirFillRule) {
  // A square with a square hole drawn the same way round: the hole is
  // inside by the winding rule and outside by the even-odd rule.
  UIBezierPath ring = UIBezierPath::rect({0, 0, 100, 100});
  ring.append(UIBezierPath::rect({25, 25, 50, 50}));
  EXPECT_TRUE(ring.contains({10, 10}));
  EXPECT_TRUE(ring.contains({50, 50}));
  EXPECT_FALSE(ring.contains({150, 50}));
  ring.usesEvenOddFillRule = true;
  EXPECT_TRUE(ring.contains({10, 10}));
  EXPECT_FALSE(ring.contains({50, 50}));
  EXPECT_FALSE(UIBezierPath::ovalIn({0, 0, 100, 100}).contains({5, 5}));  // outside the curve
}

TEST(ColorTest, HueSaturationBrightnessRoundTrips) {
  struct Case {
    UIColor color;
    CGFloat h, s, b;
  };
  const Case cases[] = {
      {UIColor::red(), 0, 1, 1},
      {UIColor::green(), 1.0 / 3, 1, 1},
      {UIColor::blue(), 2.0 / 3, 1, 1},
      {UIColor::black(), 0, 0, 0},
      {UIColor::fromWhite(0.5, 1), 0, 0, 0.5},
      {UIColor(1, 0.5, 0, 1), 30.0 / 360, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color.description());
    CGFloat h, s, b, a;
    ASSERT_TRUE(c.color.getHue(&h, &s, &b, &a));
    EXPECT_NEAR(h, c.h, 1e-9);
    EXPECT_NEAR(s, c.s, 1e-9);
    EXPECT_NEAR(b, c.b, 1e-9);
    const UIColor back = UIColor::fromHSBA(h, s, b, a);
    EXPECT_NEAR(back.redComponent(), c.color.redComponent(), 1e-9);
    EXPECT_NEAR(back.greenComponent(), c.color.greenComponent(), 1e-9);
    EXPECT_NEAR(back.blueComponent(), c.color.blueComponent(), 1e-9);
  }
}

TEST(ColorTest, ExtendedBrightnessIsKeptAndEqualityIsExact) {
  // A placeholder colour made brighter than 1 keeps its components; drawing clamps them.
  const UIColor bright = UIColor::fromHSBA(0, 0, 0.7 * 1.6, 1);
  CGFloat b;
  bright.getHue(nullptr, nullptr, &b, nullptr);
  EXPECT_NEAR(b, 1.12, 1e-9);
  EXPECT_EQ(bright.description(), "#FFFFFFFF");
  EXPECT_EQ(UIColor(1, 0, 0, 1), UIColor::red());
  EXPECT_NE(UIColor::red().withAlphaComponent(0.5), UIColor::red());
  EXPECT_EQ(UIColor::clear().alphaComponent(), 0);
}

TEST(AssetCatalogTest, NamedColoursComeFromTheTable) {
  AssetCatalog catalog;
  std::string error;
  ASSERT_TRUE(catalog.loadColors(R"({"Blue60": "#1F6FEB", "Shadow": "#00000080"})", &error))
      << error;
  EXPECT_EQ(catalog.color("Blue60"), UIColor(0x1F / 255.0, 0x6F / 255.0, 0xEB / 255.0, 1));
  EXPECT_EQ(catalog.color("Shadow")->alphaComponent(), 128 / 255.0);
  EXPECT_EQ(catalog.color("Missing"), std::nullopt);

  // A malformed table changes nothing and says why.
  for (const char* bad : {"[1, 2]", R"({"Gray0": "white"})", R"({"Gray0": 3})", "{"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(catalog.loadColors(bad, &error));
    EXPECT_FALSE(error.empty());
  }
  EXPECT_EQ(catalog.color("Gray0"), std::nullopt);
  EXPECT_TRUE(catalog.color("Blue60").has_value());

  // Text that the JSON reader refuses (nested too deep, a number out of
  // range) is refused as not JSON, with the reader's reason.
  for (const std::string& unreadable :
       {std::string(100000, '[') + std::string(100000, ']'), std::string(R"({"Gray0": 1e400})")}) {
    EXPECT_FALSE(catalog.loadColors(unreadable, &error));
    EXPECT_NE(error.find("cannot be read as JSON: The given data was not valid JSON."),
              std::string::npos)
        << error;
  }

  AssetCatalog::shared().setColor("TestOnlyColour", UIColor::green());
  EXPECT_EQ(UIColor::named("TestOnlyColour"), UIColor::green());
}

}  // namespace
