#pragma once

#include <functional>
#include <memory>

#include "Platform/UI/UIButton.h"
#include "VellomarMobile/Application/ViewModel/MenuActionButtonViewModel.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"

// The round floating add button of the home and record screens: a plus on
// a coloured disc (darker while pressed) with a soft shadow. Each tap goes
// to the view model; without one a tap does nothing.
class MenuActionButton : public BindableView<MenuActionButtonViewModel> {
  UI_TYPE_NAME(MenuActionButton)

 public:
  explicit MenuActionButton(std::shared_ptr<MenuActionButtonViewModel> viewModel = nullptr);

  CGSize intrinsicContentSize() const override;
  const std::shared_ptr<UIButton>& button() const { return button_; }

 private:
  std::shared_ptr<UIButton> button_;
};

// The same button calling a closure; without one it ignores taps.
class SimpleMenuActionButton : public UIView {
  UI_TYPE_NAME(SimpleMenuActionButton)

 public:
  explicit SimpleMenuActionButton(std::function<void()> onTapped = nullptr);

  CGSize intrinsicContentSize() const override;
  const std::shared_ptr<UIButton>& button() const { return button_; }

 private:
  std::function<void()> onTapped_;
  std::shared_ptr<UIButton> button_;
};
