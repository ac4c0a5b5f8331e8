#include "VellomarMobile/Controls/UIKit/SelectionButtons.h"

#include <utility>

#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

namespace {

// Unchecked and checked in the asset's own colours; disabled as the checked
// image in the tint colour.
void setSelectionImages(UIButton& button, const std::string& unchecked,
                        const std::string& checked) {
  auto image = [](const std::string& name, UIImage::RenderingMode mode) {
    auto asset = UIImage::named(name);
    return asset ? asset->withRenderingMode(mode) : nullptr;
  };
  button.setImage(image(unchecked, UIImage::RenderingMode::alwaysOriginal),
                  UIControl::State::normal());
  button.setImage(image(checked, UIImage::RenderingMode::alwaysOriginal),
                  UIControl::State::selected());
  button.setImage(image(checked, UIImage::RenderingMode::alwaysTemplate),
                  UIControl::State::disabled());
}

}  // namespace

CheckButton::CheckButton(bool isChecked) : UIButton(CGRect{}) {
  setSelectionImages(*this, "icon_checkbox_unSelected", "icon_checkbox_selected");
  setSelected(isChecked);
}

RadioButton::RadioButton(bool isChecked) : UIButton(CGRect{}) {
  setSelectionImages(*this, "icon_radio_unSelected", "icon_radio_selected");
  setSelected(isChecked);
}

FatFingersButton::FatFingersButton(const CGRect& frame) : UIButton(frame), inset(-Sizes::spacingS) {}

bool FatFingersButton::pointInside(CGPoint point, const UIEvent*) const {
  return bounds().insetBy(inset, inset).contains(point);
}

ActionLoadingButton::ActionLoadingButton(const std::string& title, const UIColor& buttonColor,
                                         const UIColor& progressColor,
                                         std::shared_ptr<UIAction> onTapped)
    : UIView(CGRect{}),
      button_(fluent(std::make_shared<UIButton>())
                  .withTitleColor(buttonColor, UIControl::State::normal())
                  .withTitleColor(buttonColor.withAlphaComponent(0.5), UIControl::State::disabled())
                  .withTitle(title, UIControl::State::normal())
                  .withTitleFont(Fonts::titleBarCompletionButton())
                  .withUserInteraction(onTapped != nullptr)
                  .withAction(onTapped)
                  .withCompressionResistance(UILayoutPriority::required(),
                                             {NSLayoutConstraint::Axis::horizontal})),
      progressView_(fluent(std::make_shared<UIActivityIndicatorView>(
                               UIActivityIndicatorView::Style::medium))
                        .withColor(progressColor)),
      container_(fluent(std::make_shared<UIStackView>())
                     .withAxis(UIStackView::Axis::vertical)
                     .withArrangedSubviews({button_, progressView_})) {
  progressView_->setHidden(true);
  addConstrainedSubviews(*this, {container_});
  constrainToEdges(container_, *this, ViewPinning::allEdges());
}

void ActionLoadingButton::enableActionButton(bool enabled) {
  button_->setEnabled(enabled);
}

void ActionLoadingButton::updateActionButtonState(bool busy) {
  button_->setHidden(busy);
  progressView_->setHidden(!busy);
  if (busy) {
    progressView_->startAnimating();
  } else {
    progressView_->stopAnimating();
  }
}

CGSize ActionLoadingButton::intrinsicContentSize() const {
  return {Sizes::fabWidth, Sizes::fabHeight};
}
