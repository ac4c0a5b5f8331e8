/*
 * Declares the PIN pad's opener, which returns the screen as a plain `UIViewController`.
 */
#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class PinPadViewController;
class PinPadViewModel;

template <>
struct ScreenOpener<PinPadViewController> {
  static std::shared_ptr<UIViewController> open(const std::shared_ptr<PinPadViewModel>& viewModel);
};
