#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class DetailCustomFieldsViewController;
class DetailCustomFieldsViewModel;

// Opens DetailCustomFieldsViewController over its view model (see ScreenOpener.h).
template <>
struct ScreenOpener<DetailCustomFieldsViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<DetailCustomFieldsViewModel>& viewModel);
};
