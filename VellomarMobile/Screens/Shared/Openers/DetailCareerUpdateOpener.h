#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class DetailCareerUpdateViewController;
class DetailCareerUpdateViewModel;

// Opens DetailCareerUpdateViewController over its view model (see ScreenOpener.h).
template <>
struct ScreenOpener<DetailCareerUpdateViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<DetailCareerUpdateViewModel>& viewModel);
};
