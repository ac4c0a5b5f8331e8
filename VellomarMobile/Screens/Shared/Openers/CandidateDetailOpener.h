#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class CandidateDetailViewController;
class CandidateDetailViewModel;

// Opens CandidateDetailViewController over its view model (see ScreenOpener.h).
template <>
struct ScreenOpener<CandidateDetailViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<CandidateDetailViewModel>& viewModel);
};
