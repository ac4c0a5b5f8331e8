#pragma once

#include <memory>
#include <string>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarView.h"

// The settings screen's title bar: a back button that hands the tap to the
// view model (`titleBarLeadingButtonTapped`) and the localised title,
// both in the inverse text colour over the brand band. Made with
// makeView<SettingsTitleBarView>(viewModel).
class SettingsTitleBarView : public DetailTitleBarView {
  UI_TYPE_NAME(SettingsTitleBarView)

 public:
  explicit SettingsTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel)
      : SettingsTitleBarView(std::move(viewModel), "settingsview-title") {}

  std::shared_ptr<UIView> leadingView() override { return backButton(); }
  std::shared_ptr<UIView> titleView() override { return titleLabel(); }

  const std::shared_ptr<UIButton>& backButton();
  const std::shared_ptr<UILabel>& titleLabel();

 protected:
  // A bar of the same look titled with another localisation key.
  SettingsTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel, std::string titleKey)
      : DetailTitleBarView(std::move(viewModel)), titleKey_(std::move(titleKey)) {}

 private:
  std::string titleKey_;
  std::shared_ptr<UIButton> backButton_;
  std::shared_ptr<UILabel> titleLabel_;
};
