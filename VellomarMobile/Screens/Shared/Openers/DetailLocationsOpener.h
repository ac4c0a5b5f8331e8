#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class DetailLocationsViewController;
class DetailLocationsViewModel;

// Opens DetailLocationsViewController over its view model (see ScreenOpener.h).
template <>
struct ScreenOpener<DetailLocationsViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<DetailLocationsViewModel>& viewModel);
};
