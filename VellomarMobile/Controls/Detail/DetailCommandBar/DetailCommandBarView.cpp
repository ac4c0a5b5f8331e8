/*
 * Building and tap routing are split here: didInit gets the leading button from its lazy getter
 * and pins it to the bar's edges, while makeButton gives a button a closure that finds the bar
 * again at tap time and calls its view model. The getters rely on weak_from_this, so the bar needs
 * a shared owner before either first runs; that is why the constructor only stores the titles and
 * icons.
 */
#include "VellomarMobile/Controls/Detail/DetailCommandBar/DetailCommandBarView.h"

#include <utility>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"

DetailCommandBarView::DetailCommandBarView(std::shared_ptr<DetailCommandBarViewModel> viewModel,
                                           std::string leadingTitle, std::string leadingIcon,
                                           std::string trailingTitle, std::string trailingIcon)
    : BindableView(std::move(viewModel)),
      leadingTitle_(std::move(leadingTitle)),
      leadingIcon_(std::move(leadingIcon)),
      trailingTitle_(std::move(trailingTitle)),
      trailingIcon_(std::move(trailingIcon)) {}

void DetailCommandBarView::didInit() {
  BindableView::didInit();
  const auto& button = leadingButton();
  addConstrainedSubviews(*this, {button});
  NSLayoutConstraint::activate(fill(*button, *this, ViewPinning::allEdges()));
  // Half the height rounds the ends into semicircles: a 48-point bar gets a radius of 24.
  fluent(std::static_pointer_cast<UIView>(shared_from_this()))
      .withBackgroundColor(Colors::commandBarBackground())
      .withCornerRadius(Sizes::commandButtonHeight / 2)
      .withShadow(0, 8, 12, Colors::shadow(), 0.15f)
      .withMaskToBounds(true);
}

// Made on the first call and kept. A first call before the bar has a shared owner would keep a
// button whose taps reach nothing.
const std::shared_ptr<UIButton>& DetailCommandBarView::leadingButton() {
  if (!leadingButton_) leadingButton_ = makeButton(leadingTitle_, leadingIcon_, true);
  return leadingButton_;
}

const std::shared_ptr<UIButton>& DetailCommandBarView::trailingButton() {
  if (!trailingButton_) {
    trailingButton_ = fluent(makeButton(trailingTitle_, trailingIcon_, false)).withClipping(true);
  }
  return trailingButton_;
}

std::shared_ptr<UIButton> DetailCommandBarView::makeButton(const std::string& title,
                                                           const std::string& icon, bool leading) {
  // The bar owns the button and the button holds the closure, so a strong pointer here would form
  // a cycle that keeps both alive.
  std::weak_ptr<NSObject> weak = weak_from_this();
  return fluent(std::make_shared<UIButton>(UIButton::ButtonType::custom))
      .withImageNamed(icon, UIControl::State::normal(), UIImage::RenderingMode::alwaysTemplate)
      .withImageTintColor(Colors::textInverse())
      .withTitle(title, UIControl::State::normal())
      .withTitleFont(Fonts::textTitle())
      .withTitleColor(Colors::textInverse(), UIControl::State::normal())
      .withImageTitleSpacing(Sizes::spacingXS)
      .withBackgroundColor(Colors::actionButtonPressedBackground(), UIControl::State::highlighted())
      .withBackgroundColor(Colors::actionButtonBackground(), UIControl::State::normal())
      .withAction([weak, leading](UIControl*) {
        auto self = std::static_pointer_cast<DetailCommandBarView>(weak.lock());
        // An expired pointer casts to null, so this also covers a bar that is gone. The view model
        // is looked up per tap, not captured.
        if (!self || !self->viewModel) return;
        if (leading) {
          self->viewModel->commandBarLeadingButtonTapped();
        } else {
          self->viewModel->commandBarTrailingButtonTapped();
        }
      });
}
