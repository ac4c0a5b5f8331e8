#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class DetailFolderViewController;
class DetailFolderViewModel;

// Opens DetailFolderViewController over its view model (see ScreenOpener.h).
template <>
struct ScreenOpener<DetailFolderViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<DetailFolderViewModel>& viewModel);
};
