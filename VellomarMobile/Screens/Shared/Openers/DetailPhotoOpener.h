/*
 * Declares the opener that makes the photo screen from its view model, both classes only
 * forward-declared.
 */
#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class DetailPhotoViewController;
class DetailPhotoViewModel;

template <>
struct ScreenOpener<DetailPhotoViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<DetailPhotoViewModel>& viewModel);
};
