/*
 * Puts three recording screens, a, b and c, into a navigation controller in a window and checks
 * how screens and their view models react to swipes, pops and pushes. The view models record
 * dismissals and appearances, while the screens return settable values for the status band, the
 * status bar style and the bottom views. Tests that need special values set them before showStack,
 * which loads and shows the screens. Pushes and pops in the tests run without animation, so their
 * results can be read straight away.
 */
#include <gtest/gtest.h>

#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UINavigationItem.h"
#include "Platform/UI/UIPanGestureRecognizer.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Application/ViewModel/BaseViewModel.h"
#include "VellomarMobile/Application/ViewModel/PresentingViewModel.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Controls/UIKit/BindableViewController.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"

namespace {

// The dismissal is reported to the view model of the screen that stays, about its child, so an
// entry here means the screen above was dismissed.
class RecordingViewModel : public PresentingViewModel {
 public:
  std::vector<DismissMode> dismissals;
  int appearances = 0;
  void childViewModelDidDismiss(DismissMode mode) override { dismissals.push_back(mode); }
  void viewAppeared() override { ++appearances; }
};

// The overrides return plain fields, so a test can change a screen's answers without a new
// subclass. bar and button start null, which means the screen has no bottom views.
class Screen : public BindableViewController<RecordingViewModel> {
 public:
  using BindableViewController::BindableViewController;
  int binds = 0;
  std::optional<UIColor> bandColor;
  UIStatusBarStyle style = UIStatusBarStyle::darkContent;
  std::shared_ptr<UIView> bar, button;

  void bind() override { ++binds; }
  std::optional<UIColor> navigationBarColor() const override { return bandColor; }
  UIStatusBarStyle statusBarStyle() const override { return style; }
  std::shared_ptr<UIView> commandBarView() override { return bar; }
  std::shared_ptr<UIView> commandActionButton() override { return button; }
};

std::shared_ptr<Screen> makeScreen() {
  return makeViewController<Screen>(makeViewModel<RecordingViewModel>());
}

class ScreenControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { window->makeKeyAndVisible(); }

  // Leaves a at the root, b above it and c on top. The layout pass settles frames and safe areas
  // before a test reads them.
  void showStack() {
    navigation = std::make_shared<NavigationController>(a);
    window->setRootViewController(navigation);
    navigation->pushViewController(b, false);
    navigation->pushViewController(c, false);
    window->layoutIfNeeded();
  }

  // Plays the gesture through its states, with half the distance first and then all of it. On the
  // 390-point window a distance of 300 completes the pop and 60 cancels it.
  void swipe(CGFloat distance) {
    const auto& pan = navigation->interactivePopGestureRecognizer();
    pan->setState(UIGestureRecognizer::State::began);
    pan->setTranslation({distance / 2, 0}, navigation->view().get());
    pan->setState(UIGestureRecognizer::State::changed);
    pan->setTranslation({distance, 0}, navigation->view().get());
    pan->setState(UIGestureRecognizer::State::changed);
    pan->setState(UIGestureRecognizer::State::ended);
  }

  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  // The screens are made together with the fixture, before SetUp and before there is a navigation
  // controller.
  std::shared_ptr<Screen> a = makeScreen(), b = makeScreen(), c = makeScreen();
  std::shared_ptr<NavigationController> navigation;
};

TEST_F(ScreenControllerTest, CompletedSwipeBackTellsOnlyTheUncoveredScreenOnce) {
  showStack();
  swipe(300);
  ASSERT_EQ(navigation->viewControllers().size(), 2u);
  // c is swiped away and b is uncovered, so only b's view model hears of it, and only once.
  EXPECT_EQ(b->viewModel->dismissals, std::vector<DismissMode>{DismissMode::swipedBack});
  EXPECT_TRUE(a->viewModel->dismissals.empty());
  EXPECT_TRUE(c->viewModel->dismissals.empty());

  // B registers again when it appears, so the next swipe reaches A.
  swipe(300);
  EXPECT_EQ(a->viewModel->dismissals, std::vector<DismissMode>{DismissMode::swipedBack});
  // The second swipe removes b itself, so b's count must stay at 1.
  EXPECT_EQ(b->viewModel->dismissals.size(), 1u);
}

TEST_F(ScreenControllerTest, CancelledSwipeBackTellsNobody) {
  showStack();
  swipe(60);
  EXPECT_EQ(navigation->viewControllers().size(), 3u);
  for (const auto& screen : {a, b, c}) EXPECT_TRUE(screen->viewModel->dismissals.empty());
}

TEST_F(ScreenControllerTest, HideChildPopsOnlyAChildAboveTheScreen) {
  showStack();
  // c is on top with nothing above it, so the call must not pop c itself.
  c->hideChildViewController();
  EXPECT_EQ(navigation->viewControllers().size(), 3u);
  // a lies two below the top, but only c goes; b stays on the stack.
  a->hideChildViewController();
  ASSERT_EQ(navigation->viewControllers().size(), 2u);
  EXPECT_EQ(navigation->viewControllers().back(), b);
  // Popping through the app's container reports to no view model.
  for (const auto& screen : {a, b, c}) EXPECT_TRUE(screen->viewModel->dismissals.empty());

  auto alone = makeScreen();
  alone->hideChildViewController();  // outside a navigation: nothing to do
}

TEST_F(ScreenControllerTest, MakingBindsOnceAndHidesTheTabBar) {
  // Nothing has been shown yet, so binding comes from makeViewController and not from appearing.
  EXPECT_EQ(a->binds, 1);
  EXPECT_TRUE(a->hidesBottomBarWhenPushed());
}

TEST_F(ScreenControllerTest, StatusBandTakesTheOverrideOrTheBrandColour) {
  b->bandColor = UIColor::red();
  showStack();
  // Relies on the band being the rearmost subview of the screen's view.
  auto bandOf = [](Screen& screen) { return screen.view()->subviews().front(); };
  EXPECT_EQ(bandOf(*a)->layer().backgroundColor(), Colors::brandPrimary());
  EXPECT_EQ(bandOf(*b)->layer().backgroundColor(), UIColor::red());
  // The band reaches down to the top of the safe area.
  EXPECT_EQ(bandOf(*c)->frame().height(), c->view()->safeAreaInsets().top);
  EXPECT_EQ(c->view()->backgroundColor(), Colors::backgroundPrimary());
}

TEST_F(ScreenControllerTest, StatusBarStyleFollowsTheTopScreen) {
  c->style = UIStatusBarStyle::lightContent;
  showStack();
  EXPECT_EQ(window->statusBarStyle(), UIStatusBarStyle::lightContent);
  // Popping c uncovers b, whose style is still the default dark content.
  navigation->popViewController(false);
  EXPECT_EQ(window->statusBarStyle(), UIStatusBarStyle::darkContent);
}

TEST_F(ScreenControllerTest, AppearingPlacesTheBottomFurnitureAndLeavingRemovesIt) {
  b->bar = fluent(std::make_shared<UIView>()).withWidthConstraint(200).withHeightConstraint(48);
  b->button = fluent(std::make_shared<UIView>()).withWidthConstraint(56).withHeightConstraint(56);
  showStack();
  // c covers b after showStack, so b's bar has been taken out of the view tree again.
  EXPECT_EQ(b->bar->superview(), nullptr);
  navigation->popViewController(false);
  window->layoutIfNeeded();
  EXPECT_EQ(b->bar->superview(), b->view().get());
  EXPECT_EQ(b->bar->alpha(), 1);
  EXPECT_EQ(b->button->alpha(), 1);
  EXPECT_EQ(b->button->frame(), (CGRect{390 - 16 - 56, 844 - 34 - 56, 56, 56}));
  EXPECT_EQ(b->bar->frame(), (CGRect{95, 844 - 38 - 48, 200, 48}));
  // b appears once when it is pushed and again when c is popped.
  EXPECT_EQ(b->viewModel->appearances, 2);
  EXPECT_TRUE(b->navigationItem()->hidesBackButton());

  // Pushing another screen removes both views, just as covering b with c did.
  navigation->pushViewController(makeScreen(), false);
  EXPECT_EQ(b->bar->superview(), nullptr);
  EXPECT_EQ(b->button->superview(), nullptr);
}

}  // namespace
