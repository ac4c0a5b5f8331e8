#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class DetailPhoneViewController;
class DetailPhoneViewModel;

// Opens DetailPhoneViewController over its view model (see ScreenOpener.h).
template <>
struct ScreenOpener<DetailPhoneViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<DetailPhoneViewModel>& viewModel);
};
