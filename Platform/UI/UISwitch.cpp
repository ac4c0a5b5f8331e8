#include "Platform/UI/UISwitch.h"

#include "Platform/UI/CGContext.h"
#include "Platform/UI/UIBezierPath.h"

namespace {

constexpr CGSize kSwitchSize{51, 31};

}  // namespace

UISwitch::UISwitch() {
  setFrame({{0, 0}, kSwitchSize});
}

UISwitch::UISwitch(const CGRect& frame) : UIControl({frame.origin, kSwitchSize}) {}

void UISwitch::setOn(bool on, bool) {
  if (on == on_) return;
  on_ = on;
  setNeedsDisplay();
}

void UISwitch::setOnTintColor(std::optional<UIColor> color) {
  onTintColor_ = color;
  setNeedsDisplay();
}

void UISwitch::setThumbTintColor(std::optional<UIColor> color) {
  thumbTintColor_ = color;
  setNeedsDisplay();
}

CGSize UISwitch::intrinsicContentSize() const {
  return kSwitchSize;
}

CGSize UISwitch::sizeThatFits(CGSize) const {
  return kSwitchSize;
}

void UISwitch::endTracking(const UITouch* touch, const UIEvent* event) {
  UIControl::endTracking(touch, event);
  if (!touch || !isTouchInside()) return;
  on_ = !on_;
  setNeedsDisplay();
  sendActions(Event::valueChanged());
}

void UISwitch::draw(CGContext& context, const CGRect& rect) const {
  const CGRect track{rect.midX() - kSwitchSize.width / 2, rect.midY() - kSwitchSize.height / 2,
                     kSwitchSize.width, kSwitchSize.height};
  context.setFillColor(on_ ? onTintColor_.value_or(UIColor::systemGreen())
                           : UIColor(120.0 / 255, 120.0 / 255, 128.0 / 255, 0.16));
  context.beginPath();
  context.addPath(UIBezierPath::roundedRect(track, track.size.height / 2));
  context.fillPath();
  const CGFloat inset = 2;
  const CGFloat diameter = track.size.height - 2 * inset;
  const CGFloat x = on_ ? track.maxX() - inset - diameter : track.minX() + inset;
  const CGRect thumb{x, track.minY() + inset, diameter, diameter};
  context.setFillColor(UIColor(0, 0, 0, 0.12));
  context.beginPath();
  context.addEllipse(thumb.offsetBy(0, 1));
  context.fillPath();
  context.setFillColor(thumbTintColor_.value_or(UIColor::white()));
  context.beginPath();
  context.addEllipse(thumb);
  context.fillPath();
}

std::string UISwitch::debugDescription() const {
  return UIControl::debugDescription() + (on_ ? " on" : " off");
}
