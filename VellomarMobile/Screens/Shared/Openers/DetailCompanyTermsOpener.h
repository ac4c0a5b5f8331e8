#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class DetailCompanyTermsViewController;
class DetailCompanyTermsViewModel;

// Opens DetailCompanyTermsViewController over its view model (see ScreenOpener.h).
template <>
struct ScreenOpener<DetailCompanyTermsViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<DetailCompanyTermsViewModel>& viewModel);
};
