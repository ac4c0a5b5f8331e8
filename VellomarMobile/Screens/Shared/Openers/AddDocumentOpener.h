#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class AddDocumentViewController;
class AddDocumentViewModel;

// Opens AddDocumentViewController over its view model (see ScreenOpener.h).
template <>
struct ScreenOpener<AddDocumentViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<AddDocumentViewModel>& viewModel);
};
