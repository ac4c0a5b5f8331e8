#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/DeclarativeUI/HostingView.h"
#include "Platform/DeclarativeUI/Testing/ViewInspection.h"
#include "Platform/DeclarativeUI/UIHostingController.h"
#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Services/Keychain.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Support/PictureForAPerson.h"
#include "Tests/Support/TestSupport.h"
#include "Tests/VellomarMobile/Screens/Core/ScreensTestRoot.h"
#include "VellomarMobile/Application/Shell/RootViewController.h"
#include "VellomarMobile/Application/Shell/RootViewModel.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/Overlays/AlertController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Controllers/SettingsControllerCoding.h"
#include "VellomarMobile/Controls/Icons/SparklesIcon.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Networking/DataAPI.h"
#include "VellomarMobile/Screens/Dashboard/DashboardViewController.h"
#include "VellomarMobile/Screens/Home/HomeViewController.h"
#include "VellomarMobile/Screens/Login/AwaitEmailLinkViewController.h"
#include "VellomarMobile/Screens/Login/PinPadViewController.h"
#include "VellomarMobile/Screens/Login/UserLoginViewController.h"
#include "VellomarMobile/Screens/Splash/SplashScreenViewController.h"

namespace {

// The root view controller in a phone-sized window over a design-time root
// whose facade answers in place.
class RootFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test.root->settingsController()->setIsBiometricsEnabled(false);
    CurrentUser user;
    user.user.firstName = "Olivia";
    user.user.lastName = "Bennett";
    user.user.email = "olivia@example.com";
    user.user.dashboard.interviewsByDateRange.quantity = 2;
    user.user.dashboard.openJobs.quantity = 14;
    user.user.dashboard.placementsByDateRange.quantity = -1;
    test.api->registerCurrentUser(user);
  }
  void TearDown() override {
    window.reset();
    controller.reset();
    RunLoop::main().reset();
  }

  void start() {
    controller = std::make_shared<RootViewController>(test.root->createRootViewModel(), test.root);
    window->setRootViewController(controller);
    window->makeKeyAndVisible();
    settle();
  }
  void settle() {
    RunLoop::main().runUntilIdle();
    window->layoutIfNeeded();
    RunLoop::main().runUntilIdle();
    window->layoutIfNeeded();
  }

  // How many screens the root holds: its children but the overlays (plain
  // hosting controllers), which may be up too, such as the toast of a load
  // that fails without a service. The type names go with a failure.
  std::size_t screenCount() const {
    return std::count_if(
        controller->children().begin(), controller->children().end(),
        [](const auto& child) { return child->typeName() != "UIHostingController"; });
  }
  std::string childNames() const {
    std::string names;
    for (const auto& child : controller->children()) names += std::string(child->typeName()) + " ";
    return names;
  }

  template <class Screen>
  std::shared_ptr<Screen> screen() {
    return std::dynamic_pointer_cast<Screen>(controller->childViewController());
  }
  static HostingView& host(const std::shared_ptr<UIViewController>& screen) {
    return *subviewsOf<HostingView>(*screen->view()).front();
  }
  bool tapIdentifier(const std::shared_ptr<UIViewController>& screen, const std::string& id) {
    auto& hosting = host(screen);
    const bool tapped =
        DeclarativeTesting::tap(hosting, DeclarativeTesting::findIdentifier(hosting, id));
    settle();
    return tapped;
  }
  void typePin(const std::string& pin) {
    for (char digit : pin) {
      ASSERT_TRUE(
          tapIdentifier(controller->childViewController(), std::string("pinpad-key-") + digit));
    }
    // The hand-over waits a quarter of a second on the main queue.
    testsupport::runMainLoopUntil([&] {
      return !std::dynamic_pointer_cast<PinPadViewController>(controller->childViewController());
    });
    settle();
  }

  ScreensTestRoot test;
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<RootViewController> controller;
};

TEST_F(RootFlowTest, TheFirstLaunchClearsTheKeychainOnceAndShowsOnlyTheSignInScreen) {
  auto keychain = test.root->keyChainController();
  keychain->setPin("1234");  // left by an earlier installation
  start();
  EXPECT_FALSE(keychain->pin());
  EXPECT_EQ(test.root->settingsController()->isFirstRun(), false);
  ASSERT_TRUE(screen<UserLoginViewController>());
  EXPECT_TRUE(screen<UserLoginViewController>()->viewModel->withPassword.get());
  EXPECT_EQ(screenCount(), 1u) << childNames();

  // A later start leaves the keychain alone.
  keychain->setPin("1234");
  controller->viewModel()->viewAppeared();
  settle();
  EXPECT_EQ(keychain->pin(), "1234");
  EXPECT_TRUE(screen<PinPadViewController>());
}

TEST_F(RootFlowTest, AStoredPinOpensThePadAndAMatchFollowsTheHideDashboardSetting) {
  for (bool hide : {false, true}) {
    SCOPED_TRACE(hide ? "dashboard hidden" : "dashboard shown");
    test.root->settingsController()->setIsFirstRun(false);
    test.root->settingsController()->setHideDashboard(hide);
    test.root->keyChainController()->setPin("2468");
    start();
    auto pad = screen<PinPadViewController>();
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->viewModel->pinMode.get(), PinMode::enter);
    EXPECT_EQ(pad->viewModel->pinViewState(), PinViewState::loggedIn);
    typePin("2468");
    if (hide) {
      EXPECT_TRUE(screen<HomeViewController>());
    } else {
      EXPECT_TRUE(screen<DashboardViewController>());
    }
    EXPECT_EQ(screenCount(), 1u) << childNames();
  }
}

TEST_F(RootFlowTest, TheDashboardShowsTheFiguresAndHidingItSkipsItNextTime) {
  test.root->settingsController()->setIsFirstRun(false);
  test.root->keyChainController()->setPin("2468");
  start();
  typePin("2468");
  auto dashboard = screen<DashboardViewController>();
  ASSERT_TRUE(dashboard);
  auto& hosting = host(dashboard);
  EXPECT_TRUE(DeclarativeTesting::findText(
      hosting, Translatable::localized("dashboardview-user-greeting", "Olivia")));
  for (const char* figure : {"2", "14", "-1"}) {
    EXPECT_TRUE(DeclarativeTesting::findText(hosting, figure)) << figure;
  }
  EXPECT_EQ(DeclarativeTesting::findNodes(
                hosting, demangledTypeName(typeid(DashboardView::Content::DashboardNumberPanel)))
                .size(),
            3u);

  // Ticking "don't show again" asks first, with the action button only.
  ASSERT_TRUE(tapIdentifier(dashboard, "dashboardview-hide-check"));
  const auto alert = test.root->alertController()->alertMessage.get();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->cancelTitle, "");
  EXPECT_FALSE(test.root->settingsController()->hideDashboard());
  auto& alertHost =
      *std::dynamic_pointer_cast<UIHostingController>(controller->alertViewController())
           ->hostingView();
  ASSERT_TRUE(DeclarativeTesting::tap(
      alertHost, DeclarativeTesting::findText(
                     alertHost, Translatable::localized("dashboardview-confirm-action"))));
  settle();
  EXPECT_TRUE(test.root->settingsController()->hideDashboard());
  EXPECT_TRUE(screen<HomeViewController>());

  // The next unlock goes straight home.
  controller->viewModel()->viewAppeared();
  settle();
  typePin("2468");
  EXPECT_TRUE(screen<HomeViewController>());
}

// A keychain whose stores of the PIN (an update first, an add when there
// was nothing to update) wait until the test lets each go, and then answer
// what the test says; everything else is kept in memory.
class HeldKeychain final : public Keychain {
 public:
  OSStatus copyMatching(const KeychainItemQuery& query, Data& value) override {
    return kept_.copyMatching(query, value);
  }
  OSStatus update(const KeychainItemQuery& query, const Data& value) override {
    return held(query, [&] { return kept_.update(query, value); });
  }
  OSStatus add(const KeychainItemQuery& query, const Data& value) override {
    return kept_.add(query, value);
  }
  OSStatus deleteItem(const KeychainItemQuery& query) override { return kept_.deleteItem(query); }

  // Whether a store is waiting; and whether one was made on the main thread.
  bool waiting() {
    std::lock_guard lock(mutex_);
    return waiting_;
  }
  bool waitedOnMain() {
    std::lock_guard lock(mutex_);
    return waitedOnMain_;
  }
  // Lets the waiting store go with that answer (errSecSuccess: kept).
  void letGo(OSStatus answer) {
    std::lock_guard lock(mutex_);
    answer_ = answer;
    waiting_ = false;
    letGo_.notify_all();
  }

 private:
  template <class Store>
  OSStatus held(const KeychainItemQuery& query, Store store) {
    if (query.account != "pin") return store();
    std::unique_lock lock(mutex_);
    if (DispatchQueue::isMainThread()) {
      waitedOnMain_ = true;  // told, not held: the test would stop here
      lock.unlock();
      return store();
    }
    waiting_ = true;
    letGo_.wait(lock, [&] { return !waiting_; });
    if (answer_ != errSecSuccess) return answer_;
    lock.unlock();
    return store();
  }

  InMemoryKeychain kept_;
  std::mutex mutex_;
  std::condition_variable letGo_;
  bool waiting_ = false;
  bool waitedOnMain_ = false;
  OSStatus answer_ = errSecSuccess;
};

// A new PIN is stored off the main thread while the pad waits, busy; a
// store the keychain refuses (a dismissed keyring prompt) is told in a toast
// and the pad asks for the PIN again; a kept one opens the dashboard.
TEST_F(RootFlowTest, ANewPinIsStoredOffTheMainThreadWhileThePadWaits) {
  auto keychain = std::make_shared<HeldKeychain>();
  test.root->setKeyChainController(
      std::make_shared<KeyChainController>("vellomar.tests.held", keychain));
  test.root->settingsController()->setIsFirstRun(false);
  start();
  controller->viewModel()->authenticated();
  settle();
  auto pad = screen<PinPadViewController>();
  ASSERT_TRUE(pad);
  const auto model = pad->viewModel;
  const auto enterTwice = [&](const std::string& pin) {
    for (char digit : pin) ASSERT_TRUE(tapIdentifier(pad, std::string("pinpad-key-") + digit));
    testsupport::runMainLoopUntil([&] { return model->pinMode.get() == PinMode::confirm; });
    settle();
    for (char digit : pin) ASSERT_TRUE(tapIdentifier(pad, std::string("pinpad-key-") + digit));
    testsupport::runMainLoopUntil([&] { return keychain->waiting(); });
    settle();
  };

  enterTwice("1357");
  EXPECT_FALSE(keychain->waitedOnMain());
  EXPECT_EQ(screen<PinPadViewController>(), pad);
  EXPECT_TRUE(model->isBusy.get());
  keychain->letGo(errSecUserCanceled);
  testsupport::runMainLoopUntil([&] { return !model->isBusy.get(); });
  settle();
  EXPECT_EQ(screen<PinPadViewController>(), pad);
  EXPECT_EQ(model->pinMode.get(), PinMode::set);
  EXPECT_EQ(model->pin.get(), "");
  const auto toast = test.root->toastController()->toastMessage.get();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->message, Translatable::localized("pinpadview-error-keychain-dismissed"));
  EXPECT_FALSE(test.root->keyChainController()->pin());

  enterTwice("2468");
  EXPECT_EQ(screen<PinPadViewController>(), pad);
  keychain->letGo(errSecSuccess);
  testsupport::runMainLoopUntil([&] { return !screen<PinPadViewController>(); });
  settle();
  EXPECT_TRUE(screen<DashboardViewController>());
  EXPECT_EQ(test.root->keyChainController()->pin(), "2468");
  EXPECT_FALSE(keychain->waitedOnMain());
}

TEST_F(RootFlowTest, LeavingThePadForgetsThePinAndShowsTheSignInScreen) {
  test.root->settingsController()->setIsFirstRun(false);
  test.root->keyChainController()->setPin("2468");
  start();
  ASSERT_TRUE(tapIdentifier(controller->childViewController(), "pinpadview-exit"));
  EXPECT_FALSE(test.root->keyChainController()->pin());
  EXPECT_TRUE(screen<UserLoginViewController>());

  // Signing in asks for a new PIN.
  controller->viewModel()->authenticated();
  settle();
  auto pad = screen<PinPadViewController>();
  ASSERT_TRUE(pad);
  EXPECT_EQ(pad->viewModel->pinMode.get(), PinMode::set);
  EXPECT_EQ(pad->viewModel->confirmPin.get(), "");
}

// Run again after the service forgot the session: the right PIN cannot
// unlock, so the pad gives way to the sign-in screen with the address kept.
TEST_F(RootFlowTest, ASessionTheServiceRefusesLeadsFromThePadToTheSignInWithTheAddressKept) {
  test.root->settingsController()->setIsFirstRun(false);
  test.root->keyChainController()->setPin("2468");
  test.root->keyChainController()->setDataAPI(
      std::optional<DataAPI>(DataAPI("olivia@example.com", "access", "eu1.example", std::nullopt,
                                     "eu1.example access", Date::now(), 3600, "refresh")));
  test.api->failure = NetworkError::unauthorized(400, "invalid_grant");
  start();
  typePin("2468");
  auto signIn = screen<UserLoginViewController>();
  ASSERT_TRUE(signIn) << childNames();
  EXPECT_EQ(signIn->viewModel->userId.get(), "olivia@example.com");
  EXPECT_EQ(signIn->viewModel->password.get(), "");
  EXPECT_FALSE(test.root->keyChainController()->pin());
  ASSERT_TRUE(test.root->toastController()->toastMessage.get());
  EXPECT_EQ(test.root->toastController()->toastMessage.get()->message,
            Translatable::localized("pinpadview-error-session-ended"));
}

TEST_F(RootFlowTest, ASignInReloadsTheRecentRecordsOfWhoeverSignedIn) {
  auto settings = test.root->settingsController();
  settings->setIsFirstRun(false);
  auto recents = test.root->recentRecordsController();
  start();

  // The same user signs in again: the lists are what the settings hold,
  // also where they changed behind the controller's back.
  settings->setLastLoggedInUserId("olivia@example.com");
  recents->storeRecentRecord(SearchCandidate{.id = 7, .firstName = "Ann"});
  settings->setList(std::optional<std::vector<SearchJob>>({SearchJob{.id = 9, .jobTitle = "Chef"}}),
                    SettingsKey::recentJobs);
  controller->viewModel()->authenticated();
  settle();
  ASSERT_TRUE(recents->candidates.get());
  EXPECT_EQ(recents->candidates.get()->front().id, 7);
  ASSERT_TRUE(recents->jobs.get());
  EXPECT_EQ(recents->jobs.get()->front().id, 9);

  // Another user signs in: the previous user's records are gone from the
  // lists as well as from the settings.
  settings->setLastLoggedInUserId("james@example.com");
  controller->viewModel()->authenticated();
  settle();
  EXPECT_EQ(recents->candidates.get(), std::nullopt);
  EXPECT_EQ(recents->jobs.get(), std::nullopt);
  EXPECT_EQ(recents->recentAll.get(), std::nullopt);
  EXPECT_TRUE(screen<PinPadViewController>());
}

TEST_F(RootFlowTest, ALogoutWithAStoredPinShowsASignedOutPad) {
  test.root->settingsController()->setIsFirstRun(false);
  test.root->keyChainController()->setPin("2468");
  start();
  test.api->logout();
  settle();
  auto pad = screen<PinPadViewController>();
  ASSERT_TRUE(pad);
  EXPECT_EQ(pad->viewModel->pinViewState(), PinViewState::loggedOut);
}

TEST_F(RootFlowTest, AToastRaisedOverAnAlertLiesInFrontOfIt) {
  test.root->settingsController()->setIsFirstRun(false);
  start();
  test.root->alertController()->alert(AlertMessage{.title = "Hide?", .actionTitle = "Hide"});
  settle();
  test.root->toastController()->showToast(ToastType::fail, "No network", false);
  settle();
  const auto& subviews = controller->view()->subviews();
  const auto position = [&](const std::shared_ptr<UIViewController>& overlay) {
    return std::find(subviews.begin(), subviews.end(), overlay->view()) - subviews.begin();
  };
  ASSERT_TRUE(controller->alertViewController() && controller->toastViewController());
  EXPECT_GT(position(controller->toastViewController()),
            position(controller->alertViewController()));
  EXPECT_EQ(position(controller->childViewController()), 0);
}

// Each root state's screen, drawn; with VELLOMAR_SCREEN_RENDERS set to a
// folder, written there as PNG files for a person to look at.
TEST_F(RootFlowTest, EveryRootStateDrawsItsScreen) {
  test.root->settingsController()->setIsFirstRun(false);
  start();
  auto model = controller->viewModel();
  auto builder = test.root;
  struct Shot {
    std::string name;
    RootState state;
  };
  const std::vector<Shot> shots{
      {"splash", {RootState::Splash{builder->createSplashScreenViewModel([] {})}}},
      {"sign-in-password",
       {RootState::AuthenticatingUser{builder->createUserLoginViewModel(true, [] {})}}},
      {"sign-in-link",
       {RootState::AuthenticatingUser{builder->createUserLoginViewModel(false, [] {})}}},
      {"pin-set",
       {RootState::AuthenticatedNeedingPin{builder->createPinPadViewModel(
           PinMode::set, "", [](const std::string&) {}, [] {})}}},
      {"pin-confirm",
       {RootState::AuthenticatedNeedingPin{builder->createPinPadViewModel(
           PinMode::confirm, "1234", [](const std::string&) {}, [] {})}}},
      {"pin-enter",
       {RootState::CheckingUserPin{builder->createPinPadViewModel(
           PinMode::enter, "1234", [](const std::string&) {}, [] {})}}},
      {"dashboard", {RootState::ShowingDashboard{builder->createDashboardViewModel([] {})}}},
      {"home", {RootState::ShowingHome{builder->createHomeViewModel()}}},
  };
  // Pictures of the screens for a person, when asked for them.
  const bool pictures = std::getenv("VELLOMAR_SCREEN_RENDERS") != nullptr;
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.name);
    model->rootState = shot.state;
    settle();
    ASSERT_TRUE(controller->childViewController());
    EXPECT_EQ(screenCount(), 1u) << childNames();
    auto image = ViewRenderer::image(*window, 1);
    ASSERT_TRUE(image);
    if (pictures) testsupport::writePictureForAPerson(*window, shot.name + ".png");
  }

  // The pad with two digits in, then busy with all four in (the sparkles
  // stand in for the dots). Its step change waits a minute, so a slow
  // machine still finds it busy.
  auto pad = makeViewModel<PinPadViewModel>(
      test.root, PinViewState::loggedIn, PinMode::set, "", [](const std::string&) {}, [] {}, 60.0);
  model->rootState = {RootState::AuthenticatedNeedingPin{pad}};
  settle();
  pad->tap(PinPadDigit::digit1);
  pad->tap(PinPadDigit::digit2);
  settle();
  if (pictures) testsupport::writePictureForAPerson(*window, "pin-two-digits.png");
  pad->tap(PinPadDigit::digit3);
  pad->tap(PinPadDigit::digit4);
  settle();
  EXPECT_TRUE(pad->isBusy.get());
  EXPECT_TRUE(DeclarativeTesting::findView<SparklesIcon>(host(controller->childViewController())));
  if (pictures) testsupport::writePictureForAPerson(*window, "pin-busy.png");

  // The e-mail link screen has no root state of its own.
  auto link = makeViewController<AwaitEmailLinkViewController>(
      builder->createAwaitEmailLinkViewModel("olivia.bennett@harbourfinch.example"));
  window->setRootViewController(link);
  settle();
  EXPECT_TRUE(DeclarativeTesting::findText(
      host(link), Translatable::localized("awaitemaillinkview-response-title")));
  if (pictures) testsupport::writePictureForAPerson(*window, "email-link.png");
}

}  // namespace
