#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class DetailOtherContactsViewController;
class DetailOtherContactsViewModel;

// Opens DetailOtherContactsViewController over its view model (see ScreenOpener.h).
template <>
struct ScreenOpener<DetailOtherContactsViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<DetailOtherContactsViewModel>& viewModel);
};
