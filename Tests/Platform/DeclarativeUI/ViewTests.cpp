// The built-in views: text, images, shapes, toggles, labels and disclosure
// groups, as laid out and drawn.

#include <gtest/gtest.h>

#include "HostedScreen.h"
#include "Platform/DeclarativeUI/Graph/RenderViews.h"
#include "Platform/UI/AssetCatalog.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIGraphicsImageRenderer.h"
#include "Platform/UI/UILabel.h"
#include "Tests/Platform/UI/FilledOutline.h"

namespace {

using DeclarativeTesting::Node;

TEST(Views, TextConcatenatesStyledRunsAndAppliesTheEnvironment) {
  HostedScreen screen(VStack({(Text("Due ").bold() + Text("today").foregroundColor(Color::red()))
                                  .textCase(TextCase::uppercase),
                              Text("plain")})
                          .foregroundColor(Color::blue()));
  ASSERT_TRUE(screen.text("DUE TODAY"));
  const auto labels = UITesting::findViews<UILabel>(screen.window);
  ASSERT_EQ(labels.size(), 2u);
  const NSAttributedString& text = *labels[0]->attributedText();
  const auto* dueFont =
      NSAttributedString::get<UIFont>(text.attributes(0), NSAttributedString::Key::font);
  const auto* dueColor = NSAttributedString::get<UIColor>(text.attributes(0),
                                                          NSAttributedString::Key::foregroundColor);
  const auto* todayColor = NSAttributedString::get<UIColor>(
      text.attributes(5), NSAttributedString::Key::foregroundColor);
  ASSERT_TRUE(dueFont && dueColor && todayColor);
  EXPECT_TRUE(dueFont->isBold());
  EXPECT_EQ(*dueColor, UIColor::systemBlue());
  EXPECT_EQ(*todayColor, UIColor::systemRed());
  EXPECT_EQ(labels[1]->textColor(), UIColor::systemBlue());
}

TEST(Views, ImagesTakeTheirSizeOrScaleToFillAndClip) {
  // A 20 × 10 red image.
  UIGraphicsImageRendererFormat format;
  format.scale = 1;
  auto wide = UIGraphicsImageRenderer(CGSize{20, 10}, format).image([](auto& context) {
    context.cgContext().setFillColor(UIColor::red());
    context.fill(context.bounds());
  });
  AssetCatalog::shared().setImage("wide", wide);
  HostedScreen screen(VStack({Image("wide").accessibilityIdentifier("natural"),
                              Image("wide")
                                  .resizable()
                                  .aspectRatio(std::nullopt, ContentMode::fill)
                                  .frame(40, 40)
                                  .clipShape(Circle())
                                  .accessibilityIdentifier("avatar"),
                              Image("missing").accessibilityIdentifier("missing")}));
  auto frameOf = [&](std::string_view id) {
    return DeclarativeTesting::findIdentifier(*screen.host, id)->globalFrame();
  };
  EXPECT_EQ(frameOf("natural").size, (CGSize{20, 10}));
  const CGRect avatar = frameOf("avatar");
  EXPECT_EQ(avatar.size, (CGSize{40, 40}));
  EXPECT_EQ(frameOf("missing").size, (CGSize{0, 0}));
  // Filled and cut to a disc: red in the middle, nothing in the corners.
  EXPECT_EQ(screen.pixel({avatar.midX(), avatar.midY()}), (UIImage::RGBA{255, 0, 0, 255}));
  EXPECT_EQ(screen.pixel({avatar.minX() + 2, avatar.minY() + 2}).r, 0);
}

TEST(Views, ShapesFillAndStrokeInsideTheirFrame) {
  HostedScreen screen(ZStack({Color::white(), RoundedRectangle(4)
                                                  .strokeBorder(Color::blue(), 2)
                                                  .frame(24, 24)
                                                  .accessibilityIdentifier("box")}));
  const CGRect box = DeclarativeTesting::findIdentifier(*screen.host, "box")->globalFrame();
  EXPECT_EQ(screen.pixel({box.midX(), box.minY() + 1}), (UIImage::RGBA{0, 122, 255, 255}));
  EXPECT_EQ(screen.pixel({box.midX(), box.midY()}), (UIImage::RGBA{255, 255, 255, 255}));
  EXPECT_EQ(screen.pixel({box.midX(), box.maxY() + 1}), (UIImage::RGBA{255, 255, 255, 255}));
}

// A filled rounded rectangle whose sides lie on whole device pixels is
// filled in parts (its corners' rows, then the rows between at once); every
// filled shape has the pixels of its outline filled whole: rounded
// rectangles at whole and fractional tops, one whose radius is more than
// half its width, a capsule and a circle in a rectangle taller than wide.
TEST(Views, FilledShapesLookAsTheirOutlinesFilledWhole) {
  struct Case {
    std::shared_ptr<const Shape> shape;
    CGRect frame;
    CGFloat scale;
  };
  const UIColor color(0.2, 0.4, 0.9, 0.8);
  for (const Case& c : std::vector<Case>{
           {RoundedRectangle(8).shape(), {10, 10, 60, 50}, 2},
           {RoundedRectangle(6).shape(), {5, 7.3, 40, 70}, 3},
           {RoundedRectangle(15).shape(), {20, 5, 20, 80}, 2},
           {Capsule().shape(), {10, 20, 24, 70}, 2},
           {Circle().shape(), {30, 4, 30, 90}, 2},
       }) {
    SCOPED_TRACE(testing::Message() << c.frame.origin.y << ", " << c.frame.size.width);
    auto root = std::make_shared<UIView>(CGRect{0, 0, 100, 100});
    root->setBackgroundColor(UIColor::white());
    auto shapeView = std::make_shared<declarative::HostedShapeView>();
    shapeView->setFrame(c.frame);
    shapeView->shape = c.shape;
    shapeView->color = color;
    shapeView->shapeRect = {{0, 0}, c.frame.size};
    root->addSubview(shapeView);
    const auto drawn = ViewRenderer::image(*root, c.scale);
    const auto filled = outlineFilledOnWhite({100, 100}, c.scale, color, c.shape->path(c.frame));
    EXPECT_EQ(drawn->bitmap()->pixels, filled->bitmap()->pixels);
  }
}

// The same rectangle as a shape of its own, which the views only draw.
class DrawnRectangle : public Shape {
 public:
  UIBezierPath path(const CGRect& rect) const override { return UIBezierPath::rect(rect); }
};

// A filled rectangle that fills its frame is its view's background: the
// pixels are those of the rectangle drawn, and an opaque one that covers
// the screen leaves what lies beneath it unpainted.
TEST(Views, RectanglesFillingTheirFrameLookAsDrawnAndCoverWhatIsBeneath) {
  struct Case {
    UIColor color;
    CGRect frame;
    CGFloat scale;
    bool covers;
  };
  // Over the window's own opaque background.
  const auto screenOf = [](AnyView fill, const CGRect& frame) {
    auto screen =
        std::make_unique<HostedScreen>(AnyView(ZStack({std::move(fill)
                                                           .frame(frame.width(), frame.height())
                                                           .offset(frame.origin.x, frame.origin.y),
                                                       Text("Over it")}))
                                           .frame(100, 100, Alignment::topLeading()),
                                       UIEdgeInsets{}, CGSize{100, 100});
    screen->window->setBackgroundColor(UIColor::white());
    return screen;
  };
  for (const Case& c : std::vector<Case>{
           {UIColor(0.2, 0.4, 0.9, 1), {0, 0, 100, 100}, 2, true},
           {UIColor(0.2, 0.4, 0.9, 0.6), {0, 0, 100, 100}, 2, false},
           {UIColor(0.9, 0.3, 0.1, 1), {10.3, 5.5, 40.4, 60.2}, 3, false},
       }) {
    SCOPED_TRACE(testing::Message() << c.frame.size.width << " at " << c.scale);
    const auto plain = screenOf(Rectangle().fill(Color(c.color)), c.frame);
    const auto drawn = screenOf(ShapeView(DrawnRectangle()).fill(Color(c.color)), c.frame);
    const std::size_t before = ViewRenderer::viewsCovered();
    const auto plainPixels = ViewRenderer::image(*plain->window, c.scale);
    EXPECT_EQ(ViewRenderer::viewsCovered() > before, c.covers);
    EXPECT_EQ(plainPixels->bitmap()->pixels,
              ViewRenderer::image(*drawn->window, c.scale)->bitmap()->pixels);
  }
}

// A check box: a filled square when on, an outline when off.
class CheckboxStyle : public ToggleStyle {
 public:
  AnyView makeBody(const Configuration& configuration) const override {
    const bool on = configuration.isOn.get();
    return HStack(
        {configuration.label, (on ? AnyView(RoundedRectangle(4).fill(Color::blue()))
                                  : AnyView(RoundedRectangle(4).strokeBorder(Color::gray())))
                                  .frame(24, 24)
                                  .onTapGesture([isOn = configuration.isOn] { isOn.toggle(); })
                                  .accessibilityIdentifier("box")});
  }
};

class Settings : public View {
 public:
  AnyView body() const override {
    return Toggle(Text("Completed"), completed_.binding())
        .toggleStyle(std::make_shared<CheckboxStyle>());
  }

 private:
  State<bool> completed_{this, false};
};

TEST(Views, CustomToggleStylesDrawAndFlipTheBinding) {
  HostedScreen screen{Settings()};
  const Node toggle = DeclarativeTesting::findNode(*screen.host, "Toggle");
  EXPECT_FALSE(DeclarativeTesting::isOn(toggle));
  screen.tap(DeclarativeTesting::findIdentifier(*screen.host, "box"));
  EXPECT_TRUE(DeclarativeTesting::isOn(toggle));
  const CGRect box = DeclarativeTesting::findIdentifier(*screen.host, "box")->globalFrame();
  EXPECT_EQ(screen.pixel({box.midX(), box.midY()}), (UIImage::RGBA{0, 122, 255, 255}));
}

TEST(Views, DisclosureGroupShowsItsContentWhenExpanded) {
  HostedScreen screen(DisclosureGroup(Text("Details"), Text("Hidden part")));
  EXPECT_FALSE(screen.text("Hidden part"));
  screen.tap(screen.text("Details"));
  EXPECT_TRUE(screen.text("Hidden part"));
  screen.tap(screen.text("Details"));
  EXPECT_FALSE(screen.text("Hidden part"));
}

TEST(Views, LabelPutsTheIconBeforeTheTitleUnlessStyledOtherwise) {
  HostedScreen screen(VStack({Label(Text("Call"), Image::systemName("phone.fill")),
                              Label(Text("Mail"), Image::systemName("envelope.fill"))
                                  .labelStyle(LabelStyle::titleOnly())}));
  const auto icons = DeclarativeTesting::findNodes(*screen.host, "Image");
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_LT(icons[0]->globalFrame().maxX(), screen.frameOfText("Call").minX());
  EXPECT_TRUE(screen.text("Mail"));
}

TEST(Views, ZIndexOrdersDrawingAndShadowsFallOutsideTheView) {
  HostedScreen screen(ZStack(
      {Color::white(), ZStack({Color::red().frame(40, 40).zIndex(1), Color::blue().frame(40, 40)}),
       Color::white().frame(40, 40).shadow(Color::black().opacity(0.5), 0, 0, 10).offset(0, 100)}));
  EXPECT_EQ(screen.pixel({195, 422}), (UIImage::RGBA{255, 59, 48, 255}));
  // The shadow lies 10 points below the white square, which hides its own.
  const CGFloat bottom = 422 + 20 + 100;
  EXPECT_EQ(screen.pixel({195, bottom - 5}), (UIImage::RGBA{255, 255, 255, 255}));
  EXPECT_LT(screen.pixel({195, bottom + 5}).r, 200);
  EXPECT_EQ(screen.pixel({195, bottom + 15}), (UIImage::RGBA{255, 255, 255, 255}));
}

TEST(Views, RedactedTextDrawsPlaceholderBarsInsteadOfGlyphs) {
  HostedScreen screen(
      ZStack({Color::white(), Text("Loading name").redacted(RedactionReasons::placeholder())}));
  const CGRect text = screen.frameOfText("Loading name");
  // The bar covers the middle of the line in a faded text colour.
  const UIImage::RGBA middle = screen.pixel({text.minX() + 3, text.midY()});
  EXPECT_LT(middle.r, 255);
  EXPECT_EQ(middle.r, middle.g);
  EXPECT_GT(middle.r, 180);
}

}  // namespace
