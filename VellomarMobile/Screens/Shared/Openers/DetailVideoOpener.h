/*
 * Declares how the video screen is opened from a shared view model, without including either
 * class.
 */
#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class DetailVideoViewController;
class DetailVideoViewModel;

template <>
struct ScreenOpener<DetailVideoViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<DetailVideoViewModel>& viewModel);
};
