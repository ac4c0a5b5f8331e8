/*
 * Opens the PIN settings from their view model and hands callers only the base controller type.
 */
#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class PinSettingsViewController;
class PinSettingsViewModel;

template <>
struct ScreenOpener<PinSettingsViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<PinSettingsViewModel>& viewModel);
};
