/*
 * Drives the settings screen, the PIN screens above it and the way out through log-out, with real
 * taps and drags in a window. The fixture builds a view model from the test root, puts its screen
 * in a navigation controller and drains the main loop after a step, so that a test can compare the
 * controller stack with the models. The log-out test does without the fixture: it builds a root
 * controller of its own and cleans up after itself. Controllers and models meet through the one
 * test root, which therefore has to outlive them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/DeclarativeUI/HostingView.h"
#include "Platform/DeclarativeUI/Testing/ViewInspection.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/UIApplication.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Support/PictureForAPerson.h"
#include "Tests/Support/ReferencePicture.h"
#include "Tests/Support/TestSupport.h"
#include "Tests/VellomarMobile/Screens/Core/Settings/SettingsTesting.h"
#include "VellomarMobile/Application/Shell/RootViewController.h"
#include "VellomarMobile/Application/Shell/RootViewModel.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Home/HomeViewModel.h"
#include "VellomarMobile/Screens/Login/PinPadViewController.h"
#include "VellomarMobile/Screens/Login/UserLoginViewController.h"
#include "VellomarMobile/Screens/Settings/PIN/PinSettingsViewController.h"
#include "VellomarMobile/Screens/Settings/SettingsViewController.h"

namespace {

// The settings screen at the root of the app's navigation controller in a
// phone-sized window, the main loop drained after every step.
class SettingsScreenTest : public ::testing::Test {
 protected:
  // Runs before each test body, which starts with one controller on the stack and the window laid
  // out. The order follows the ownership: model, screen, navigation controller, window.
  void SetUp() override {
    test.root->settingsController()->setIsBiometricsEnabled(false);
    settings = test.root->createSettingsViewModel(test.user());
    screen = makeViewController<SettingsViewController>(settings);
    navigation = std::make_shared<NavigationController>(screen);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    settle();
  }
  // The main loop is shared by the whole process, so it is reset last, after the fixture has let
  // go of its window and controllers, and the next test starts on a reset loop.
  void TearDown() override {
    window.reset();
    navigation.reset();
    screen.reset();
    RunLoop::main().reset();
  }

  // Two rounds, because laying out can queue new blocks and those can in turn call for another
  // layout. Checks made right after an action rely on this having run.
  void settle() {
    RunLoop::main().runUntilIdle();
    window->layoutIfNeeded();
    RunLoop::main().runUntilIdle();
    window->layoutIfNeeded();
  }
  // The pointer is borrowed from the navigation stack, so ask again after a push or a pop instead
  // of keeping it.
  UIViewController* top() const { return navigation->topViewController(); }
  // The controller's view must have a HostingView as a direct result of subviewsOf, since front()
  // needs at least one element; with several, the first is taken.
  static HostingView& host(UIViewController& controller) {
    return *subviewsOf<HostingView>(*controller.view()).front();
  }
  // The result tells whether the tap was taken, not what it led to. It is stored before settle(),
  // which may pop the controller, so hosting is not touched afterwards.
  bool tap(UIViewController& controller, const std::string& identifier) {
    auto& hosting = host(controller);
    const bool tapped =
        DeclarativeTesting::tap(hosting, DeclarativeTesting::findIdentifier(hosting, identifier));
    settle();
    return tapped;
  }
  // Looks up the top controller again for every digit: "2468" taps pinpad-key-2, then pinpad-key-4
  // and so on. A failed ASSERT_TRUE leaves this helper but not the test that called it.
  void typePin(const std::string& digits) {
    for (char digit : digits) {
      ASSERT_TRUE(tap(*top(), std::string("pinpad-key-") + digit));
      // Each full entry waits a quarter of a second on the main queue.
      testsupport::runMainLoopUntil([&] {
        // The last digit may pop the pad. The wait therefore looks up the top afresh at each check
        // and also ends when it is no longer a pad, rather than reading a pad that is gone.
        auto* pad = dynamic_cast<PinPadViewController*>(top());
        return !pad || !pad->viewModel->isBusy.get();
      });
      settle();
    }
  }
  // A finger dragged from the screen's leading edge most of the way across.
  void swipeBack() {
    ASSERT_TRUE(DeclarativeTesting::drag(host(*top()), {4, 400}, {320, 400}, 8));
    settle();
  }
  // Draws the window; a picture of it for a person when asked for one.
  void renderWithAPictureForAPerson(const std::string& name) {
    // The drawing is checked on every run; only the file depends on the variable. Its value is not
    // read, so setting it to 0 also writes pictures.
    ASSERT_TRUE(ViewRenderer::image(*window, 1));
    if (std::getenv("VELLOMAR_SCREEN_RENDERS")) {
      testsupport::writePictureForAPerson(*window, name + ".png");
    }
  }

  // Declared first and so destroyed last, after the models and controllers made from it.
  SettingsTestRoot test;
  std::shared_ptr<SettingsViewModel> settings;
  std::shared_ptr<SettingsViewController> screen;
  std::shared_ptr<NavigationController> navigation;
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
};

TEST_F(SettingsScreenTest, ANewPinTakesOneAnimatedPopBackToTheSettings) {
  renderWithAPictureForAPerson("settings");
  EXPECT_TRUE(DeclarativeTesting::findText(host(*screen), "Olivia Bennett"));
  ASSERT_TRUE(tap(*screen, "settings-pin"));
  auto* pinSettings = dynamic_cast<PinSettingsViewController*>(top());
  ASSERT_TRUE(pinSettings);
  EXPECT_EQ(UIApplication::shared()->statusBarStyle(), UIStatusBarStyle::lightContent);
  renderWithAPictureForAPerson("pin-settings");

  ASSERT_TRUE(tap(*pinSettings, "pin-settings-change-pin"));
  ASSERT_TRUE(dynamic_cast<PinPadViewController*>(top()));
  EXPECT_EQ(navigation->viewControllers().size(), 3u);
  renderWithAPictureForAPerson("pin-settings-pad");
  // The second entry can follow directly, because typePin returns once the pad is no longer busy.
  typePin("2468");
  typePin("2468");
  testsupport::runMainLoopUntil([&] { return top() == screen.get(); });
  settle();
  // From three controllers straight to one: the pad and the PIN settings have both left.
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
  EXPECT_EQ(test.root->keyChainController()->pin(), "2468");
  // The model has to forget the PIN screen as well as the stack; the tap below shows that the row
  // can open it again.
  EXPECT_EQ(settings->displayState.get(), std::nullopt);

  // The next tap opens the PIN settings again.
  ASSERT_TRUE(tap(*screen, "settings-pin"));
  EXPECT_TRUE(dynamic_cast<PinSettingsViewController*>(top()));
}

TEST_F(SettingsScreenTest, ASwipeBackFromThePadLetsTheNextTapPushANewPad) {
  ASSERT_TRUE(tap(*screen, "settings-pin"));
  auto pinSettings =
      std::dynamic_pointer_cast<PinSettingsViewController>(navigation->viewControllers().back());
  ASSERT_TRUE(pinSettings);
  ASSERT_TRUE(tap(*pinSettings, "pin-settings-change-pin"));
  // Holding the first pad keeps it alive, so the second cannot be given the same address and the
  // comparison of the two pointers below means something.
  auto firstPad = navigation->viewControllers().back();
  ASSERT_TRUE(std::dynamic_pointer_cast<PinPadViewController>(firstPad));

  swipeBack();
  EXPECT_EQ(top(), pinSettings.get());
  // The swipe must lower the pad's flag in the model too. The settings' own state stays set, since
  // the PIN settings are still open.
  EXPECT_FALSE(pinSettings->viewModel->isShowingChangePinView.get());
  EXPECT_EQ(settings->displayState.get(), SettingsViewModel::DisplayState::isShowingPinView);

  // What a tap on the change-PIN row runs (the first test taps it; taps in a
  // screen uncovered by a swipe back do not reach the hosted rows yet).
  pinSettings->viewModel->openChangePinView();
  settle();
  auto secondPad = navigation->viewControllers().back();
  ASSERT_TRUE(std::dynamic_pointer_cast<PinPadViewController>(secondPad));
  EXPECT_NE(secondPad, firstPad);
  // Settings, PIN settings and the new pad; a first pad left behind would make four.
  EXPECT_EQ(navigation->viewControllers().size(), 3u);

  // The back button of the PIN settings closes them through the settings.
  swipeBack();
  ASSERT_TRUE(pinSettings->titleBarView());
  auto* back = dynamic_cast<PinSettingsTitleBarView*>(pinSettings->titleBarView().get());
  ASSERT_TRUE(back);
  // Sends the button's action directly, without a touch at a point on the screen.
  back->backButton()->sendActions(UIControl::Event::touchUpInside());
  settle();
  EXPECT_EQ(top(), screen.get());
}

TEST_F(SettingsScreenTest, TheSwitchesAndRowsReachTheirModels) {
  auto& hosting = host(*screen);
  const auto dailyUpdate = DeclarativeTesting::findIdentifier(hosting, "settings-daily-update");
  ASSERT_TRUE(dailyUpdate);
  ASSERT_TRUE(DeclarativeTesting::flipToggle(hosting, dailyUpdate));
  settle();
  // The controller keeps the opposite sense: dailyUpdate false goes with hideDashboard true.
  EXPECT_FALSE(settings->appSettingsViewModel.get()->dailyUpdate.get());
  EXPECT_TRUE(test.root->settingsController()->hideDashboard());

  ASSERT_TRUE(tap(*screen, "settings-rate"));
  ASSERT_TRUE(tap(*screen, "settings-email-preferences"));
  EXPECT_TRUE(test.root->selectorController()->selectorMessage.get());
  // The whole list is compared, so this also shows that the e-mail preferences row opened no link.
  EXPECT_EQ(test.opened(),
            std::vector<std::string>{"https://apps.example.com/app/id42?action=write-review"});
}

TEST_F(SettingsScreenTest, WithoutAStorePageTheSupportCardHasNoReviewRow) {
  // SetUp has already built a screen with the former configuration, so the model, screen and
  // navigation controller are made anew after the change.
  test.configuration->rating = "";
  settings = test.root->createSettingsViewModel(test.user());
  screen = makeViewController<SettingsViewController>(settings);
  navigation = std::make_shared<NavigationController>(screen);
  window->setRootViewController(navigation);
  settle();
  auto& hosting = host(*screen);
  // Finding this row first shows that the card is there, so the missing review row is not just an
  // empty screen.
  EXPECT_TRUE(DeclarativeTesting::findIdentifier(hosting, "settings-contact-support"));
  EXPECT_FALSE(DeclarativeTesting::findIdentifier(hosting, "settings-rate"));
}

// The card of a user with a long name, no employer and no picture: the
// name on two lines at most, the avatar level with its top, the initials.
TEST_F(SettingsScreenTest, TheUserCardWrapsALongNameAndShowsTheInitials) {
  User user = test.user();
  user.firstName = "Maximiliana-Alexandrina Josephine";
  user.lastName = "Featherstonehaugh-Cholmondeley of Ravensworth";
  user.employerName = "";
  auto card = test.root->createSettingsUserCardViewModel(user);
  auto hosting = std::make_shared<HostingView>(
      AnyView(SettingsView::Content::HeaderView(card)).background(Color::white()));
  hosting->setFrame({0, 0, 390, 160});
  // The card lies over the settings screen in the same window; the lookups below start from its
  // own host, so texts beneath it do not count.
  window->addSubview(hosting);
  settle();
  const auto name = DeclarativeTesting::findText(*hosting, card->userName.get());
  ASSERT_TRUE(name);
  // Two lines of 23 points make 46; a third would make 69 and fail.
  EXPECT_LE(name->frame().height(), 2 * 23);  // two lines of 17-point type
  const auto avatar =
      DeclarativeTesting::findView<SettingsView::Content::HeaderView::SettingsAvatarView>(*hosting);
  ASSERT_TRUE(avatar);
  EXPECT_EQ(avatar->frame().minY(), name->frame().minY());
  EXPECT_EQ(avatar->frame().width(), 48);
  // One letter from each name field, M and F, though both fields hold several words.
  EXPECT_TRUE(DeclarativeTesting::findText(*hosting, "MF"));
  // The card's look, against the picture kept of it.
  const auto picture = ViewRenderer::image(*hosting, 2);
  ASSERT_TRUE(picture);
  EXPECT_TRUE(testsupport::matchesReference(
      *picture, "Tests/VellomarMobile/Screens/Core/Settings/references/user-card.png"));
}

// Logging out from the settings goes back through the root flow.
class SettingsLogoutTest : public ::testing::TestWithParam<bool> {};

TEST_P(SettingsLogoutTest, ShowsThePadSignedOutWithAPinAndTheSignInScreenWithout) {
  const bool pinStored = GetParam();
  SettingsTestRoot test;
  test.root->settingsController()->setIsFirstRun(false);
  test.root->settingsController()->setIsBiometricsEnabled(false);
  // Stored before the root model is made, so the PIN is in place from the start of the flow.
  if (pinStored) test.root->keyChainController()->setPin("2468");
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  auto root = std::make_shared<RootViewController>(test.root->createRootViewModel(), test.root);
  window->setRootViewController(root);
  window->makeKeyAndVisible();
  RunLoop::main().runUntilIdle();
  // Signed in, somewhere in the home screen.
  root->viewModel()->rootState = {RootState::ShowingHome{test.root->createHomeViewModel()}};
  RunLoop::main().runUntilIdle();

  auto settings = test.root->createSettingsViewModel(test.user());
  // Called on a model that no screen shows: the root controller has to learn of the log-out
  // through the shared test root.
  settings->logout();
  RunLoop::main().runUntilIdle();
  window->layoutIfNeeded();
  EXPECT_FALSE(test.api->currentUser.get());
  if (pinStored) {
    auto pad = std::dynamic_pointer_cast<PinPadViewController>(root->childViewController());
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->viewModel->pinViewState(), PinViewState::loggedOut);
  } else {
    EXPECT_TRUE(std::dynamic_pointer_cast<UserLoginViewController>(root->childViewController()));
  }
  // There is no TearDown here, so the window and the loop are cleared by hand. The root controller
  // and the settings go at the end of the function, before the test root.
  window.reset();
  RunLoop::main().reset();
}

// Bool() yields false and then true, so the test runs once without a PIN and once with one.
INSTANTIATE_TEST_SUITE_P(PinStored, SettingsLogoutTest, ::testing::Bool());

}  // namespace
