/*
 * Clears the keychain when the root view appears with the first-run flag true or absent; once the
 * flag is stored as false, later appearances leave the keychain alone.
 */
#include "VellomarMobile/Application/RootViewModel.h"

#include "VellomarMobile/Application/StateController.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/SettingsController.h"

RootViewModel::RootViewModel(const std::shared_ptr<StateController>& dependencies,
                             const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : MultiPageViewModel(dependencies, presentingViewModel), dependencies_(dependencies) {}

void RootViewModel::viewAppeared() {
  resetKeychainOnFirstRun();
}

void RootViewModel::resetKeychainOnFirstRun() {
  auto settings = dependencies_->settingsController();
  // Never stored counts as the first run.
  if (settings->isFirstRun().value_or(true)) {
    dependencies_->keyChainController()->reset();
    // Stored only after the reset, so a reset that throws leaves the flag as it was and the next
    // appearance tries again.
    settings->setIsFirstRun(false);
  }
}
