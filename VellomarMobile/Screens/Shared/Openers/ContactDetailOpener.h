#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class ContactDetailViewController;
class ContactDetailViewModel;

// Opens ContactDetailViewController over its view model (see ScreenOpener.h).
template <>
struct ScreenOpener<ContactDetailViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<ContactDetailViewModel>& viewModel);
};
