#pragma once

#include <memory>

#include "VellomarMobile/Application/ViewModel/PageViewModel.h"

// The model of the support section of the settings screen. The section's
// two actions, the support mail and the store review, are the settings
// screen model's; this one has no state of its own.
class SettingsSupportViewModel : public PageViewModel {
 public:
  template <class Root>
  SettingsSupportViewModel(const std::shared_ptr<Root>& dependencies,
                           const std::shared_ptr<PresentingViewModel>& presentingViewModel)
      : PageViewModel(PageDependencies(dependencies), presentingViewModel) {}
};
