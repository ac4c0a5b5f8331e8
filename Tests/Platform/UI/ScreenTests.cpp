// A small screen end to end: a window with safe-area insets holding a scroll
// view with a stack of labels, a button and a pill, laid out by constraints
// and drawn to a PNG.
#include <gtest/gtest.h>

#include "Tests/Platform/UI/Printing.h"

#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UIWindow.h"

namespace {

const UIColor kBrand{26 / 255.0, 102 / 255.0, 230 / 255.0, 1};
const UIColor kPillColor{230 / 255.0, 77 / 255.0, 26 / 255.0, 1};

// A capsule: its corner radius follows its height.
class PillView : public UIView {
  UI_TYPE_NAME(PillView)

 public:
  void layoutSubviews() override {
    UIView::layoutSubviews();
    layer().setCornerRadius(bounds().size.height / 2);
  }
};

struct Screen {
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<UIScrollView> scrollView = std::make_shared<UIScrollView>();
  std::shared_ptr<UIStackView> stack = std::make_shared<UIStackView>();
  std::shared_ptr<UILabel> title = std::make_shared<UILabel>();
  std::shared_ptr<UILabel> body = std::make_shared<UILabel>();
  std::shared_ptr<UIButton> button = std::make_shared<UIButton>();
  std::shared_ptr<PillView> pill = std::make_shared<PillView>();

  Screen() {
    window->setSafeAreaInsets({47, 0, 34, 0});
    window->setBackgroundColor(UIColor::white());
    scrollView->setTranslatesAutoresizingMaskIntoConstraints(false);
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    window->addSubview(scrollView);
    scrollView->addSubview(stack);

    title->setText("Tasks");
    title->setFont(UIFont::systemFont(28, UIFont::Weight::bold()));
    body->setText(
        "Three interviews and two calls are planned for today, the first one at nine in the "
        "morning with the hiring manager.");
    body->setNumberOfLines(0);
    button->setTitle("Add task", UIControl::State::normal());
    button->setTitleColor(UIColor::white(), UIControl::State::normal());
    button->setBackgroundColor(kBrand);
    button->setContentEdgeInsets({12, 24, 12, 24});
    pill->setBackgroundColor(kPillColor);
    pill->heightAnchor().constraintEqualToConstant(24)->setActive(true);

    stack->setAxis(UIStackView::Axis::vertical);
    stack->setSpacing(12);
    for (const std::shared_ptr<UIView>& view :
         std::vector<std::shared_ptr<UIView>>{title, body, button, pill}) {
      stack->addArrangedSubview(view);
    }

    const auto& safeArea = window->safeAreaLayoutGuide();
    NSLayoutConstraint::activate({
        scrollView->topAnchor().constraintEqualTo(safeArea->topAnchor()),
        scrollView->bottomAnchor().constraintEqualTo(safeArea->bottomAnchor()),
        scrollView->leadingAnchor().constraintEqualTo(window->leadingAnchor()),
        scrollView->trailingAnchor().constraintEqualTo(window->trailingAnchor()),
        stack->topAnchor().constraintEqualTo(scrollView->topAnchor(), 16),
        stack->leadingAnchor().constraintEqualTo(scrollView->leadingAnchor(), 16),
        stack->trailingAnchor().constraintEqualTo(scrollView->trailingAnchor(), -16),
        stack->bottomAnchor().constraintEqualTo(scrollView->bottomAnchor(), -16),
        stack->widthAnchor().constraintEqualTo(scrollView->frameLayoutGuide()->widthAnchor(), 1,
                                               -32),
    });
    window->layoutIfNeeded();
  }
};

bool hasDarkPixel(const UIImage& image, const CGRect& rect) {
  for (int y = static_cast<int>(rect.minY()); y < static_cast<int>(rect.maxY()); ++y) {
    for (int x = static_cast<int>(rect.minX()); x < static_cast<int>(rect.maxX()); ++x) {
      const UIImage::RGBA p = image.pixel(x, y);
      if (p.a > 200 && p.r < 100 && p.g < 100 && p.b < 100) return true;
    }
  }
  return false;
}

TEST(ScreenTest, LaysOutStackInScrollViewInsideSafeArea) {
  Screen s;
  EXPECT_EQ(s.scrollView->frame(), CGRect(0, 47, 390, 763));
  EXPECT_EQ(s.stack->frame().origin, (CGPoint{16, 16}));
  EXPECT_EQ(s.stack->frame().size.width, 358);

  const CGRect title = s.title->frame(), body = s.body->frame(), button = s.button->frame();
  EXPECT_EQ(title, CGRect({0, 0}, {358, s.title->intrinsicContentSize().height}));
  EXPECT_EQ(body.minY(), title.maxY() + 12);
  // The body wraps to the stack's width, so it is taller than one line.
  EXPECT_EQ(body.size.width, 358);
  EXPECT_GT(body.size.height, 2 * s.body->font().lineHeight());
  EXPECT_EQ(button.minY(), body.maxY() + 12);
  EXPECT_EQ(button.size.height, s.button->titleLabel()->intrinsicContentSize().height + 24);
  EXPECT_EQ(s.pill->frame(), CGRect(0, button.maxY() + 12, 358, 24));
  EXPECT_EQ(s.pill->layer().cornerRadius(), 12);

  // The content is the stack with its margins; it fits, so the offset rests at zero.
  EXPECT_EQ(s.scrollView->contentSize(), (CGSize{390, s.stack->frame().maxY() + 16}));
  EXPECT_EQ(s.scrollView->contentOffset(), (CGPoint{0, 0}));
}

TEST(ScreenTest, RendersToPNGWithBackgroundTextAndRoundedCorners) {
  Screen s;
  const auto image = ViewRenderer::image(*s.window, 1);
  ASSERT_EQ(image->size(), (CGSize{390, 844}));

  // Background: the window's white, below the content and in the status-bar band.
  EXPECT_EQ(image->pixel(200, 800), (UIImage::RGBA{255, 255, 255, 255}));
  EXPECT_EQ(image->pixel(200, 10), (UIImage::RGBA{255, 255, 255, 255}));

  // Text: dark glyph pixels inside the title's frame, none above the stack.
  const CGRect title = s.title->convertTo(s.title->bounds(), s.window.get());
  EXPECT_TRUE(hasDarkPixel(*image, title));
  EXPECT_FALSE(hasDarkPixel(*image, {0, 0, 390, 47}));

  // The button's fill next to its title, the pill's fill in its middle.
  const CGRect button = s.button->convertTo(s.button->bounds(), s.window.get());
  EXPECT_EQ(image->pixel(static_cast<int>(button.minX()) + 4, static_cast<int>(button.midY())),
            (UIImage::RGBA{26, 102, 230, 255}));
  const CGRect pill = s.pill->convertTo(s.pill->bounds(), s.window.get());
  EXPECT_EQ(image->pixel(static_cast<int>(pill.midX()), static_cast<int>(pill.midY())),
            (UIImage::RGBA{230, 77, 26, 255}));
  // On the window the pill's rounded corner shows the white behind it...
  EXPECT_EQ(image->pixel(static_cast<int>(pill.minX()), static_cast<int>(pill.minY())),
            (UIImage::RGBA{255, 255, 255, 255}));
  // ...and drawn alone it is transparent there.
  const auto pillImage = ViewRenderer::image(*s.pill, 1);
  EXPECT_EQ(pillImage->pixel(0, 0).a, 0);
  EXPECT_EQ(pillImage->pixel(179, 12), (UIImage::RGBA{230, 77, 26, 255}));

  const auto png = ViewRenderer::pngData(*s.window, 2);
  ASSERT_TRUE(png.has_value());
  const auto decoded = UIImage::fromData(*png, 2);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->size(), (CGSize{390, 844}));
}

}  // namespace
