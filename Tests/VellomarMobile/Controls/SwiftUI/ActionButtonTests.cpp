#include <gtest/gtest.h>

#include <string>

#include "OverlayTesting.h"
#include "Platform/UI/UIActivityIndicatorView.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/SwiftUI/ActionButton.h"

namespace {

using overlaytesting::label;
using overlaytesting::rgba;
using overlaytesting::samePixel;

// A screen whose button follows the model's busy flag, as a sign-in screen's.
class BusyModel : public ObservableObject {
 public:
  Published<bool> isBusy{this, true};
};

class BusyScreen : public View {
 public:
  BusyScreen(std::shared_ptr<BusyModel> model, std::function<void()> action)
      : model_(this, std::move(model)), action_(std::move(action)) {}
  AnyView body() const override {
    return AnyView(ActionButton("Save changes", {.isBusy = model_->isBusy.get()}, action_))
        .padding(20);
  }

 private:
  ObservedObject<BusyModel> model_;
  std::function<void()> action_;
};

TEST(ActionButton, ByDefaultIsFilledUsesTheTitleFontFillsTheWidthAndRunsItsAction) {
  int taps = 0;
  HostedScreen screen{AnyView(ActionButton("Continue", [&] { ++taps; })).padding(20)};
  const auto button = DeclarativeTesting::findNode(*screen.host, "Button");
  ASSERT_TRUE(button);
  EXPECT_DOUBLE_EQ(button->globalFrame().size.width, 350);
  EXPECT_DOUBLE_EQ(button->globalFrame().size.height, 46);

  // The title is shown as given, never looked up as a key.
  const auto title = label(screen, "Continue");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->font(), Fonts::textTitle());
  EXPECT_EQ(overlaytesting::colorAt(*title, 0), DeclarativeColors::actionButtonText().uiColor());
  const CGRect frame = button->globalFrame();
  EXPECT_TRUE(samePixel(screen.pixel({frame.minX() + 10, frame.midY()}),
                        rgba(DeclarativeColors::actionButtonBackground())));

  EXPECT_TRUE(screen.tap(button));
  EXPECT_TRUE(screen.tap(button));
  EXPECT_EQ(taps, 2);
}

TEST(ActionButton, BusyShowsASpinnerKeepsItsSizeAndIgnoresTapsUntilIdleAgain) {
  int taps = 0;
  auto model = std::make_shared<BusyModel>();
  HostedScreen screen{BusyScreen(model, [&] { ++taps; })};
  const auto button = DeclarativeTesting::findNode(*screen.host, "Button");
  const CGRect busyFrame = button->globalFrame();

  auto spinner = UITesting::findView<UIActivityIndicatorView>(screen.window);
  ASSERT_TRUE(spinner);
  EXPECT_TRUE(spinner->isAnimating());
  EXPECT_EQ(spinner->color(), DeclarativeColors::actionButtonText().uiColor());
  const CGRect spinnerFrame = spinner->convertTo(spinner->bounds(), screen.window.get());
  EXPECT_NEAR(spinnerFrame.midX(), busyFrame.midX(), 0.5);
  EXPECT_NEAR(spinnerFrame.midY(), busyFrame.midY(), 0.5);

  // The title keeps its place but does not show.
  const CGRect title = DeclarativeTesting::findText(*screen.host, "Save changes")->globalFrame();
  for (CGFloat x = title.minX(); x < spinnerFrame.minX(); x += 2) {
    ASSERT_TRUE(samePixel(screen.pixel({x, title.midY()}),
                          rgba(DeclarativeColors::actionButtonBackground())))
        << "at x " << x;
  }

  screen.tap(button);
  EXPECT_EQ(taps, 0);

  model->isBusy = false;
  screen.settle();
  EXPECT_FALSE(UITesting::findView<UIActivityIndicatorView>(screen.window));
  EXPECT_EQ(DeclarativeTesting::findNode(*screen.host, "Button")->globalFrame(), busyFrame);
  screen.tap(DeclarativeTesting::findNode(*screen.host, "Button"));
  EXPECT_EQ(taps, 1);
}

TEST(ActionButton, UnpaddedIsAsWideAsItsTitleAndALongTitleWrapsIntoATallerButton) {
  HostedScreen screen{VStack(
      {AnyView(ActionButton("Narrow", {.isTitle = false, .isPadded = false}, [] {}))
           .accessibilityIdentifier("narrow"),
       AnyView(ActionButton("A title far too long to stand on one line of this button", [] {}))
           .frame(200, std::nullopt)
           .accessibilityIdentifier("long")})};

  const CGRect narrow = DeclarativeTesting::findIdentifier(*screen.host, "narrow")->globalFrame();
  const CGRect title = DeclarativeTesting::findText(*screen.host, "Narrow")->globalFrame();
  EXPECT_DOUBLE_EQ(narrow.size.width, title.size.width + 2 * Sizes::spacingL);
  EXPECT_DOUBLE_EQ(narrow.size.height, 46);
  EXPECT_EQ(label(screen, "Narrow")->font(), Fonts::textSubtitle());

  const CGRect tall = DeclarativeTesting::findIdentifier(*screen.host, "long")->globalFrame();
  EXPECT_GT(tall.size.height, 46);
  EXPECT_FALSE(
      label(screen, "A title far too long to stand on one line of this button")->isTextTruncated());
}

// A padded button's title is offered the button's whole width less its side
// padding: a title that fits there stays on one line, centred, however
// little room is left beside it.
TEST(ActionButton, APaddedTitleIsOfferedTheButtonsWidthLessItsSidePadding) {
  struct Case {
    const char* title;
    bool isTitle;
    CGFloat spare;  // the button's width beyond the title's and its padding
  };
  const Case cases[] = {
      {"Keep Editing", false, 0}, {"Keep Editing", false, 5}, {"Discard", true, 0},
      {"Discard", true, 31},      {"Sign In", true, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.title) + ", " + std::to_string(c.spare) + " spare");
    const Font font = c.isTitle ? DeclarativeFonts::textTitle() : DeclarativeFonts::textSubtitle();
    HostedScreen alone{AnyView(Text::verbatim(c.title)).font(font)};
    const CGSize natural = alone.frameOfText(c.title).size;
    const CGFloat width = natural.width + 2 * Sizes::spacingL + c.spare;

    HostedScreen screen{
        AnyView(ActionButton(c.title, {.isTitle = c.isTitle}, [] {})).frame(width, std::nullopt)};
    const CGRect button = DeclarativeTesting::findNode(*screen.host, "Button")->globalFrame();
    const CGRect title = screen.frameOfText(c.title);
    EXPECT_DOUBLE_EQ(button.size.width, width);
    EXPECT_EQ(title.size, natural);
    EXPECT_DOUBLE_EQ(title.midX(), button.midX());
    EXPECT_DOUBLE_EQ(button.size.height, 46);
  }
}

// The style's fill and border, by look and pressed state: a 100 x 46 label
// centred in the window sits on whole points, so the border is the outermost
// column of pixels.
TEST(ActionButtonStyle, PaintsTheFillAndBorderOfItsLookAndState) {
  struct Case {
    bool isOutline;
    bool isPressed;
    Color fill;
    Color border;
  };
  const Case cases[] = {
      {false, false, DeclarativeColors::actionButtonBackground(),
       DeclarativeColors::actionButtonStroke()},
      {false, true, DeclarativeColors::actionButtonPressedBackground(),
       DeclarativeColors::actionButtonPressedStroke()},
      {true, false, DeclarativeColors::actionButtonOutlineBackground(),
       DeclarativeColors::actionButtonOutlineStroke()},
      {true, true, DeclarativeColors::actionButtonOutlinePressedBackground(),
       DeclarativeColors::actionButtonOutlinePressedStroke()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.isOutline ? "outline" : "filled") +
                 (c.isPressed ? ", pressed" : ", released"));
    const ActionButtonStyle style(c.isOutline);
    HostedScreen screen{style.makeBody({Color::clear().frame(100, 46), c.isPressed})};
    const CGRect frame = DeclarativeTesting::findNode(*screen.host, "frame")->globalFrame();
    ASSERT_DOUBLE_EQ(frame.minX(), 145);
    EXPECT_TRUE(samePixel(screen.pixel({frame.minX() + 10, frame.midY()}), rgba(c.fill)));
    EXPECT_TRUE(samePixel(screen.pixel({frame.minX(), frame.midY()}), rgba(c.border)));
    EXPECT_TRUE(samePixel(screen.pixel({frame.maxX() - 1, frame.midY()}), rgba(c.border)));
  }
}

}  // namespace
