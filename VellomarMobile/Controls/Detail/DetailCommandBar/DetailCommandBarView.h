#pragma once

#include <memory>
#include <string>

#include "Platform/UI/UIButton.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Detail/DetailCommandBar/DetailCommandBarViewModel.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"

// The floating, pill-shaped action bar of a record screen: one full-size
// button with an icon and a title in the brand colour (darker while
// pressed) whose tap reaches the view model's leading action. The bar
// keeps a trailing title and icon but shows no second button; its natural
// size still counts two button widths and a hairline (201 × 48 points).
// A tap without a view model does nothing. The bar does not observe its
// view model.
//
// Made with makeView<DetailCommandBarView>(viewModel, leadingTitle,
// leadingIcon, trailingTitle, trailingIcon). Main thread only.
class DetailCommandBarView : public BindableView<DetailCommandBarViewModel> {
  UI_TYPE_NAME(DetailCommandBarView)

 public:
  DetailCommandBarView(std::shared_ptr<DetailCommandBarViewModel> viewModel,
                       std::string leadingTitle, std::string leadingIcon, std::string trailingTitle,
                       std::string trailingIcon);

  const std::shared_ptr<UIButton>& leadingButton();
  const std::shared_ptr<UIButton>& trailingButton();

  CGSize intrinsicContentSize() const override {
    return {Sizes::commandButtonWidth + 1 + Sizes::commandButtonWidth, Sizes::commandButtonHeight};
  }

  // Binds the view model, then builds the bar.
  void didInit();

 private:
  std::shared_ptr<UIButton> makeButton(const std::string& title, const std::string& icon,
                                       bool leading);

  std::shared_ptr<UIButton> leadingButton_;
  std::shared_ptr<UIButton> trailingButton_;
  std::string leadingTitle_;
  std::string leadingIcon_;
  std::string trailingTitle_;
  std::string trailingIcon_;
};
