// Drawing view trees: corners, borders, clipping, alpha, transforms,
// shadows, template tinting and button backgrounds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIGraphicsImageRenderer.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UIVisualEffectView.h"
#include "Tests/Platform/UI/FilledOutline.h"
#include "Tests/Platform/UI/Printing.h"

namespace {

constexpr UIImage::RGBA kWhite{255, 255, 255, 255};
constexpr UIImage::RGBA kRenderRed{255, 0, 0, 255};
constexpr UIImage::RGBA kRenderBlue{0, 0, 255, 255};

std::shared_ptr<UIView> canvas(CGSize size = {100, 100}) {
  auto view = std::make_shared<UIView>(CGRect{{0, 0}, size});
  view->setBackgroundColor(UIColor::white());
  return view;
}

std::shared_ptr<UIView> box(CGRect frame, const UIColor& color) {
  auto view = std::make_shared<UIView>(frame);
  view->setBackgroundColor(color);
  return view;
}

std::shared_ptr<UIView> shadowedCard(CGRect frame, CGFloat radius) {
  auto card = box(frame, UIColor::white());
  card->layer().setShadowColor(UIColor::black());
  card->layer().setShadowOpacity(1);
  card->layer().setShadowRadius(radius);
  card->layer().setShadowOffset({0, 0});
  return card;
}

// An image of one colour, one pixel a side (a button's background).
std::shared_ptr<UIImage> colourImage(const UIColor& colour) {
  return UIGraphicsImageRenderer({1, 1}).image([&](auto& context) {
    context.cgContext().setFillColor(colour);
    context.fill(context.bounds());
  });
}

TEST(RenderTest, CornerRadiusRoundsOnlyTheMaskedCorners) {
  auto card = box({0, 0, 40, 40}, UIColor::red());
  card->layer().setCornerRadius(10);
  auto image = ViewRenderer::image(*card, 1);
  EXPECT_EQ(image->pixel(0, 0).a, 0);
  EXPECT_EQ(image->pixel(39, 39).a, 0);
  EXPECT_EQ(image->pixel(20, 20), kRenderRed);
  EXPECT_EQ(image->pixel(0, 20), kRenderRed);

  card->layer().setMaskedCorners(CACornerMask::layerMinXMinYCorner() |
                                 CACornerMask::layerMaxXMinYCorner());
  image = ViewRenderer::image(*card, 1);
  EXPECT_EQ(image->pixel(0, 0).a, 0);
  EXPECT_EQ(image->pixel(0, 39), kRenderRed);
}

// A rounded background whose sides lie on whole device pixels is filled in
// parts (the corners' rows, and the rows between at once): the pixels are
// those of its outline filled whole.
TEST(RenderTest, ARoundedBackgroundLooksAsItsOutlineFilledWhole) {
  struct Case {
    CGRect frame;
    CGFloat radius;
    CGFloat scale;
    UIColor color;
    bool topCornersOnly;
  };
  for (const Case& c :
       std::vector<Case>{{{10, 10, 60, 50}, 8, 2, UIColor::red(), false},
                         {{5, 7.3, 40, 60}, 6, 3, UIColor(0.2, 0.4, 0.9, 0.55), false},
                         {{10.5, 3.25, 70, 80}, 12, 2, UIColor(0.1, 0.6, 0.3, 1), true},
                         {{10, 10, 50, 40}, 20, 1, UIColor::blue(), false}}) {
    auto root = canvas();
    auto card = box(c.frame, c.color);
    card->layer().setCornerRadius(c.radius);
    if (c.topCornersOnly) {
      card->layer().setMaskedCorners(CACornerMask::layerMinXMinYCorner() |
                                     CACornerMask::layerMaxXMinYCorner());
    }
    root->addSubview(card);
    const auto drawn = ViewRenderer::image(*root, c.scale);
    const auto filled =
        outlineFilledOnWhite({100, 100}, c.scale, c.color, card->layer().outline(c.frame));
    EXPECT_EQ(drawn->bitmap()->pixels, filled->bitmap()->pixels) << c.frame.origin.y;
  }
}

TEST(RenderTest, BorderIsDrawnInsideOverTheSubviews) {
  auto root = canvas();
  auto card = box({10, 10, 80, 80}, UIColor::white());
  card->layer().setBorderWidth(4);
  card->layer().setBorderColor(UIColor::blue());
  card->addSubview(box({0, 0, 80, 20}, UIColor::red()));
  root->addSubview(card);
  const auto image = ViewRenderer::image(*root, 1);
  EXPECT_EQ(image->pixel(11, 50), kRenderBlue);
  EXPECT_EQ(image->pixel(11, 15), kRenderBlue);  // over the red subview
  EXPECT_EQ(image->pixel(50, 20), kRenderRed);
  EXPECT_EQ(image->pixel(50, 50), kWhite);
  EXPECT_EQ(image->pixel(8, 50), kWhite);  // nothing outside
}

TEST(RenderTest, ClippingAlphaHiddenAndTransforms) {
  auto root = canvas();
  auto clipping = box({0, 0, 50, 50}, UIColor::white());
  clipping->addSubview(box({25, 25, 50, 50}, UIColor::red()));
  root->addSubview(clipping);
  auto faded = box({60, 0, 40, 40}, UIColor::black());
  faded->setAlpha(0.5);
  root->addSubview(faded);
  auto hidden = box({80, 80, 20, 20}, UIColor::black());
  hidden->setHidden(true);
  root->addSubview(hidden);
  auto bar = box({0, 70, 40, 10}, UIColor::blue());  // centred at (20, 75)
  bar->setTransform(CGAffineTransform::makeRotation(std::numbers::pi / 2));
  root->addSubview(bar);

  auto image = ViewRenderer::image(*root, 1);
  EXPECT_EQ(image->pixel(90, 90), kWhite);  // hidden
  EXPECT_EQ(image->pixel(70, 10), (UIImage::RGBA{127, 127, 127, 255}));
  EXPECT_EQ(image->pixel(55, 55), kRenderRed);   // not clipped yet
  EXPECT_EQ(image->pixel(20, 60), kRenderBlue);  // the turned bar stands upright
  EXPECT_EQ(image->pixel(5, 75), kWhite);

  clipping->setClipsToBounds(true);
  image = ViewRenderer::image(*root, 1);
  EXPECT_EQ(image->pixel(55, 55), kWhite);
  EXPECT_EQ(image->pixel(45, 45), kRenderRed);
}

TEST(RenderTest, ShadowFallsBelowAndMaskingToBoundsRemovesIt) {
  auto root = canvas();
  auto card = box({20, 20, 60, 40}, UIColor::white());
  card->layer().setCornerRadius(8);
  card->layer().setShadowColor(UIColor::black());
  card->layer().setShadowOpacity(0.5f);
  card->layer().setShadowRadius(3);
  card->layer().setShadowOffset({0, 4});
  root->addSubview(card);
  auto image = ViewRenderer::image(*root, 1);
  EXPECT_LT(image->pixel(50, 62).r, 200);   // under the card
  EXPECT_GT(image->pixel(50, 17).r, 240);   // above it the shadow is faint
  EXPECT_EQ(image->pixel(50, 40), kWhite);  // the card covers its own shadow
  EXPECT_EQ(image->pixel(50, 95), kWhite);

  // A container with no fill casts the shadow of what it holds.
  card->setBackgroundColor(std::nullopt);
  card->addSubview(box({20, 10, 20, 20}, UIColor::blue()));
  image = ViewRenderer::image(*root, 1);
  EXPECT_GT(image->pixel(30, 62).r, 250);
  EXPECT_LT(image->pixel(50, 52).r, 220);

  card->setClipsToBounds(true);
  image = ViewRenderer::image(*root, 1);
  EXPECT_EQ(image->pixel(50, 52), kWhite);
}

TEST(RenderTest, ShadowsOfOneShapeShareOneBlurAndChangeWithTheShape) {
  auto root = canvas({100, 200});
  std::vector<std::shared_ptr<UIView>> cards;
  for (int i = 0; i < 4; ++i) {
    auto card = box({10, 10 + 45.0 * i, 80, 30}, UIColor::white());
    card->layer().setCornerRadius(6);
    card->layer().setShadowColor(UIColor::black());
    card->layer().setShadowOpacity(0.6f);
    card->layer().setShadowRadius(4);
    card->layer().setShadowOffset({0, 3});
    card->addSubview(box({10, 10, 20 + 10.0 * i, 10}, UIColor::blue()));  // content differs
    root->addSubview(card);
    cards.push_back(card);
  }
  const std::size_t before = ViewRenderer::shadowMasksMade();
  auto image = ViewRenderer::image(*root, 1);
  EXPECT_EQ(ViewRenderer::shadowMasksMade(), before + 1);
  // Every card casts the same shadow below it.
  EXPECT_LT(image->pixel(50, 43).r, 240);
  for (int i = 1; i < 4; ++i) {
    for (int below : {41, 43, 46}) {
      EXPECT_EQ(image->pixel(50, 45 * i + below), image->pixel(50, below)) << i << " " << below;
    }
  }
  ViewRenderer::image(*root, 1);
  EXPECT_EQ(ViewRenderer::shadowMasksMade(), before + 1);  // drawn again: no new blur

  // Another shape blurs again, and its shadow follows it.
  cards[3]->setFrame({10, 145, 60, 30});
  image = ViewRenderer::image(*root, 1);
  EXPECT_EQ(ViewRenderer::shadowMasksMade(), before + 2);
  EXPECT_LT(image->pixel(65, 178).r, 240);
  EXPECT_GT(image->pixel(80, 178).r, 250);
}

// A round button: a view casting a shadow, filled by a disc of its own
// corners (a view of a background colour, or a button over a colour's
// image). It casts the disc's outline's shadow, drawn straight as a disc's
// own would be, with no offscreen drawing of what it holds.
TEST(RenderTest, AViewFilledByADiscOfItsOwnCornersCastsTheShadowOfItsOutline) {
  enum class Disc { none, view, button };
  const auto button = [](Disc filledBy) {
    auto root = canvas({100, 100});
    auto view = shadowedCard({20, 20, 56, 56}, 12);
    view->setBackgroundColor(UIColor::blue());
    view->layer().setCornerRadius(28);
    view->layer().setShadowOpacity(0.15f);
    view->layer().setShadowOffset({0, 8});
    if (filledBy != Disc::none) {
      view->setBackgroundColor(std::nullopt);
      std::shared_ptr<UIView> disc = box({0, 0, 56, 56}, UIColor::blue());
      if (filledBy == Disc::button) {
        auto discButton = std::make_shared<UIButton>(CGRect{0, 0, 56, 56});
        discButton->setBackgroundImage(colourImage(UIColor::blue()), UIControl::State::normal());
        disc = discButton;
      }
      disc->layer().setCornerRadius(28);
      disc->setClipsToBounds(true);
      disc->addSubview(box({24, 16, 8, 24}, UIColor::white()));  // a plus's bar
      view->addSubview(disc);
    } else {
      view->addSubview(box({24, 16, 8, 24}, UIColor::white()));
    }
    root->addSubview(view);
    return root;
  };
  const std::size_t before = ViewRenderer::shadowsDrawnOffscreen();
  const auto own = ViewRenderer::image(*button(Disc::none), 2);
  for (const Disc disc : {Disc::view, Disc::button}) {
    const auto drawn = ViewRenderer::image(*button(disc), 2);
    EXPECT_EQ(ViewRenderer::shadowsDrawnOffscreen(), before);
    for (int y = 0; y < 200; y += 3) {
      for (int x = 0; x < 200; x += 3) {
        ASSERT_EQ(drawn->pixel(x, y), own->pixel(x, y)) << x << "," << y;
      }
    }
  }
  EXPECT_LT(own->pixel(96, 170).r, 250);  // the shadow below the disc

  // Of other corners, the disc leaves the view's outline partly bare: what
  // the view holds casts the shadow, drawn offscreen.
  auto root = button(Disc::view);
  root->subviews().front()->subviews().front()->layer().setCornerRadius(8);
  ViewRenderer::image(*root, 2);
  EXPECT_EQ(ViewRenderer::shadowsDrawnOffscreen(), before + 1);
}

// A card that grows, as a form does while it is filled in, casts a new
// shadow at every height: the shadows kept for drawing again stay within
// their budget, and the one drawn last is drawn again without a blur.
TEST(RenderTest, TheShadowsKeptForDrawingAgainStayWithinTheirBudget) {
  auto root = canvas({1000, 1100});
  auto card = box({5, 5, 990, 100}, UIColor::white());
  card->layer().setShadowColor(UIColor::black());
  card->layer().setShadowOpacity(0.5f);
  // Too small a radius to blur: made at once, and as many bytes as any.
  card->layer().setShadowRadius(0.1);
  root->addSubview(card);
  constexpr std::size_t budget = std::size_t{16} << 20;
  for (int height = 1000; height < 1090; height += 8) {  // about 2 MB each
    card->setFrame({5, 5, 990, static_cast<CGFloat>(height)});
    // A shape of its own (a card's outline would share a blur with others).
    card->layer().setShadowPath(UIBezierPath::rect({0, 0, 990, static_cast<CGFloat>(height)}));
    ViewRenderer::image(*root, 1);
    EXPECT_LE(ViewRenderer::shadowMaskBytesKept(), budget) << height;
  }
  EXPECT_GT(ViewRenderer::shadowMaskBytesKept(), budget / 2);
  const std::size_t made = ViewRenderer::shadowMasksMade();
  ViewRenderer::image(*root, 1);
  EXPECT_EQ(ViewRenderer::shadowMasksMade(), made);
}

// Cards of a list differ in height with their lines: a tall card's shadow
// is a shorter card's blur stretched, so cards of any height share the
// blurs of a few (one for each way their bottom edge falls on the blocks
// of the reduced blur).
TEST(RenderTest, TallCardsOfAnyHeightShareTheBlursOfAFew) {
  auto root = canvas({400, 300});
  auto card = shadowedCard({8, 10, 374, 157}, 4);
  card->layer().setCornerRadius(8);
  card->layer().setShadowOffset({0, 2});
  root->addSubview(card);
  const std::size_t before = ViewRenderer::shadowMasksMade();
  for (CGFloat height = 157; height < 260; height += 3.5) {
    card->setFrame({8, 10, 374, height});
    ViewRenderer::image(*root, 2);
  }
  EXPECT_LE(ViewRenderer::shadowMasksMade(), before + 4);
}

TEST(RenderTest, AShadowIsBlurredAtAReducedSizeWithTheFallOffOfTheWholeBlur) {
  // A straight edge's shadow fades as the tail of a Gaussian of the radius.
  auto root = canvas({200, 200});
  root->addSubview(shadowedCard({50, 50, 100, 100}, 8));
  std::size_t blurred = ViewRenderer::shadowPixelsBlurred();
  auto image = ViewRenderer::image(*root, 1);
  blurred = ViewRenderer::shadowPixelsBlurred() - blurred;
  for (int d = 0; d < 24; d += 2) {
    const double alpha = 0.5 * std::erfc((d + 0.5) / (8 * std::numbers::sqrt2));
    EXPECT_NEAR(image->pixel(100, 150 + d).r, 255 * (1 - alpha), 6) << d;
    EXPECT_NEAR(image->pixel(49 - d, 100).r, 255 * (1 - alpha), 6) << d;
  }
  // The shadow's box is the card and 25 pixels of blur around it.
  EXPECT_LT(blurred * 8, 150u * 150u);

  // A form taller than the screen, at 2x, costs a blur of a few hundred
  // thousand pixels at most instead of two million.
  auto form = shadowedCard({0, 0, 399, 1031}, 4);
  form->layer().setShadowOffset({0, 2});
  blurred = ViewRenderer::shadowPixelsBlurred();
  image = ViewRenderer::image(*form, 2);
  EXPECT_LT((ViewRenderer::shadowPixelsBlurred() - blurred) * 8, 798u * 2062u);
}

TEST(RenderTest, AShadowSlidingByFractionsOfAPixelKeepsItsBlur) {
  auto root = canvas({200, 100});
  auto card = shadowedCard({20, 20, 61, 37}, 3);
  card->layer().setShadowOffset({0, 2});
  root->addSubview(card);
  const std::size_t before = ViewRenderer::shadowMasksMade();
  const auto first = ViewRenderer::image(*root, 2);
  for (CGFloat x : {20.1, 20.3, 20.6, 21.0, 45.25}) {
    card->setFrame({x, 20, 61, 37});
    ViewRenderer::image(*root, 2);
  }
  EXPECT_EQ(ViewRenderer::shadowMasksMade(), before + 1);
  card->setFrame({20, 20, 61, 37});
  EXPECT_EQ(ViewRenderer::image(*root, 2)->pixel(100, 124), first->pixel(100, 124));
}

// An opaque card is drawn straight over its shadow, which is painted only
// around it; a card holding an empty view beyond its edge is drawn
// offscreen and casts the shadow of all it drew. Both look the same.
TEST(RenderTest, AnOpaqueCardLooksAsWhenItsShadowIsPaintedWhole) {
  // Tall cards (the last three) take the blur of a shorter one, stretched.
  struct Case {
    CGRect frame;
    CGFloat cornerRadius;
    CGSize offset;
    CGFloat scale;
    // Pixels of blur: three are made at full size wherever the box lies.
    CGFloat blur = 3;
  };
  for (const Case& c : std::vector<Case>{{{20, 20, 60, 40}, 8, {0, 4}, 1},
                                         {{20.5, 15.25, 50, 30}, 0, {3, -2}, 2},
                                         {{10, 30, 70, 20}, 10, {-4, 6}, 3},
                                         {{30, 30, 8, 8}, 4, {0, 2}, 2},
                                         {{15, 12, 70, 77}, 8, {0, 2}, 2},
                                         {{15, 5.5, 70, 89.5}, 8, {0, 2}, 2, 8},
                                         {{12, 6, 76, 87}, 6, {0, 1}, 3, 12}}) {
    const auto draw = [&](bool offscreen) {
      auto root = canvas();
      auto card = shadowedCard(c.frame, c.blur / c.scale);
      card->layer().setShadowOpacity(0.7f);
      card->layer().setShadowOffset(c.offset);
      card->layer().setCornerRadius(c.cornerRadius);
      card->addSubview(box({4, 4, 6, 6}, UIColor::blue()));
      if (offscreen) card->addSubview(std::make_shared<UIView>(CGRect{-10, -10, 1, 1}));
      root->addSubview(card);
      return ViewRenderer::image(*root, c.scale);
    };
    const auto straight = draw(false), whole = draw(true);
    const int pixels = static_cast<int>(std::lround(100 * c.scale));
    int differing = 0;
    for (int y = 0; y < pixels; ++y) {
      for (int x = 0; x < pixels; ++x) {
        const UIImage::RGBA a = straight->pixel(x, y), b = whole->pixel(x, y);
        if (std::abs(a.r - b.r) > 1 || std::abs(a.g - b.g) > 1 || std::abs(a.b - b.b) > 1) {
          ++differing;
        }
      }
    }
    EXPECT_EQ(differing, 0) << c.frame.origin.x << " scale " << c.scale;
    // The shadow shows around the card.
    int shaded = 0;
    for (int y = 0; y < pixels; ++y) {
      for (int x = 0; x < pixels; ++x) {
        const CGPoint point{(x + 0.5) / c.scale, (y + 0.5) / c.scale};
        if (!c.frame.contains(point) && straight->pixel(x, y).r < 240) ++shaded;
      }
    }
    EXPECT_GT(shaded, 0) << c.frame.origin.x;
  }
}

TEST(RenderTest, WhatAnOpaqueViewCoversWhollyIsLeftOutWithTheSamePixels) {
  // Painted in turn: the root's white, a red box, the blue cover of the
  // whole canvas, a green box on it. The first two cannot show.
  auto root = canvas();
  root->addSubview(box({10, 10, 30, 30}, UIColor::red()));
  root->addSubview(box({0, 0, 100, 100}, UIColor::blue()));
  root->addSubview(box({20, 20, 10, 10}, UIColor::green()));
  // The cover's blue is not painted where the largest opaque box after it
  // paints over it, its whole pixels; its edges between pixels show blue.
  root->addSubview(box({55.25, 55.25, 20, 20}, UIColor::green()));
  const std::size_t before = ViewRenderer::viewsCovered();
  const auto image = ViewRenderer::image(*root, 2);
  EXPECT_EQ(ViewRenderer::viewsCovered() - before, 2u);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{
           {30, 30}, {0, 0}, {199, 199}, {39, 50}, {151, 111}, {109, 109}}) {
    EXPECT_EQ(image->pixel(x, y), kRenderBlue) << x << ", " << y;
  }
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{50, 50}, {111, 111}, {149, 149}}) {
    EXPECT_EQ(image->pixel(x, y), (UIImage::RGBA{0, 255, 0, 255})) << x << ", " << y;
  }
  const UIImage::RGBA edge = image->pixel(110, 120);
  EXPECT_EQ(edge.a, 255);
  EXPECT_GT(edge.b, 100);
  EXPECT_GT(edge.g, 100);
}

TEST(RenderTest, AnOpaqueViewWithinAMaskPaintsOverTheCoverOnlyInsideTheMask) {
  // The blue cover of the whole canvas, then a mask over its middle (its top
  // between pixels) holding a green box that reaches past it on every side.
  auto root = canvas();
  root->addSubview(box({0, 0, 100, 100}, UIColor::blue()));
  auto mask = std::make_shared<UIView>(CGRect{10, 40.25, 80, 50});
  mask->setClipsToBounds(true);
  mask->addSubview(box({-10, -20, 100, 100}, UIColor::green()));
  root->addSubview(mask);
  const auto image = ViewRenderer::image(*root, 2);
  // Within the green box's bounds but outside the mask: the cover's blue.
  for (const auto& [x, y] :
       std::vector<std::pair<int, int>>{{100, 60}, {10, 100}, {190, 100}, {100, 185}, {100, 79}}) {
    EXPECT_EQ(image->pixel(x, y), kRenderBlue) << x << ", " << y;
  }
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{100, 100}, {21, 81}, {179, 179}}) {
    EXPECT_EQ(image->pixel(x, y), (UIImage::RGBA{0, 255, 0, 255})) << x << ", " << y;
  }
  // The mask's top edge, half a pixel in: green over blue.
  const UIImage::RGBA edge = image->pixel(100, 80);
  EXPECT_EQ(edge.a, 255);
  EXPECT_GT(edge.b, 100);
  EXPECT_GT(edge.g, 100);
}

// A view that paints its colour as its own drawing rather than as its
// background: the same pixels, never left out beneath what follows.
class PaintedBox : public UIView {
 public:
  PaintedBox(CGRect frame, UIColor color) : UIView(frame), color_(std::move(color)) {}
  void draw(CGContext& context, const CGRect&) const override {
    context.setFillColor(color_);
    context.beginPath();
    context.addPath(layer().outline(bounds()));
    context.fillPath();
  }

 private:
  UIColor color_;
};

// The pixels of a drawing with views left out against those of the same
// drawn whole, the first few that differ reported.
void expectSamePixels(const UIImage& leftOut, const UIImage& whole, int width, int height,
                      CGFloat scale) {
  int differing = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (leftOut.pixel(x, y) != whole.pixel(x, y) && differing++ < 3) {
        ADD_FAILURE() << x << ", " << y << " scale " << scale << ": "
                      << testing::PrintToString(leftOut.pixel(x, y)) << " drawn whole "
                      << testing::PrintToString(whole.pixel(x, y));
      }
    }
  }
  EXPECT_EQ(differing, 0) << "scale " << scale;
}

TEST(RenderTest, AListsColourLeftOutBeneathItsOpaqueCardsKeepsThePixels) {
  // A white screen; a grey list masking to its bounds (its top between
  // pixels) holding rounded white cards, whole and between pixels, one
  // with its top corners alone rounded, a shadowed one (drawn at whole
  // pixels) reaching past the list's end, and a translucent one.
  const auto draw = [](CGFloat scale, bool painted) {
    auto root = painted ? std::make_shared<PaintedBox>(CGRect{0, 0, 100, 200}, UIColor::white())
                        : canvas({100, 200});
    const UIColor grey(0.9, 0.9, 0.92, 1);
    const CGRect frame{0, 10.5, 100, 189.5};
    // Drawn whole, the grey is painted unclipped (as a background is,
    // before its view's mask) and the cards lie in a mask of its own.
    if (painted) root->addSubview(std::make_shared<PaintedBox>(frame, grey));
    auto list = painted ? std::make_shared<UIView>(frame) : box(frame, grey);
    list->setClipsToBounds(true);
    root->addSubview(list);
    const auto card = [&](CGRect frame, CGFloat radius) {
      auto view = box(frame, UIColor::white());
      view->layer().setCornerRadius(radius);
      view->addSubview(box({4, 4, 6, 6}, UIColor::blue()));
      list->addSubview(view);
      return view;
    };
    card({5, 2, 90, 40}, 8);
    card({5.33, 45.25, 89.5, 36.8}, 6);
    card({5, 86, 90, 30}, 5)
        ->layer()
        .setMaskedCorners(CACornerMask::layerMinXMinYCorner() |
                          CACornerMask::layerMaxXMinYCorner());
    auto shadowed = card({5.2, 130.4, 90, 80}, 8);
    shadowed->layer().setShadowColor(UIColor::black());
    shadowed->layer().setShadowOpacity(0.5f);
    shadowed->layer().setShadowRadius(2);
    shadowed->layer().setShadowOffset({0, 1});
    card({40, 118, 50, 10}, 0)->setBackgroundColor(UIColor(1, 0, 0, 0.5));
    return ViewRenderer::image(*root, scale);
  };
  for (const CGFloat scale : {2.0, 3.0}) {
    const std::size_t before = ViewRenderer::backgroundPixelsLeftOut();
    const auto leftOut = draw(scale, false);
    const std::size_t pixels = ViewRenderer::backgroundPixelsLeftOut() - before;
    const auto whole = draw(scale, true);
    const int width = static_cast<int>(std::lround(100 * scale)), height = 2 * width;
    expectSamePixels(*leftOut, *whole, width, height, scale);
    // The screen's white beneath the list, and most of the list's grey.
    EXPECT_GT(pixels, static_cast<std::size_t>(width * height * 5 / 4)) << "scale " << scale;
  }
}

TEST(RenderTest, ACardsShadowLeftOutBeneathTheOpaqueViewsAfterItKeepsThePixels) {
  // A white screen; an opaque grey box painted before a shadowed card,
  // beneath its shadow's top; the card; then, over its shadow's bottom
  // and side, an opaque box, a rounded opaque box between pixels and a
  // translucent one. Drawn whole, the screen and the boxes paint their
  // colour as their own drawing, so the shadow is painted all over.
  const auto draw = [](CGFloat scale, bool painted) {
    const auto opaque = [painted](CGRect frame, const UIColor& color) -> std::shared_ptr<UIView> {
      if (painted) return std::make_shared<PaintedBox>(frame, color);
      return box(frame, color);
    };
    auto root = opaque({0, 0, 100, 120}, UIColor::white());
    root->addSubview(opaque({10, 0, 80, 24}, UIColor(0.9, 0.9, 0.92, 1)));
    auto card = box({10, 25, 80, 40}, UIColor::white());
    card->layer().setCornerRadius(6);
    card->layer().setShadowColor(UIColor::black());
    card->layer().setShadowOpacity(0.5f);
    card->layer().setShadowRadius(3);
    card->layer().setShadowOffset({0, 2});
    root->addSubview(card);
    const auto after = [&](CGRect frame, const UIColor& color, CGFloat radius) {
      const auto view = opaque(frame, color);
      view->layer().setCornerRadius(radius);
      root->addSubview(view);
    };
    after({10, 68, 80, 40}, UIColor::white(), 0);
    after({80.25, 30.5, 20, 50}, UIColor(0.2, 0.6, 0.9, 1), 4);
    after({0, 40, 12, 30}, UIColor(1, 0, 0, 0.5), 0);
    return ViewRenderer::image(*root, scale);
  };
  for (const CGFloat scale : {2.0, 3.0}) {
    const auto leftOut = draw(scale, false), whole = draw(scale, true);
    const int width = static_cast<int>(std::lround(100 * scale));
    const int height = static_cast<int>(std::lround(120 * scale));
    expectSamePixels(*leftOut, *whole, width, height, scale);
  }
}

TEST(RenderTest, AViewThatLetsWhatIsBeneathShowCoversNothing) {
  // A white view over the whole of a red canvas, at 2 pixels a point, drawn
  // so that red shows at `probe`: what is beneath it must be painted.
  struct Case {
    const char* name;
    std::function<void(UIView& root, std::shared_ptr<UIView>& white)> vary;
    std::pair<int, int> probe;
  };
  const std::vector<Case> cases{
      {"edge between pixels",
       [](UIView&, auto& white) {
         white->setFrame({0.25, 0, 100, 100});
       },
       {0, 50}},
      {"faded", [](UIView&, auto& white) { white->setAlpha(0.5); }, {100, 100}},
      {"rounded", [](UIView&, auto& white) { white->layer().setCornerRadius(10); }, {0, 0}},
      {"turned",
       [](UIView&, auto& white) {
         white->setTransform(CGAffineTransform::makeRotation(std::numbers::pi / 8));
       },
       {0, 0}},
      {"within a narrower mask",
       [](UIView& root, auto& white) {
         auto mask = std::make_shared<UIView>(CGRect{0, 0, 50, 100});
         mask->setClipsToBounds(true);
         white->removeFromSuperview();
         mask->addSubview(white);
         root.addSubview(mask);
       },
       {150, 100}},
  };
  for (const Case& c : cases) {
    auto root = canvas();
    root->setBackgroundColor(UIColor::red());
    auto white = box({0, 0, 100, 100}, UIColor::white());
    root->addSubview(white);
    c.vary(*root, white);
    const std::size_t before = ViewRenderer::viewsCovered();
    const UIImage::RGBA pixel = ViewRenderer::image(*root, 2)->pixel(c.probe.first, c.probe.second);
    EXPECT_EQ(ViewRenderer::viewsCovered(), before) << c.name;
    EXPECT_EQ(pixel.a, 255) << c.name;
    EXPECT_EQ(pixel.r, 255) << c.name;
    EXPECT_LT(pixel.g, 200) << c.name;
  }
}

TEST(RenderTest, OpaqueViewsThatTogetherHoldTheClipCoverIt) {
  // A screen with no background of its own: a bar above, its content and
  // a bar below, each opaque, side by side at 2 pixels a point; and the
  // same with one of them varied so that a strip of what lies beneath
  // shows (or may show).
  struct Case {
    const char* name;
    std::function<void(std::vector<std::shared_ptr<UIView>>& parts)> vary;
    bool covers;
  };
  const std::vector<Case> cases{
      {"as they are", [](auto&) {}, true},
      {"a gap between two",
       [](auto& parts) {
         parts[1]->setFrame({0, 20.5, 100, 60});
       },
       false},
      {"an edge between pixels",
       [](auto& parts) {
         parts[2]->setFrame({0, 80.25, 100, 19.75});
       },
       false},
      {"narrower than the screen",
       [](auto& parts) {
         parts[1]->setFrame({0, 20, 99, 60});
       },
       false},
      {"faded", [](auto& parts) { parts[0]->setAlpha(0.99); }, false},
      {"translucent", [](auto& parts) { parts[2]->setBackgroundColor(UIColor(1, 1, 1, 0.5)); },
       false},
      {"hidden", [](auto& parts) { parts[1]->setHidden(true); }, false},
      {"the content rounded", [](auto& parts) { parts[1]->layer().setCornerRadius(4); }, false},
      {"others over the gap",
       [](auto& parts) {
         parts[1]->setFrame({0, 20.5, 100, 60});
         parts[0]->superview()->addSubview(box({20, 10, 70, 20}, UIColor::green()));
         parts[0]->superview()->addSubview(box({0, 10, 30, 40}, UIColor::green()));
         parts[0]->superview()->addSubview(box({70, 10, 30, 40}, UIColor::green()));
       },
       true},
  };
  for (const Case& c : cases) {
    auto root = std::make_shared<UIView>(CGRect{0, 0, 100, 100});
    std::vector<std::shared_ptr<UIView>> parts{box({0, 0, 100, 20}, UIColor::blue()),
                                               box({0, 20, 100, 60}, UIColor::white()),
                                               box({0, 80, 100, 20}, UIColor::blue())};
    for (const auto& part : parts) root->addSubview(part);
    c.vary(parts);
    UIGraphicsImageRendererFormat format;
    format.scale = 2;
    bool covers = !c.covers;
    UIGraphicsImageRenderer({100, 100}, format)
        .image([&](UIGraphicsImageRendererContext& renderer) {
          covers = ViewRenderer::coversClip(*root, renderer.cgContext());
        });
    EXPECT_EQ(covers, c.covers) << c.name;
  }
}

TEST(RenderTest, TemplateImagesTakeTheTint) {
  UIImage::registerSymbol("render.square", {10, 10}, [](CGContext& c, CGSize s) {
    c.fill({{0, 0}, s});
  });
  auto root = canvas({20, 10});
  auto tinted = std::make_shared<UIImageView>(UIImage::systemNamed("render.square"));
  tinted->setTintColor(UIColor::red());
  auto original = std::make_shared<UIImageView>(
      UIImage::systemNamed("render.square")
          ->withRenderingMode(UIImage::RenderingMode::alwaysOriginal));
  original->setFrame({10, 0, 10, 10});
  root->addSubview(tinted);
  root->addSubview(original);
  const auto image = ViewRenderer::image(*root, 1);
  EXPECT_EQ(image->pixel(5, 5), kRenderRed);
  EXPECT_EQ(image->pixel(15, 5), (UIImage::RGBA{0, 0, 0, 255}));
}

TEST(RenderTest, ButtonShowsTheBackgroundOfItsState) {
  auto button = std::make_shared<UIButton>(CGRect{0, 0, 30, 30});
  button->setBackgroundImage(colourImage(UIColor::blue()), UIControl::State::normal());
  button->setBackgroundImage(colourImage(UIColor::red()), UIControl::State::highlighted());
  EXPECT_EQ(ViewRenderer::image(*button, 1)->pixel(15, 15), kRenderBlue);
  EXPECT_EQ(ViewRenderer::image(*button, 1)->pixel(0, 0), kRenderBlue);  // stretched to the edges
  button->setHighlighted(true);
  EXPECT_EQ(ViewRenderer::image(*button, 1)->pixel(15, 15), kRenderRed);

  // Over an opaque colour's image it paints its bounds opaquely; over a
  // translucent one's, or none, it does not.
  EXPECT_TRUE(button->drawsBoundsOpaquely());
  button->setBackgroundImage(colourImage(UIColor(1, 0, 0, 0.5)), UIControl::State::highlighted());
  EXPECT_FALSE(button->drawsBoundsOpaquely());
  button->setBackgroundImage(nullptr, UIControl::State::highlighted());
  button->setBackgroundImage(nullptr, UIControl::State::normal());
  EXPECT_FALSE(button->drawsBoundsOpaquely());
}

TEST(RenderTest, EffectViewTintsWhatIsBehindAndHoldsItsContent) {
  auto root = canvas({40, 20});
  root->setBackgroundColor(UIColor::black());
  auto effect =
      std::make_shared<UIVisualEffectView>(UIBlurEffect(UIBlurEffect::Style::systemMaterial));
  root->addSubview(effect);
  effect->setFrame({0, 0, 40, 20});
  EXPECT_EQ(effect->contentView()->frame(), CGRect(0, 0, 40, 20));
  effect->contentView()->addSubview(box({20, 0, 20, 20}, UIColor::red()));
  const auto image = ViewRenderer::image(*root, 1);
  EXPECT_GT(image->pixel(5, 5).r, 150);  // lighter than the black behind
  EXPECT_EQ(image->pixel(30, 5), kRenderRed);
}

TEST(RenderTest, AClipToDeviceRegionTakesPixelsWhateverTheUserSpace) {
  // At 2 pixels a point: a clip of two pixel rectangles, then fills in
  // points, which the clip leaves in points.
  UIGraphicsImageRendererFormat format;
  format.scale = 2;
  const auto image =
      UIGraphicsImageRenderer({10, 10}, format).image([](UIGraphicsImageRendererContext& renderer) {
        CGContext& context = renderer.cgContext();
        ViewRenderer::clipToDeviceRegion(context, {{2, 2, 4, 4}, {12, 0, 2, 2}});
        context.setFillColor(UIColor::red());
        context.fill({0, 0, 10, 10});
        context.setFillColor(UIColor::blue());
        context.fill({1, 1, 1, 1});
      });
  ASSERT_EQ(image->bitmap()->width, 20);
  EXPECT_EQ(image->pixel(2, 2), kRenderBlue);
  EXPECT_EQ(image->pixel(3, 3), kRenderBlue);
  EXPECT_EQ(image->pixel(5, 5), kRenderRed);
  EXPECT_EQ(image->pixel(13, 1), kRenderRed);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {6, 6}, {10, 10}, {14, 1}}) {
    EXPECT_NE(image->pixel(x, y), kRenderRed) << x << "," << y;
    EXPECT_NE(image->pixel(x, y), kRenderBlue) << x << "," << y;
  }
}

TEST(RenderTest, ScaleMultipliesThePixels) {
  auto root = canvas({10, 5});
  const auto image = ViewRenderer::image(*root, 3);
  EXPECT_EQ(image->size(), (CGSize{10, 5}));
  EXPECT_EQ(image->bitmap()->width, 30);
  EXPECT_EQ(image->bitmap()->height, 15);
}

}  // namespace
