// The popup menu: where its sheet rests and hides, the dimmed area's tap,
// the title bar's drag and its one-third rule, and the measured height.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "Platform/DeclarativeUI/Testing/ViewInspection.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Tests/VellomarMobile/Screens/Core/Selector/SelectorTesting.h"
#include "VellomarMobile/Screens/Home/PopupMenuView.h"

namespace {

using selectortesting::phoneSafeArea;

// The caller's side: the flag and the menu's height.
class PopupTestModel : public ObservableObject {
 public:
  Published<bool> isShowing{this, true};
  Published<CGFloat> menuHeight{this, 248};
};

// A popup over a full-screen colour that counts its taps. The menu is
// `menuHeight` high under the 52-point title bar and holds a size reader of
// its own, under another tag.
class PopupTestScreen : public View {
 public:
  PopupTestScreen(std::shared_ptr<PopupTestModel> model, std::shared_ptr<int> behindTaps)
      : model_(this, std::move(model)), behindTaps_(std::move(behindTaps)) {}

  AnyView body() const override {
    AnyView behind =
        Color::named("Gray20").ignoresSafeArea().onTapGesture([taps = behindTaps_] { ++*taps; });
    const CGFloat height = model_->menuHeight.get();
    AnyView popup = PopupMenuView(
        model_.binding(&PopupTestModel::isShowing),
        [] { return AnyView(Text::verbatim("Popup title")).frame({.maxWidth = infinity}); },
        [height] {
          return VStack({.spacing = 0},
                        {AnyView(Text::verbatim("First row")).frame(std::nullopt, 48),
                         sizeReader(Color::named("Blue60").frame(20, 20), "otherTag"), Spacer()})
              .frame({.maxWidth = infinity})
              .frame(std::nullopt, height)
              .background(Color::named("Gray0"));
        });
    return ZStack({behind, popup});
  }

 private:
  ObservedObject<PopupTestModel> model_;
  std::shared_ptr<int> behindTaps_;
};

// The popup hosted full screen in a phone window, with every value its
// flag is given (by the test or by the popup) after the first.
struct HostedPopup {
  std::shared_ptr<PopupTestModel> model = std::make_shared<PopupTestModel>();
  std::shared_ptr<int> behindTaps = std::make_shared<int>(0);
  std::shared_ptr<std::vector<bool>> flags = std::make_shared<std::vector<bool>>();
  CancellableSet subscriptions;
  std::unique_ptr<HostedScreen> screen;

  explicit HostedPopup(UIEdgeInsets safeArea = phoneSafeArea, bool showing = true) {
    model->isShowing = showing;
    model->isShowing.publisher()
        .dropFirst()
        .sink([flags = flags](bool value) { flags->push_back(value); })
        .store(subscriptions);
    screen = std::make_unique<HostedScreen>(PopupTestScreen(model, behindTaps), safeArea);
    settle();
  }

  void settle() {
    EXPECT_TRUE(selectortesting::settleSlides());
    screen->window->layoutIfNeeded();
  }
  // The top of the title bar, in window points.
  CGFloat barTop() { return screen->frameOfText("Popup title").midY() - 26; }
  void drag(std::vector<CGPoint> path) {
    UITesting::drag(*screen->window, path);
    settle();
  }
  void tap(CGPoint point) {
    UITesting::tap(*screen->window, point);
    settle();
  }
  void show(bool showing) {
    model->isShowing = showing;
    settle();
  }
};

TEST(PopupMenuView, RestsAtTheBottomAndHidesItsHeightAndTheInsetDown) {
  // With the phone's home-indicator band and without one.
  for (const UIEdgeInsets safeArea : {phoneSafeArea, UIEdgeInsets{}}) {
    SCOPED_TRACE(safeArea.bottom);
    HostedPopup popup(safeArea);
    const CGFloat bottom = 844 - safeArea.bottom;
    EXPECT_NEAR(popup.barTop(), bottom - 300, 0.5);
    popup.show(false);
    EXPECT_NEAR(popup.barTop(), bottom - 300 + 300 + safeArea.bottom, 0.5);
    popup.show(true);
    EXPECT_NEAR(popup.barTop(), bottom - 300, 0.5);
    EXPECT_EQ(*popup.flags, (std::vector<bool>{false, true}));  // the popup wrote none
  }
}

TEST(PopupMenuView, ATapOnTheDimmedAreaClosesItAndTapsPassWhileHidden) {
  HostedPopup popup;
  // The dimmed layer reaches into the status bar's band but not into the
  // home indicator's, which shows the screen behind as it is.
  const auto behind = Color::named("Gray20").uiColor();
  auto isBehindColour = [&](UIImage::RGBA pixel) {
    return std::abs(pixel.r - behind.redComponent() * 255) <= 1 &&
           std::abs(pixel.g - behind.greenComponent() * 255) <= 1 &&
           std::abs(pixel.b - behind.blueComponent() * 255) <= 1;
  };
  EXPECT_FALSE(isBehindColour(popup.screen->pixel({195, 20})));
  EXPECT_FALSE(isBehindColour(popup.screen->pixel({195, 300})));
  EXPECT_TRUE(isBehindColour(popup.screen->pixel({195, 830})));

  popup.tap({195, 300});
  EXPECT_FALSE(popup.model->isShowing.get());
  EXPECT_EQ(*popup.flags, std::vector<bool>{false});
  EXPECT_EQ(*popup.behindTaps, 0);
  EXPECT_NEAR(popup.barTop(), 844, 0.5);
  EXPECT_TRUE(isBehindColour(popup.screen->pixel({195, 300})));

  // Hidden, the layer is transparent and lets taps through.
  popup.tap({195, 300});
  EXPECT_EQ(*popup.behindTaps, 1);
  EXPECT_EQ(*popup.flags, std::vector<bool>{false});
}

TEST(PopupMenuView, ADragOnTheTitleBarClosesItOnlyBeyondAThirdOfItsHeight) {
  HostedPopup popup;
  ASSERT_NEAR(popup.barTop(), 510, 0.5);  // a 300-point sheet: a third is 100 points
  // Exactly a third springs back, even though a reader in the menu
  // measured 20 points under another tag.
  popup.drag({{195, 530}, {195, 580}, {195, 630}});
  EXPECT_TRUE(popup.model->isShowing.get());
  EXPECT_NEAR(popup.barTop(), 510, 0.5);
  // A point more closes it.
  popup.drag({{195, 530}, {195, 580}, {195, 631}});
  EXPECT_EQ(*popup.flags, std::vector<bool>{false});
  EXPECT_NEAR(popup.barTop(), 844, 0.5);
}

TEST(PopupMenuView, UpwardDragsAndDragsOnTheMenuLeaveItAtRest) {
  HostedPopup popup;
  // Straight up, and far down and then back above the start: the sheet is
  // back at its place when the finger lifts.
  popup.drag({{195, 530}, {195, 430}, {195, 330}});
  popup.drag({{195, 530}, {195, 700}, {195, 480}});
  // From the menu's first row, far down.
  const CGRect row = popup.screen->frameOfText("First row");
  popup.drag({{row.midX(), row.midY()}, {row.midX(), row.midY() + 200}});
  EXPECT_TRUE(popup.flags->empty());
  EXPECT_NEAR(popup.barTop(), 510, 0.5);
}

TEST(PopupMenuView, AHiddenSheetStaysJustBelowTheEdgeWhenItsHeightChanges) {
  // Made hidden: below the edge from the first measurement on, and the
  // dimmed layer lets taps through.
  HostedPopup popup(phoneSafeArea, false);
  EXPECT_NEAR(popup.barTop(), 844, 0.5);
  popup.tap({195, 300});
  EXPECT_EQ(*popup.behindTaps, 1);

  popup.model->menuHeight = 148;
  popup.settle();
  EXPECT_NEAR(popup.barTop(), 844, 0.5);
  popup.show(true);
  EXPECT_NEAR(popup.barTop(), 810 - 200, 0.5);
  // Shown, a new height keeps it at rest.
  popup.model->menuHeight = 348;
  popup.settle();
  EXPECT_NEAR(popup.barTop(), 810 - 400, 0.5);
}

TEST(PopupMenuView, MeasuresTheSheetByItsTagAndClosesBeyondAThird) {
  using Sizes = std::vector<SizeReaderData>;
  EXPECT_EQ(PopupMenuView::measuredMenuHeight({}), 0);
  EXPECT_EQ(PopupMenuView::measuredMenuHeight(Sizes{{"otherTag", {20, 20}}}), 0);
  EXPECT_EQ(PopupMenuView::measuredMenuHeight(Sizes{{"otherTag", {20, 20}},
                                                    {"sizeReaderMenuHeight", {390, 300}},
                                                    {"sizeReaderMenuHeight", {390, 10}}}),
            300);

  struct Release {
    CGFloat offset;
    CGFloat menuHeight;
    bool closes;
  };
  for (const Release release :
       {Release{100, 300, false}, Release{100.5, 300, true}, Release{0, 300, false},
        Release{1, 0, true}, Release{0, 0, false}}) {
    EXPECT_EQ(PopupMenuView::dismissesAfterDrag(release.offset, release.menuHeight), release.closes)
        << release.offset << " of " << release.menuHeight;
  }
}

}  // namespace
