#pragma once

#include <optional>

#include "Platform/UI/UIControl.h"

// An on/off switch, 51 × 31 points. A tap flips it and sends value changed;
// setting `isOn` in code sends nothing.
class UISwitch : public UIControl {
  UI_TYPE_NAME(UISwitch)

 public:
  UISwitch();
  explicit UISwitch(const CGRect& frame);

  bool isOn() const { return on_; }
  void setOn(bool on, bool animated = false);
  // The track colour when on (default green) and the thumb colour (white).
  const std::optional<UIColor>& onTintColor() const { return onTintColor_; }
  void setOnTintColor(std::optional<UIColor> color);
  const std::optional<UIColor>& thumbTintColor() const { return thumbTintColor_; }
  void setThumbTintColor(std::optional<UIColor> color);

  CGSize intrinsicContentSize() const override;
  CGSize sizeThatFits(CGSize size) const override;
  void endTracking(const UITouch* touch, const UIEvent* event) override;
  void draw(CGContext& context, const CGRect& rect) const override;
  std::string debugDescription() const override;

 private:
  bool on_ = false;
  std::optional<UIColor> onTintColor_;
  std::optional<UIColor> thumbTintColor_;
};
