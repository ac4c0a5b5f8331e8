#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class DetailSubsidiariesViewController;
class DetailSubsidiariesViewModel;

// Opens DetailSubsidiariesViewController over its view model (see ScreenOpener.h).
template <>
struct ScreenOpener<DetailSubsidiariesViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<DetailSubsidiariesViewModel>& viewModel);
};
