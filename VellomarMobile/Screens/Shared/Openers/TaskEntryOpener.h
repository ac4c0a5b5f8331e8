#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class TaskEntryViewController;
class TaskEntryViewModel;

// Opens TaskEntryViewController over its view model (see ScreenOpener.h).
template <>
struct ScreenOpener<TaskEntryViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<TaskEntryViewModel>& viewModel);
};
