/*
 * Declares the settings screen's opener, keeping its controller and model incomplete for callers.
 */
#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class SettingsViewController;
class SettingsViewModel;

template <>
struct ScreenOpener<SettingsViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<SettingsViewModel>& viewModel);
};
