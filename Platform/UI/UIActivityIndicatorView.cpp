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
  if (animating_) return;
  animating_ = true;
  setHidden(false);
  // The next frame draws it, and that asks for the first step.
  setNeedsDisplay();
}

void UIActivityIndicatorView::stopAnimating() {
  if (!animating_) return;
  animating_ = false;
  if (hidesWhenStopped_) setHidden(true);
}

void UIActivityIndicatorView::scheduleStep() const {
  const auto& clock = UIView::animationScheduler();
  if (!animating_ || !clock || !window()) return;
  if (stepScheduled_ && stepClock_ == clock) return;
  // A step due on a clock that is no longer the animation clock never comes.
  stepScheduled_ = true;
  stepClock_ = clock;
  const std::uint64_t generation = ++stepGeneration_;
  const std::weak_ptr<const NSObject> weak = weak_from_this();
  clock->schedule(clock->now() + SchedulerStride(stepInterval), [weak, generation] {
    // Drawing is const; the step it asked for changes the spinner.
    const auto self = std::const_pointer_cast<UIActivityIndicatorView>(
        std::dynamic_pointer_cast<const UIActivityIndicatorView>(weak.lock()));
    if (!self || self->stepGeneration_ != generation) return;
    self->stepScheduled_ = false;
    self->step();
  });
}

void UIActivityIndicatorView::step() {
  if (!animating_) return;
  leadingSpoke_ = (leadingSpoke_ + 1) % spokeCount;
  setNeedsDisplay();
}

CGSize UIActivityIndicatorView::intrinsicContentSize() const {
  return style_ == Style::large ? CGSize{37, 37} : CGSize{20, 20};
}

CGSize UIActivityIndicatorView::sizeThatFits(CGSize) const {
  return intrinsicContentSize();
}

void UIActivityIndicatorView::draw(CGContext& context, const CGRect& rect) const {
  // Drawn while it turns: the next step is due a spoke's time from now.
  scheduleStep();
  const CGFloat radius = std::min(rect.size.width, rect.size.height) / 2;
  const CGPoint center{rect.midX(), rect.midY()};
  context.saveGState();
  context.setLineWidth(radius * 0.22);
  for (int i = 0; i < spokeCount; ++i) {
    const CGFloat angle = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / spokeCount;
    // The spokes behind the leading one (anticlockwise of it) fade out.
    const int behind = (leadingSpoke_ - i + spokeCount) % spokeCount;
    const CGFloat fade = 1 - 0.8 * behind / spokeCount;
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
