#include "Platform/UI/UIActivityIndicatorView.h"

#include <cmath>
#include <numbers>

#include "Platform/UI/CGContext.h"

UIActivityIndicatorView::UIActivityIndicatorView(Style style) : style_(style) {
  setFrame({{0, 0}, intrinsicContentSize()});
  setHidden(true);
  setUserInteractionEnabled(false);
}

void UIActivityIndicatorView::setStyle(Style style) {
  style_ = style;
  setNeedsDisplay();
  invalidateIntrinsicContentSize();
}

void UIActivityIndicatorView::setColor(std::optional<UIColor> color) {
  color_ = color.value_or(UIColor::systemGray());
  setNeedsDisplay();
}

void UIActivityIndicatorView::setHidesWhenStopped(bool hides) {
  hidesWhenStopped_ = hides;
  if (!animating_) setHidden(hides);
}

void UIActivityIndicatorView::startAnimating() {
  animating_ = true;
  setHidden(false);
}

void UIActivityIndicatorView::stopAnimating() {
  animating_ = false;
  if (hidesWhenStopped_) setHidden(true);
}

CGSize UIActivityIndicatorView::intrinsicContentSize() const {
  return style_ == Style::large ? CGSize{37, 37} : CGSize{20, 20};
}

CGSize UIActivityIndicatorView::sizeThatFits(CGSize) const {
  return intrinsicContentSize();
}

void UIActivityIndicatorView::draw(CGContext& context, const CGRect& rect) const {
  constexpr int kSpokes = 8;
  const CGFloat radius = std::min(rect.size.width, rect.size.height) / 2;
  const CGPoint center{rect.midX(), rect.midY()};
  context.saveGState();
  context.setLineWidth(radius * 0.22);
  for (int i = 0; i < kSpokes; ++i) {
    const CGFloat angle = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / kSpokes;
    const CGFloat fade = 1 - 0.8 * i / kSpokes;
    context.setStrokeColor(color_.withAlphaComponent(color_.alphaComponent() * fade));
    context.beginPath();
    context.move(
        {center.x + std::cos(angle) * radius * 0.45, center.y + std::sin(angle) * radius * 0.45});
    context.addLine(
        {center.x + std::cos(angle) * radius * 0.9, center.y + std::sin(angle) * radius * 0.9});
    context.strokePath();
  }
  context.restoreGState();
}

std::string UIActivityIndicatorView::debugDescription() const {
  return UIView::debugDescription() + (animating_ ? " animating" : "");
}
