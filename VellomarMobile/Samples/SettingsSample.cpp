/*
 * Shows the app's settings screen in place of home, signed in with preview data, and reports what
 * happens there. makeRootViewController prepares the opener and the stored settings, then builds a
 * root view controller that acts as its own delegate. Its view model goes straight to home, for
 * which makeScreen puts the settings in a navigation controller; other states keep the app's
 * screens. A watcher polls the stored settings and follows the signed-in user. All of them tell
 * what they see through copies of one Report.
 */
#include "VellomarMobile/Samples/SettingsSample.h"

#include <utility>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Foundation/URLOpener.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Application/Shell/RootViewController.h"
#include "VellomarMobile/Application/Shell/RootViewModel.h"
#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Controls/UIKit/ViewController.h"
#include "VellomarMobile/Models/User/CurrentUser.h"
#include "VellomarMobile/Networking/URLHelpers.h"
#include "VellomarMobile/Samples/SampleDelegates.h"
#include "VellomarMobile/Screens/Login/PinPadViewModel.h"
#include "VellomarMobile/Screens/Settings/SettingsViewController.h"

namespace SettingsSample {
namespace {

using Report = SettingsSample::Report;

// Every allowed link counts as openable; opening one only tells it.
class SettingsSampleOpener : public URLOpener {
 public:
  explicit SettingsSampleOpener(Report report) : report_(std::move(report)) {}
  bool canOpenURL(const URL& url) override { return isAllowed(url); }
  // Answers success without handing the link to anything, so the caller goes on as if an app had
  // opened it. The completion may be empty.
  void open(const URL& url, Completion completion) override {
    report_("opened " + url.absoluteString());
    if (completion) completion(true);
  }

 private:
  Report report_;
};

class SettingsSampleNavigationDelegate : public UINavigationControllerDelegate {
 public:
  explicit SettingsSampleNavigationDelegate(Report report) : report_(std::move(report)) {}
  // Tells each screen the navigation controller has finished showing, so going back is reported as
  // well as going forward.
  void didShow(UINavigationController&, UIViewController& controller, bool) override {
    report_("showing " + std::string(controller.typeName()));
  }

 private:
  Report report_;
};

// The root flow, which opens on the home screen (here the settings) as
// though the stored PIN had just been entered.
class SettingsSampleRootViewModel : public RootViewModel {
 public:
  using RootViewModel::RootViewModel;

  void viewAppeared() override {
    RootViewModel::viewAppeared();
    // The view can appear more than once; without the flag each appearance would lead back to
    // home, even from the PIN pad or after signing out.
    if (started_) return;
    started_ = true;
    dashboardCompleted();
  }

 private:
  bool started_ = false;
};

// The app's root view controller with the settings in a navigation
// controller in place of the home screen.
class SettingsSampleRootController : public RootViewController, public RootViewControllerDelegate {
  UI_TYPE_NAME(SettingsSampleRootController)

 public:
  // The navigation delegate copies the member report_, as the parameter has been moved from by
  // then. That needs report_ to stay declared before navigationDelegate_, since members are built
  // in the order of their declaration.
  SettingsSampleRootController(const std::shared_ptr<StateController>& root, Report report)
      : RootViewController(makeViewModel<SettingsSampleRootViewModel>(root, nullptr), root),
        root_(root),
        report_(std::move(report)),
        navigationDelegate_(std::make_shared<SettingsSampleNavigationDelegate>(report_)) {}

  void didSetView(const RootState& state) override {
    auto screen = childViewController();
    if (!screen) return;
    // The settings' navigation tells the screen on top of it.
    const auto* navigation = dynamic_cast<UINavigationController*>(screen.get());
    // For home the child is the navigation controller, so its top screen is named instead; it may
    // have none, and then nothing is told.
    const UIViewController* shown = navigation ? navigation->topViewController() : screen.get();
    if (shown) report_("showing " + std::string(shown->typeName()));
    // The pad serves two cases that share one controller type, so its state is told on a line of
    // its own after "showing".
    if (auto* pin = std::get_if<RootState::CheckingUserPin>(&state.value)) {
      report_(pin->viewModel->pinViewState() == PinViewState::loggedOut ? "pad loggedOut"
                                                                        : "pad loggedIn");
    }
  }
  void didShowAlert(const AlertMessage&) override {}
  void didHideAlert() override {}
  void didShowToast(const ToastMessage&) override {}
  void didHideToast() override {}
  void didShowSelector(const SelectorMessage&) override {}
  void didHideSelector() override {}
  void didShowActionSheet(const ActionSheetOption&) override {}
  void didHideActionSheet() override {}

 protected:
  std::shared_ptr<UIViewController> makeScreen(const RootState& state) override {
    if (!std::holds_alternative<RootState::ShowingHome>(state.value)) {
      return RootViewController::makeScreen(state);
    }
    // Home needs a user to build the settings for; with none there is no screen, and didSetView
    // returns early when there is no child.
    const auto& user = root_->apiController()->currentUser.get();
    if (!user) return nullptr;
    auto settings =
        makeViewController<SettingsViewController>(root_->createSettingsViewModel(user->user));
    auto navigation = std::make_shared<NavigationController>(settings);
    // The delegate is a field of this controller, so it lives on for navigation controllers made
    // when home is shown again.
    navigation->setDelegate(navigationDelegate_);
    return navigation;
  }

 private:
  std::shared_ptr<StateController> root_;
  Report report_;
  std::shared_ptr<SettingsSampleNavigationDelegate> navigationDelegate_;
};

// Tells the stored settings, the PIN's changes and the facade's user as
// they change.
class SettingsSampleWatcher {
 public:
  SettingsSampleWatcher(const std::shared_ptr<StateController>& root, Report report)
      : root_(root), report_(std::move(report)) {
    // The starting values are read before the timer runs, so the first poll tells only what has
    // changed since, not the values themselves.
    hideDashboard_ = root->settingsController()->hideDashboard();
    biometrics_ = root->settingsController()->isBiometricsEnabled();
    pin_ = root->keyChainController()->pin();
    timer_ = Timer::scheduledTimer(0.1, true, [this](Timer&) { poll(); });
    root->apiController()
        ->currentUser.publisher()
        .dropFirst()
        .sink([report = report_](const std::optional<CurrentUser>& user) {
          report(user ? "signed in" : "signed out");
        })
        .store(subscriptions_);
  }
  // The timer's block holds a plain pointer to the watcher, so the timer must stop before the
  // watcher is gone.
  ~SettingsSampleWatcher() { timer_->invalidate(); }

 private:
  // Compares with the last poll, so a change can be told up to 0.1 s late, and one undone between
  // two polls is not told at all.
  void poll() {
    auto root = root_.lock();
    if (!root) return;
    const bool hide = root->settingsController()->hideDashboard();
    if (hide != hideDashboard_) report_(std::string("hideDashboard ") + (hide ? "true" : "false"));
    hideDashboard_ = hide;
    const bool biometrics = root->settingsController()->isBiometricsEnabled();
    if (biometrics != biometrics_) {
      report_(std::string("biometrics ") + (biometrics ? "true" : "false"));
    }
    biometrics_ = biometrics;
    const auto pin = root->keyChainController()->pin();
    // Setting, replacing and removing the PIN all read the same, and the PIN itself is not
    // printed.
    if (pin != pin_) report_("pin changed");
    pin_ = pin;
  }

  std::weak_ptr<StateController> root_;
  Report report_;
  bool hideDashboard_;
  bool biometrics_;
  std::optional<std::string> pin_;
  std::shared_ptr<Timer> timer_;
  CancellableSet subscriptions_;
};

// Holds the sample's root and watcher for as long as the window shows it.
class SettingsSampleHolder : public SettingsSampleRootController {
 public:
  // The base takes a copy of the report and is built first, so moving it into the watcher
  // afterwards is in order. On destruction the watcher goes first and its timer stops while the
  // base still stands.
  SettingsSampleHolder(const std::shared_ptr<StateController>& root, Report report)
      : SettingsSampleRootController(root, report), watcher_(root, std::move(report)) {}

 private:
  SettingsSampleWatcher watcher_;
};

}  // namespace

std::shared_ptr<UIViewController> makeRootViewController(Report report) {
  setSharedURLOpener(std::make_shared<SettingsSampleOpener>(report));
  auto root = StateController::signedInPreview();
  auto settings = root->settingsController();
  // Everything stored is set before the holder is built: its watcher takes the values it finds as
  // the starting point, and a later call here would be reported as a change, such as "pin
  // changed".
  settings->setIsFirstRun(false);
  settings->setIsBiometricsEnabled(false);
  root->keyChainController()->setPin("1234");
  auto controller = std::make_shared<SettingsSampleHolder>(root, report);
  // Done here and not in the constructor, because a shared pointer to the controller exists only
  // once make_shared has returned.
  controller->setDelegate(std::static_pointer_cast<RootViewControllerDelegate>(controller));
  return controller;
}

std::string registerClasses() {
  return SampleDelegates::registerSample("settings", makeRootViewController);
}

}  // namespace SettingsSample
