#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class DetailSuitabilityViewController;
class DetailSuitabilityViewModel;

// Opens DetailSuitabilityViewController over its view model (see ScreenOpener.h).
template <>
struct ScreenOpener<DetailSuitabilityViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<DetailSuitabilityViewModel>& viewModel);
};
