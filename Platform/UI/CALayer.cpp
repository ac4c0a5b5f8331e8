/*
 * Keeps a layer's running animations, at most one per key path, and stamps changes from one
 * counter that all layers share. A change stores the next count in changedAt_; didDisplay() later
 * copies the current count into displayedAt_, and comparing the two tells whether the layer must
 * be drawn again. Reading a presentation value never drops a finished animation; that takes one of
 * the remove methods.
 */
#include "Platform/UI/CALayer.h"

namespace {

std::uint64_t& generation() {
  static std::uint64_t count = 0;
  return count;
}

}  // namespace

// Raised before it is returned, so stamps start at 1 and a new layer, whose displayedAt_ is 0,
// needs display at once.
std::uint64_t CALayer::nextGeneration() {
  return ++generation();
}

void CALayer::setNeedsDisplay() {
  changedAt_ = nextGeneration();
}

std::uint64_t CALayer::displayGeneration() {
  return generation();
}

UIBezierPath CALayer::outline(const CGRect& bounds, CGFloat cornerRadius) const {
  if (cornerRadius <= 0) return UIBezierPath::rect(bounds);
  UIRectCorner corners;
  if (maskedCorners_.contains(CACornerMask::layerMinXMinYCorner()))
    corners = corners | UIRectCorner::topLeft();
  if (maskedCorners_.contains(CACornerMask::layerMaxXMinYCorner()))
    corners = corners | UIRectCorner::topRight();
  if (maskedCorners_.contains(CACornerMask::layerMinXMaxYCorner()))
    corners = corners | UIRectCorner::bottomLeft();
  if (maskedCorners_.contains(CACornerMask::layerMaxXMaxYCorner()))
    corners = corners | UIRectCorner::bottomRight();
  return UIBezierPath::roundedRect(bounds, corners, {cornerRadius, cornerRadius});
}

void CALayer::addAnimation(CABasicAnimation animation) {
  setNeedsDisplay();
  for (auto& running : animations_) {
    if (running.keyPath == animation.keyPath) {
      running = std::move(animation);
      return;
    }
  }
  animations_.push_back(std::move(animation));
}

// The pointer leads into animations_, so adding or removing an animation can leave it dangling.
const CABasicAnimation* CALayer::animation(std::string_view keyPath) const {
  for (const auto& running : animations_) {
    if (running.keyPath == keyPath) return &running;
  }
  return nullptr;
}

void CALayer::removeAnimation(std::string_view keyPath) {
  // erase_if returns the number removed, so an unknown key path causes no redraw.
  if (std::erase_if(animations_, [&](const CABasicAnimation& a) { return a.keyPath == keyPath; })) {
    setNeedsDisplay();
  }
}

void CALayer::removeAllAnimations() {
  if (animations_.empty()) return;
  animations_.clear();
  setNeedsDisplay();
}

void CALayer::removeAnimationsEndedBy(DispatchTime time) {
  if (std::erase_if(animations_, [&](const CABasicAnimation& a) { return a.endTime() <= time; })) {
    setNeedsDisplay();
  }
}

std::vector<std::string> CALayer::animationKeys() const {
  std::vector<std::string> keys;
  for (const auto& running : animations_) keys.push_back(running.keyPath);
  return keys;
}

std::optional<CAAnimationValue> CALayer::presentationValue(std::string_view keyPath,
                                                           DispatchTime time) const {
  const CABasicAnimation* running = animation(keyPath);
  // The end is exclusive, matching the <= in removeAnimationsEndedBy(): begun at 10 s with
  // duration 0.25, the animation gives no value at 10.25 s.
  if (!running || time >= running->endTime()) return std::nullopt;
  return running->valueAt(time);
}
