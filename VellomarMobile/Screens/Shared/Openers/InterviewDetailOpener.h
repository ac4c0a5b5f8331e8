/*
 * Specializes the opener for the interview screen, so that callers need only the two forward
 * declarations below.
 */
#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class InterviewDetailViewController;
class InterviewDetailViewModel;

template <>
struct ScreenOpener<InterviewDetailViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<InterviewDetailViewModel>& viewModel);
};
