/*
 * Makes the resume screen available to callers that hold its view model but not its full
 * definition.
 */
#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class DetailResumeViewController;
class DetailResumeViewModel;

template <>
struct ScreenOpener<DetailResumeViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<DetailResumeViewModel>& viewModel);
};
