/*
 * Prepares the pictures of the selection controls once, at construction, one for each button
 * state, so that afterwards selecting or disabling a button is enough to change what it shows. A
 * named asset is preferred and a drawing made in code stands in for it. The other two controls are
 * a button with an adjustable touch area and a title that swaps places with a spinner inside a
 * stack view.
 */
#include "VellomarMobile/Controls/UIKit/SelectionButtons.h"

#include <utility>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/UIBezierPath.h"
#include "Platform/UI/UIGraphicsImageRenderer.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

namespace {

// The shapes of a selection control, in the brand colour, for when its
// image asset is missing: an outlined box or circle, filled and marked when
// checked.
std::shared_ptr<UIImage> drawnSelectionImage(bool round, bool checked) {
  constexpr CGFloat side = Sizes::iconL;
  return UIGraphicsImageRenderer({side, side}).image([&](UIGraphicsImageRendererContext& drawing) {
    CGContext& context = drawing.cgContext();
    // A stroke is centred on its path, so half of the 2-point line falls outside the box. The
    // 1-point border keeps that half within the image.
    const CGRect box{1, 1, side - 2, side - 2};
    const UIBezierPath outline =
        round ? UIBezierPath::ovalIn(box) : UIBezierPath::roundedRect(box, Sizes::radiusS);
    context.setStrokeColor(Colors::brandPrimary());
    context.setFillColor(Colors::brandPrimary());
    context.setLineWidth(2);
    // Stroking or filling uses up the context's current path, which is why each shape below is
    // added again just before it is painted.
    context.addPath(outline);
    if (!checked) {
      context.strokePath();
      return;
    }
    context.fillPath();
    // From here on painting is in white, on top of the filled shape, so these colours must not be
    // set before the fill above.
    context.setStrokeColor(UIColor::white());
    context.setFillColor(UIColor::white());
    if (round) {
      // The box starts at 1, so the dot runs from 8 to `side` - 8 in both directions.
      context.addPath(UIBezierPath::ovalIn(box.insetBy(7, 7)));
      context.fillPath();
      return;
    }
    UIBezierPath mark;
    // A tick in fixed points, with y growing downwards: down to the right, then up to the right.
    // The points do not scale with `side`, so another icon size needs new ones. It is drawn with
    // the 2-point line width set above.
    mark.move({6.5, 12.5});
    mark.addLine({10.5, 16.5});
    mark.addLine({17.5, 8});
    context.addPath(mark);
    context.strokePath();
  });
}

std::shared_ptr<UIImage> selectionImage(const std::string& name, bool round, bool checked,
                                        UIImage::RenderingMode mode) {
  auto image = UIImage::named(name);
  if (!image) image = drawnSelectionImage(round, checked);
  // An original image ignores the button's tint; a template image keeps only the opacity of its
  // shape and is painted in the tint colour.
  return image->withRenderingMode(mode);
}

// Unchecked and checked in the image's own colours; disabled as the checked
// image in the tint colour.
void setSelectionImages(UIButton& button, const std::string& unchecked, const std::string& checked,
                        bool round) {
  button.setImage(selectionImage(unchecked, round, false, UIImage::RenderingMode::alwaysOriginal),
                  UIControl::State::normal());
  button.setImage(selectionImage(checked, round, true, UIImage::RenderingMode::alwaysOriginal),
                  UIControl::State::selected());
  button.setImage(selectionImage(checked, round, true, UIImage::RenderingMode::alwaysTemplate),
                  UIControl::State::disabled());
}

}  // namespace

CheckButton::CheckButton(bool isChecked) : UIButton(CGRect{}) {
  setSelectionImages(*this, "icon_checkbox_unSelected", "icon_checkbox_selected", false);
  setSelected(isChecked);
}

RadioButton::RadioButton(bool isChecked) : UIButton(CGRect{}) {
  setSelectionImages(*this, "icon_radio_unSelected", "icon_radio_selected", true);
  setSelected(isChecked);
}

FatFingersButton::FatFingersButton(const CGRect& frame)
    : UIButton(frame), inset(-Sizes::spacingS) {}

// A negative inset makes the rectangle grow on every side: at -12, a button of 20 by 20 takes
// touches over 44 by 44. The superview is asked first, so the extra area counts only where it lies
// inside the superview.
bool FatFingersButton::pointInside(CGPoint point, const UIEvent*) const {
  return bounds().insetBy(inset, inset).contains(point);
}

// Members are initialised in the order the class declares them, so the stack must stay declared
// after the button and the spinner it takes in. A null `onTapped` turns the button's touches off
// but leaves its title at full strength, as it is not disabled.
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
      progressView_(
          fluent(std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorView::Style::medium))
              .withColor(progressColor)),
      container_(fluent(std::make_shared<UIStackView>())
                     .withAxis(UIStackView::Axis::vertical)
                     .withArrangedSubviews({button_, progressView_})) {
  // A stack view gives a hidden arranged view no room, so the button has the whole area until work
  // starts.
  progressView_->setHidden(true);
  addConstrainedSubviews(*this, {container_});
  constrainToEdges(container_, *this, ViewPinning::allEdges());
}

void ActionLoadingButton::enableActionButton(bool enabled) {
  button_->setEnabled(enabled);
}

// Exactly one of the two is visible after each call. The enabled state is left alone: a button
// disabled while the spinner turns comes back disabled.
void ActionLoadingButton::updateActionButtonState(bool busy) {
  button_->setHidden(busy);
  progressView_->setHidden(!busy);
  if (busy) {
    progressView_->startAnimating();
  } else {
    progressView_->stopAnimating();
  }
}

// The same size for the title and the spinner, so switching between them does not move the views
// around this one.
CGSize ActionLoadingButton::intrinsicContentSize() const {
  return {Sizes::fabWidth, Sizes::fabHeight};
}
