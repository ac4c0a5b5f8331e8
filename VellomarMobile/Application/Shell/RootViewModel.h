#pragma once

#include <memory>
#include <string>

#include "Platform/Reactive/Published.h"
#include "VellomarMobile/Application/Shell/RootState.h"
#include "VellomarMobile/Application/ViewModel/MultiPageViewModel.h"

class StateController;
enum class PinViewState;
enum class PinMode;

// Decides which top-level screen the app shows and publishes it as
// `rootState`, which starts at `none`: the sign-in screen, the PIN pad (to
// set a new PIN or enter the stored one), the daily dashboard or the home
// screen. Every change of state makes the new screen's view model anew.
//
// When the root view first appears, the first run after installation clears
// the keychain, so no session or PIN of an earlier installation is used;
// then a stored PIN leads to the PIN pad, and anything else to the sign-in
// screen (a stored session alone never skips it). The API facade's logout
// and exit lead back here.
//
// The handlers given to the child view models hold this one weakly. Used on
// the main thread.
class RootViewModel : public MultiPageViewModel {
 public:
  RootViewModel(const std::shared_ptr<StateController>& dependencies,
                const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  Published<RootState> rootState{this, RootState::none()};

  // The start of the flow; every call repeats it.
  void viewAppeared() override;

  // After a password sign-in: a new PIN is asked for.
  virtual void authenticated();
  // The PIN pad succeeded: the PIN is stored, off the main thread while the
  // pad waits, then the dashboard or (when the user hid it) the home screen
  // follows. A PIN the keychain did not keep leaves the pad up, saying why.
  virtual void match(const std::string& pin);
  // The user left the PIN pad (or the facade's exit ran): the stored PIN
  // goes and the sign-in screen follows.
  virtual void exit();
  // The facade's logout: back to the PIN pad while a PIN is stored.
  virtual void logout();
  virtual void dashboardCompleted();
  virtual void splashScreenCompleted();
  virtual void testOptionsCompleted();

 protected:
  const std::shared_ptr<StateController>& dependencies() const { return dependencies_; }

 private:
  std::weak_ptr<RootViewModel> weakSelf();
  void resetKeychainOnFirstRun();
  void setInitialState(PinViewState pinViewState);
  std::shared_ptr<SplashScreenViewModel> makeSplashScreenViewModel();
  std::shared_ptr<PinPadViewModel> makePinPadViewModel(PinViewState pinViewState, PinMode pinMode,
                                                       const std::string& initialPin);
  // The PIN pad on screen; none in a state without one.
  std::shared_ptr<PinPadViewModel> shownPinPad() const;
  void showAfterPin();
  std::shared_ptr<UserLoginViewModel> makeUserLoginViewModel();
  std::shared_ptr<DashboardViewModel> makeDashboardViewModel();
  std::shared_ptr<HomeViewModel> makeHomeViewModel();

  std::shared_ptr<StateController> dependencies_;
};
