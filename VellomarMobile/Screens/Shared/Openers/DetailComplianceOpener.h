#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class DetailComplianceViewController;
class DetailComplianceViewModel;

// Opens DetailComplianceViewController over its view model (see ScreenOpener.h).
template <>
struct ScreenOpener<DetailComplianceViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<DetailComplianceViewModel>& viewModel);
};
