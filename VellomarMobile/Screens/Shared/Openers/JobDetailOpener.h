#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class JobDetailViewController;
class JobDetailViewModel;

// Opens JobDetailViewController over its view model (see ScreenOpener.h).
template <>
struct ScreenOpener<JobDetailViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<JobDetailViewModel>& viewModel);
};
