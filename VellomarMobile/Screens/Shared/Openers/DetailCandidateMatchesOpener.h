/*
 * Lets callers open the candidate matches screen from its view model while both classes stay
 * incomplete, so neither class's header is needed.
 */
#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class DetailCandidateMatchesViewController;
class DetailCandidateMatchesViewModel;

// Opens DetailCandidateMatchesViewController over its view model (see ScreenOpener.h).
template <>
struct ScreenOpener<DetailCandidateMatchesViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<DetailCandidateMatchesViewModel>& viewModel);
};
