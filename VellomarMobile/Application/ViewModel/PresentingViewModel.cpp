/*
 * Supplies the presenter defaults: dismissals and picked menu entries do nothing unless
 * overridden, while one published flag holds the floating menu's state.
 */
#include "VellomarMobile/Application/ViewModel/PresentingViewModel.h"

#include "Platform/UI/UIColor.h"

std::optional<UIColor> PresentingViewModel::navigationBarColor() const {
  if (auto type = viewModelColorType()) return viewModelColor(*type);
  return std::nullopt;
}

void PresentingViewModel::childViewModelDidDismiss(DismissMode) {}

void PresentingViewModel::floatingActionButtonTapped(const FloatingActionType&) {}

void PresentingViewModel::floatingActionButtonTapped() {
  displayFloatingState = !displayFloatingState.get();
}

void PresentingViewModel::hideFloatingActionView() {
  displayFloatingState = false;
}

void PresentingViewModel::menuActionButtonTapped() {
  // A virtual call, so overriding the toggle changes this button too.
  floatingActionButtonTapped();
}
