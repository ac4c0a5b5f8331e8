#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class DetailSkillsViewController;
class DetailSkillsViewModel;

// Opens DetailSkillsViewController over its view model (see ScreenOpener.h).
template <>
struct ScreenOpener<DetailSkillsViewController> {
  static std::shared_ptr<UIViewController> open(
      const std::shared_ptr<DetailSkillsViewModel>& viewModel);
};
