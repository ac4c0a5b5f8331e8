#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class DetailSummaryViewController;
class DetailSummaryViewModel;

// Opens DetailSummaryViewController over its view model (see ScreenOpener.h).
template <>
struct ScreenOpener<DetailSummaryViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<DetailSummaryViewModel>& viewModel);
};
