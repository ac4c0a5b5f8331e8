/*
 * Hosts toasts at the top of a window and checks their drawing, their measurements and their
 * response to taps. A typed toast is compared as an image with content built from an explicit
 * symbol and colour, which ties each type to its look. Sizes are read from the frame of the
 * rounded rectangle, which is the card without the margin around it.
 */
#include <gtest/gtest.h>

#include <string>

#include "OverlayTesting.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Controls/SwiftUI/Line.h"
#include "VellomarMobile/Controls/SwiftUI/ToastView.h"

namespace {

// The card at the top of a window, as the root view controller shows it.
AnyView atTop(const AnyView& toast) {
  // The spacer takes the height left over, so the toast keeps its own height, and zero spacing
  // adds no gap below it.
  return VStack({.spacing = 0}, {toast, Spacer()});
}

CGRect cardFrame(HostedScreen& screen) {
  return DeclarativeTesting::findNode(*screen.host, "RoundedRectangle")->globalFrame();
}

TEST(ToastView, EachTypeDrawsItsSymbolInItsTint) {
  struct Case {
    ToastType type;
    std::string icon;
    Color color;
  };
  const Case cases[] = {
      {ToastType::info, "questionmark.circle.fill", DeclarativeColors::alertInfo()},
      {ToastType::warn, "exclamationmark.circle.fill", DeclarativeColors::alertWarning()},
      {ToastType::done, "checkmark.circle.fill", DeclarativeColors::alertSuccess()},
      {ToastType::fail, "xmark.circle.fill", DeclarativeColors::alertError()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    HostedScreen toast{atTop(ToastView({c.type, "Task saved"}, [] {}))};
    HostedScreen expected{atTop(ToastView::Content(c.icon, c.color, "Task saved", [] {}))};
    // Equal images show that the type selects this symbol and colour, but not that the colour is
    // really drawn; the pixel check below covers that.
    EXPECT_EQ(ViewRenderer::pngData(*toast.window, 1), ViewRenderer::pngData(*expected.window, 1));

    // The symbol's disc, left of its centre (clear of the glyph cut into it).
    const CGRect symbol = DeclarativeTesting::findNode(*toast.host, "Image")->globalFrame();
    EXPECT_EQ(symbol.size, (CGSize{32, 32}));
    // The disc is 32 points wide, so 5 points from its left edge is 11 points left of the centre.
    EXPECT_TRUE(overlaytesting::samePixel(toast.pixel({symbol.minX() + 5, symbol.midY()}),
                                          overlaytesting::rgba(c.color)));
  }
}

TEST(ToastView, AnEmptyMessageKeepsTheSymbolAndRuleOnA64PointCard) {
  HostedScreen screen{atTop(ToastView({ToastType::info, ""}, [] {}))};
  const CGRect card = cardFrame(screen);
  EXPECT_DOUBLE_EQ(card.size.height, 64);
  const CGRect whole =
      DeclarativeTesting::findView<ToastView::Content>(*screen.host)->globalFrame();
  // With 16 points above and below the 64-point card, the whole toast is 96 points high.
  EXPECT_DOUBLE_EQ(card.minY() - whole.minY(), 16);
  EXPECT_DOUBLE_EQ(whole.maxY() - card.maxY(), 16);
  EXPECT_TRUE(DeclarativeTesting::findNode(*screen.host, "Image"));
  const CGRect rule = DeclarativeTesting::findView<LineV>(*screen.host)->globalFrame();
  EXPECT_EQ(rule.size, (CGSize{1, 32}));
}

TEST(ToastView, IsAtMost320PointsWideAndWrapsALongMessageWithoutCutting) {
  const std::string message =
      "The server could not be reached. Check your connection and try again later.";
  struct Case {
    CGFloat containerWidth;
    CGFloat cardWidth;
  };
  // In 390 points the card stops at 320 and is centred at 195, leaving 35 on each side. In 300
  // points it takes the full width.
  for (const Case c : {Case{390, 320}, Case{300, 300}}) {
    SCOPED_TRACE(c.containerWidth);
    HostedScreen screen{
        atTop(ToastView({ToastType::fail, message}, [] {})), {}, {c.containerWidth, 844}};
    const CGRect card = cardFrame(screen);
    EXPECT_DOUBLE_EQ(card.size.width, c.cardWidth);
    EXPECT_DOUBLE_EQ(card.midX(), c.containerWidth / 2);

    const auto text = overlaytesting::label(screen, message);
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->isTextTruncated());
    EXPECT_EQ(text->font(), Fonts::systemFont(16, 400));
    EXPECT_EQ(text->textColor(), DeclarativeColors::textPrimary().uiColor());
    // The card must exceed its empty-message height of 64 by more than one line, which shows that
    // it grows with the wrapped text.
    EXPECT_GT(card.size.height, 64 + text->font().lineHeight());
  }
}

TEST(ToastView, EachTapOnTheCardRunsTheActionOnce) {
  int taps = 0;
  HostedScreen screen{atTop(ToastView({ToastType::done, "Task saved"}, [&] { ++taps; }))};
  screen.tap(screen.text("Task saved"));
  EXPECT_EQ(taps, 1);
  const CGRect card = cardFrame(screen);
  // Taps 20 points inside the right edge instead of on the text, so the card's own area has to
  // respond.
  UITesting::tap(*screen.window, {card.maxX() - 20, card.midY()});
  screen.settle();
  EXPECT_EQ(taps, 2);
  // Running the action does not remove the toast by itself.
  EXPECT_TRUE(screen.text("Task saved"));
}

}  // namespace
