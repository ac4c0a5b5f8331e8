#pragma once

#include <memory>

#include "VellomarMobile/Screens/Settings/SettingsTitleBarView.h"

// The PIN settings' title bar: the settings bar's back button with the PIN
// settings' title. Made with makeView<PinSettingsTitleBarView>(viewModel).
class PinSettingsTitleBarView : public SettingsTitleBarView {
  UI_TYPE_NAME(PinSettingsTitleBarView)

 public:
  explicit PinSettingsTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel)
      : SettingsTitleBarView(std::move(viewModel), "pinview-title") {}
};
