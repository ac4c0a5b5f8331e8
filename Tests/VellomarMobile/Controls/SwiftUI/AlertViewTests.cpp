#include <gtest/gtest.h>

#include <string>

#include "OverlayTesting.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Controls/SwiftUI/ActionButton.h"
#include "VellomarMobile/Controls/SwiftUI/AlertView.h"
#include "VellomarMobile/Controls/SwiftUI/Line.h"

namespace {

constexpr UIEdgeInsets alertSafeArea{47, 0, 34, 0};

// Counts the taps that reach the view's closures and the alert's own.
struct AlertTaps {
  int cancel = 0;
  int action = 0;
  int alertCancel = 0;
  int alertAction = 0;
};

AlertMessage deleteAlert(AlertTaps& taps, std::string cancelTitle) {
  return AlertMessage{.title = "Delete this task?",
                      .message = "The task will be removed for everyone assigned to it.",
                      .highlight = "everyone",
                      .cancelTitle = std::move(cancelTitle),
                      .cancel = [&taps] { ++taps.alertCancel; },
                      .actionTitle = "Delete",
                      .action = [&taps] { ++taps.alertAction; }};
}

AlertView card(AlertTaps& taps, std::string cancelTitle) {
  return AlertView(
      deleteAlert(taps, std::move(cancelTitle)), [&taps] { ++taps.cancel; },
      [&taps] { ++taps.action; });
}

CGRect buttonFrame(HostedScreen& screen, std::string_view title) {
  return DeclarativeTesting::ancestor(screen.text(title), "Button")->globalFrame();
}

TEST(AlertView, EachButtonCallsItsOwnClosureOnceAndNeverTheAlertsClosures) {
  AlertTaps taps;
  HostedScreen screen{card(taps, "Cancel"), alertSafeArea};

  // The outlined cancel button stands before the action button; they share
  // the card's inner width.
  const CGRect cancel = buttonFrame(screen, "Cancel");
  const CGRect action = buttonFrame(screen, "Delete");
  EXPECT_LT(cancel.maxX(), action.minX());
  EXPECT_DOUBLE_EQ(cancel.size.width + action.size.width + 8, 326 - 2 * 16);
  EXPECT_EQ(overlaytesting::label(screen, "Cancel")->font(), Fonts::textSubtitle());
  EXPECT_EQ(overlaytesting::label(screen, "Cancel")->textColor(),
            DeclarativeColors::actionButtonOutlineText().uiColor());
  EXPECT_EQ(overlaytesting::label(screen, "Delete")->font(), Fonts::textTitle());

  screen.tap(screen.text("Cancel"));
  EXPECT_EQ(taps.cancel, 1);
  EXPECT_EQ(taps.action, 0);
  screen.tap(screen.text("Delete"));
  EXPECT_EQ(taps.cancel, 1);
  EXPECT_EQ(taps.action, 1);
  EXPECT_EQ(taps.alertCancel + taps.alertAction, 0);
}

// Two titles that fit side by side stay whole on one line each, the longer
// one's button wider where half the card would not hold it.
TEST(AlertView, ButtonTitlesThatFitSideBySideStayOnOneLine) {
  AlertMessage alert{.title = "Discard changes?",
                     .message = "Your changes to this task have not been saved.",
                     .cancelTitle = "Keep Editing",
                     .actionTitle = "Discard",
                     .isDestructive = true};
  HostedScreen screen{AlertView(alert, [] {}), alertSafeArea};
  const CGRect cancel = buttonFrame(screen, "Keep Editing");
  const CGRect action = buttonFrame(screen, "Discard");
  EXPECT_DOUBLE_EQ(cancel.size.width + action.size.width + 8, 326 - 2 * 16);
  for (const auto& [title, font] : {std::pair{"Keep Editing", DeclarativeFonts::textSubtitle()},
                                    std::pair{"Discard", DeclarativeFonts::textTitle()}}) {
    SCOPED_TRACE(title);
    HostedScreen alone{AnyView(Text::verbatim(title)).font(font)};
    EXPECT_EQ(screen.frameOfText(title).size, alone.frameOfText(title).size);
  }
}

TEST(AlertView, ADestructiveActionIsFilledRedAndAnyOtherInTheBrandColour) {
  for (const bool destructive : {true, false}) {
    SCOPED_TRACE(destructive);
    AlertTaps taps;
    AlertMessage alert = deleteAlert(taps, "Cancel");
    alert.isDestructive = destructive;
    HostedScreen screen{AlertView(alert, [] {}), alertSafeArea};
    const CGRect action = buttonFrame(screen, "Delete");
    const Color fill = destructive ? DeclarativeColors::backgroundDestructivePrimary()
                                   : DeclarativeColors::actionButtonBackground();
    EXPECT_TRUE(overlaytesting::samePixel(screen.pixel({action.minX() + 6, action.midY()}),
                                          overlaytesting::rgba(fill)));
    EXPECT_EQ(overlaytesting::label(screen, "Delete")->textColor(),
              DeclarativeColors::actionButtonText().uiColor());
  }
}

TEST(AlertView, TheDimmedScreenAroundTheCardTakesTapsWithoutEffect) {
  AlertTaps taps;
  HostedScreen screen{card(taps, "Cancel"), alertSafeArea};
  // The dimming covers the unsafe bands too (the window itself is clear).
  const UIImage::RGBA dimmed = overlaytesting::rgba(DeclarativeColors::alertOverlay());
  EXPECT_TRUE(overlaytesting::samePixel(screen.pixel({10, 10}), dimmed));
  EXPECT_TRUE(overlaytesting::samePixel(screen.pixel({195, 840}), dimmed));

  for (const CGPoint point : {CGPoint{10, 10}, CGPoint{195, 200}, CGPoint{195, 800}}) {
    UITesting::tap(*screen.window, point);
    screen.settle();
  }
  EXPECT_EQ(taps.cancel + taps.action + taps.alertCancel + taps.alertAction, 0);
  EXPECT_TRUE(screen.text("Delete this task?"));
}

TEST(AlertView, WithoutACancelTitleTheActionButtonSpansTheCard) {
  AlertTaps taps;
  HostedScreen screen{card(taps, ""), alertSafeArea};
  EXPECT_FALSE(screen.text("Cancel"));
  EXPECT_EQ(DeclarativeTesting::findNodes(*screen.host, "ActionButton").size(), 1u);
  EXPECT_DOUBLE_EQ(buttonFrame(screen, "Delete").size.width, 326 - 2 * 16);
}

TEST(AlertView, CentresTheCardAndWrapsALongMessageEmphasisingItsPhrase) {
  AlertTaps taps;
  AlertMessage alert = deleteAlert(taps, "Keep");
  alert.message =
      "The task will be removed for everyone assigned to it, together with its reminders, "
      "its linked records and the notes written on it. This cannot be undone.";
  HostedScreen screen{AlertView(alert, [] {}), alertSafeArea};

  const auto message = overlaytesting::label(screen, alert.message);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->font(), Fonts::alertText());
  EXPECT_EQ(message->textColor(), DeclarativeColors::textPrimary().uiColor());
  EXPECT_EQ(message->textAlignment(), NSTextAlignment::center);
  EXPECT_FALSE(message->isTextTruncated());
  const std::int64_t phrase = 29;  // "everyone"
  EXPECT_EQ(overlaytesting::fontAt(*message, phrase), Fonts::alertHighlight());
  EXPECT_EQ(overlaytesting::fontAt(*message, 0), Fonts::alertText());

  // The card: 326 points wide, centred in the safe area, as tall as its
  // content (title, rule, message, buttons and their paddings).
  const auto cardNode = DeclarativeTesting::ancestor(screen.text("Delete this task?"), "frame");
  const CGRect cardFrame = cardNode->globalFrame();
  EXPECT_DOUBLE_EQ(cardFrame.size.width, 326);
  EXPECT_DOUBLE_EQ(cardFrame.midX(), 195);
  EXPECT_NEAR(cardFrame.midY(), 47 + (844 - 47 - 34) / 2.0, 0.5);
  const CGRect title = screen.frameOfText("Delete this task?");
  const CGRect rule = DeclarativeTesting::findView<Line>(*screen.host)->globalFrame();
  EXPECT_EQ(rule.size, (CGSize{24, 1}));
  EXPECT_DOUBLE_EQ(rule.midX(), 195);
  EXPECT_DOUBLE_EQ(title.minY() - cardFrame.minY(), 16);
  EXPECT_DOUBLE_EQ(rule.minY() - title.maxY(), 8);
  EXPECT_DOUBLE_EQ(screen.frameOfText(alert.message).minY() - rule.maxY(), 8);
  EXPECT_DOUBLE_EQ(cardFrame.maxY() - buttonFrame(screen, "Delete").maxY(), 16);
}

}  // namespace
