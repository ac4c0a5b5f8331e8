#pragma once

#include <memory>

#include "Platform/Reactive/Published.h"
#include "VellomarMobile/Application/RootState.h"
#include "VellomarMobile/Application/ViewModel/MultiPageViewModel.h"

class StateController;

// Decides which top-level screen the app shows and publishes it as
// `rootState`, which starts at `none`. The root view controller owns it and
// shows the screen of each state.
//
// When the root view first appears, the first run after installation clears
// the keychain, so no session or PIN of an earlier installation is used.
// The sign-in, PIN pad, dashboard and home states are entered by the flows
// of those screens.
class RootViewModel : public MultiPageViewModel {
 public:
  RootViewModel(const std::shared_ptr<StateController>& dependencies,
                const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  Published<RootState> rootState{this, RootState::none()};

  // The start of the flow; every call repeats it.
  void viewAppeared() override;

 protected:
  const std::shared_ptr<StateController>& dependencies() const { return dependencies_; }

 private:
  void resetKeychainOnFirstRun();

  std::shared_ptr<StateController> dependencies_;
};
