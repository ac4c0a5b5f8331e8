/*
 * Runs the sign-in flow as a state machine: each step makes the next screen's view model with a
 * callback into this class, then assigns rootState. The start, a logout, an exit and a finished
 * splash or test-options screen all meet in setInitialState, which chooses between PIN pad and
 * sign-in by the stored PIN. Signing in leads to a pad that sets a PIN, and either kind of pad
 * leads on through match to the dashboard or home.
 */
#include "VellomarMobile/Application/Shell/RootViewModel.h"

#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Networking/DataAPI.h"
#include "VellomarMobile/Screens/Dashboard/DashboardViewModel.h"
#include "VellomarMobile/Screens/Home/HomeViewModel.h"
#include "VellomarMobile/Screens/Login/PinPadViewModel.h"
#include "VellomarMobile/Screens/Login/UserLoginViewModel.h"
#include "VellomarMobile/Screens/Splash/SplashScreenViewModel.h"

// The base class gets the same object; the copy kept here gives this class the full
// StateController.
RootViewModel::RootViewModel(const std::shared_ptr<StateController>& dependencies,
                             const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : MultiPageViewModel(dependencies, presentingViewModel), dependencies_(dependencies) {}

std::weak_ptr<RootViewModel> RootViewModel::weakSelf() {
  return sharedAs<RootViewModel>();
}

// The reset must come first, since setInitialState reads the PIN from the keychain.
void RootViewModel::viewAppeared() {
  resetKeychainOnFirstRun();
  setInitialState(PinViewState::loggedIn);
}

void RootViewModel::resetKeychainOnFirstRun() {
  auto settings = dependencies_->settingsController();
  // Never stored counts as the first run.
  if (settings->isFirstRun().value_or(true)) {
    // The keychain is cleared before the flag is stored. If the app ends between the two, the next
    // start clears it again instead of keeping old entries.
    dependencies_->keyChainController()->reset();
    settings->setIsFirstRun(false);
  }
}

// Sets the API facade's handlers before any state is published, so a logout or exit from the first
// screen on finds its way back here.
void RootViewModel::setInitialState(PinViewState pinViewState) {
  auto api = dependencies_->apiController();
  api->setOnLogout([weak = weakSelf()] {
    if (auto self = weak.lock()) self->logout();
  });
  api->setOnExit([weak = weakSelf()] {
    if (auto self = weak.lock()) self->exit();
  });
  // An empty stored PIN counts as none.
  const auto pin = dependencies_->keyChainController()->pin();
  if (pin && !pin->empty()) {
    // The pad gets the stored PIN to compare with, and pinViewState tells it whether a logout led
    // here.
    rootState = {
        RootState::CheckingUserPin{makePinPadViewModel(pinViewState, PinMode::enter, *pin)}};
    return;
  }
  auto login = makeUserLoginViewModel();
  // Whoever signed in last is most likely to sign in again: the form starts
  // with the e-mail address of the session kept on the device (none on a
  // first run).
  if (auto session = dependencies_->keyChainController()->dataAPI<DataAPI>()) {
    // Filled in before the state is published, so the form has the address from the start.
    login->userId = session->userId();
  }
  rootState = {RootState::AuthenticatingUser{std::move(login)}};
}

void RootViewModel::authenticated() {
  dependencies_->settingsController()->resetSettingsForNewUserIfNeeded(
      dependencies_->apiController()->currentUser.get());
  // A different user's recent records went with the settings just now.
  dependencies_->recentRecordsController()->updateRecentRecords();
  // In set mode there is no earlier PIN, hence the empty one.
  rootState = {RootState::AuthenticatedNeedingPin{
      makePinPadViewModel(PinViewState::loggedIn, PinMode::set, "")}};
}

// Serves both pads, entering as well as setting. A PIN that arrives when no pad is the current
// state is dropped.
void RootViewModel::match(const std::string& pin) {
  const auto pad = shownPinPad();
  if (!pad) return;
  pad->keepPin(pin, *dependencies_->keyChainController(),
               [weak = weakSelf(), shown = std::weak_ptr<PinPadViewModel>(pad)] {
                 auto self = weak.lock();
                 // Only while that pad is still the one on screen.
                 if (self && self->shownPinPad() == shown.lock()) self->showAfterPin();
               });
}

// Reads the pad out of rootState and keeps no second pointer that could fall out of step with the
// screen.
std::shared_ptr<PinPadViewModel> RootViewModel::shownPinPad() const {
  const RootState::Value& state = rootState.get().value;
  if (const auto* setting = std::get_if<RootState::AuthenticatedNeedingPin>(&state)) {
    return setting->viewModel;
  }
  if (const auto* checking = std::get_if<RootState::CheckingUserPin>(&state)) {
    return checking->viewModel;
  }
  return nullptr;
}

// The setting is read at this moment, so a change made earlier in the same run counts.
void RootViewModel::showAfterPin() {
  if (dependencies_->settingsController()->hideDashboard()) {
    rootState = {RootState::ShowingHome{makeHomeViewModel()}};
  } else {
    rootState = {RootState::ShowingDashboard{makeDashboardViewModel()}};
  }
}

// The PIN has to go before setInitialState looks for it; otherwise the PIN pad would come up again
// instead of the sign-in screen.
void RootViewModel::exit() {
  dependencies_->keyChainController()->setPin(std::nullopt);
  setInitialState(PinViewState::loggedIn);
}

// Leaves the stored PIN alone, so with one stored the user meets the pad in its logged-out form,
// and without one the sign-in screen.
void RootViewModel::logout() {
  setInitialState(PinViewState::loggedOut);
}

void RootViewModel::dashboardCompleted() {
  rootState = {RootState::ShowingHome{makeHomeViewModel()}};
}

void RootViewModel::splashScreenCompleted() {
  setInitialState(PinViewState::loggedIn);
}

void RootViewModel::testOptionsCompleted() {
  setInitialState(PinViewState::loggedIn);
}

std::shared_ptr<SplashScreenViewModel> RootViewModel::makeSplashScreenViewModel() {
  return viewModelBuilder()->createSplashScreenViewModel([weak = weakSelf()] {
    if (auto self = weak.lock()) self->splashScreenCompleted();
  });
}

std::shared_ptr<PinPadViewModel> RootViewModel::makePinPadViewModel(PinViewState pinViewState,
                                                                    PinMode pinMode,
                                                                    const std::string& initialPin) {
  // This object holds the pad through rootState, and the pad holds these closures, so a strong
  // pointer in them would keep both alive for good.
  auto weak = weakSelf();
  return viewModelBuilder()->createPinPadViewModel(
      pinViewState, pinMode, initialPin,
      [weak](const std::string& pin) {
        if (auto self = weak.lock()) self->match(pin);
      },
      [weak] {
        if (auto self = weak.lock()) self->exit();
      });
}

std::shared_ptr<UserLoginViewModel> RootViewModel::makeUserLoginViewModel() {
  return viewModelBuilder()->createUserLoginViewModel(true, [weak = weakSelf()] {
    if (auto self = weak.lock()) self->authenticated();
  });
}

std::shared_ptr<DashboardViewModel> RootViewModel::makeDashboardViewModel() {
  return viewModelBuilder()->createDashboardViewModel([weak = weakSelf()] {
    if (auto self = weak.lock()) self->dashboardCompleted();
  });
}

std::shared_ptr<HomeViewModel> RootViewModel::makeHomeViewModel() {
  return viewModelBuilder()->createHomeViewModel(1);
}
