/*
 * Opens the task screen from its shared view model, with neither class's definition needed by
 * callers.
 */
#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class TaskDetailViewController;
class TaskDetailViewModel;

template <>
struct ScreenOpener<TaskDetailViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<TaskDetailViewModel>& viewModel);
};
