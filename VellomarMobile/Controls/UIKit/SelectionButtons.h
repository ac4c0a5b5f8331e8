#pragma once

#include <memory>
#include <string>

#include "Platform/UI/UIActivityIndicatorView.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Configuration/Colors.h"

// An image button that draws a check box, checked while the button is
// selected. A disabled button shows the checked image in its tint colour.
// It changes no state of its own when tapped: its owner does. Without the
// image assets it draws the box itself.
class CheckButton : public UIButton {
  UI_TYPE_NAME(CheckButton)

 public:
  explicit CheckButton(bool isChecked = false);
};

// The same as a radio circle.
class RadioButton : public UIButton {
  UI_TYPE_NAME(RadioButton)

 public:
  explicit RadioButton(bool isChecked = false);
};

// A button that also takes touches up to -`inset` points outside its
// bounds (12 to start with); a positive inset shrinks the touch area.
class FatFingersButton : public UIButton {
  UI_TYPE_NAME(FatFingersButton)

 public:
  FatFingersButton() : FatFingersButton(CGRect{}) {}
  explicit FatFingersButton(const CGRect& frame);

  CGFloat inset;

  bool pointInside(CGPoint point, const UIEvent* event) const override;
};

// A titled button that gives way to a spinner while work is in progress.
// Without an action it shows its title but takes no touches. Its size is
// that of the floating add button, whatever its title.
class ActionLoadingButton : public UIView {
  UI_TYPE_NAME(ActionLoadingButton)

 public:
  ActionLoadingButton(const std::string& title, const UIColor& buttonColor = Colors::textInverse(),
                      const UIColor& progressColor = Colors::backgroundPrimary(),
                      std::shared_ptr<UIAction> onTapped = nullptr);

  // Enables or disables the button (a disabled title shows at half opacity).
  void enableActionButton(bool enabled);
  // While busy the spinner turns in the button's place.
  void updateActionButtonState(bool busy);

  CGSize intrinsicContentSize() const override;

  const std::shared_ptr<UIButton>& button() const { return button_; }
  const std::shared_ptr<UIActivityIndicatorView>& progressView() const { return progressView_; }

 private:
  std::shared_ptr<UIButton> button_;
  std::shared_ptr<UIActivityIndicatorView> progressView_;
  std::shared_ptr<UIStackView> container_;
};
