#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class CompanyDetailViewController;
class CompanyDetailViewModel;

// Opens CompanyDetailViewController over its view model (see ScreenOpener.h).
template <>
struct ScreenOpener<CompanyDetailViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<CompanyDetailViewModel>& viewModel);
};
