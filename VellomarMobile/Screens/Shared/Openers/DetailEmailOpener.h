#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class DetailEmailViewController;
class DetailEmailViewModel;

// Opens DetailEmailViewController over its view model (see ScreenOpener.h).
template <>
struct ScreenOpener<DetailEmailViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<DetailEmailViewModel>& viewModel);
};
