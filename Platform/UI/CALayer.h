#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/UI/CAAnimation.h"
#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/UIBezierPath.h"
#include "Platform/UI/UIColor.h"

// Which corners a layer's corner radius rounds (an option set).
struct CACornerMask {
  unsigned rawValue = 15;

  static constexpr CACornerMask layerMinXMinYCorner() { return {1}; }  // top left
  static constexpr CACornerMask layerMaxXMinYCorner() { return {2}; }  // top right
  static constexpr CACornerMask layerMinXMaxYCorner() { return {4}; }  // bottom left
  static constexpr CACornerMask layerMaxXMaxYCorner() { return {8}; }  // bottom right
  static constexpr CACornerMask all() { return {15}; }

  constexpr bool contains(CACornerMask o) const { return (rawValue & o.rawValue) == o.rawValue; }
  constexpr CACornerMask operator|(CACornerMask o) const { return {rawValue | o.rawValue}; }
  bool operator==(const CACornerMask&) const = default;
};

// The drawing properties of a view: background, corners, border and shadow.
// Every view has one (UIView::layer()); the view's alpha, hidden flag and
// clipping are its layer's opacity, hidden flag and masks-to-bounds.
//
// The layer also keeps the animations running on the view's properties
// ("position", "bounds.size", "transform", "opacity", "backgroundColor"):
// the properties hold their end (model) values at once, and what is drawn
// while an animation runs is its presentation value.
class CALayer {
 public:
  const std::optional<UIColor>& backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(std::optional<UIColor> color) { update(backgroundColor_, color); }

  CGFloat cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(CGFloat radius) { update(cornerRadius_, radius); }
  CACornerMask maskedCorners() const { return maskedCorners_; }
  void setMaskedCorners(CACornerMask corners) { update(maskedCorners_, corners); }
  bool masksToBounds() const { return masksToBounds_; }
  void setMasksToBounds(bool masks) { update(masksToBounds_, masks); }

  // The border is drawn inside the bounds, above the content and sublayers.
  const std::optional<UIColor>& borderColor() const { return borderColor_; }
  void setBorderColor(std::optional<UIColor> color) { update(borderColor_, color); }
  CGFloat borderWidth() const { return borderWidth_; }
  void setBorderWidth(CGFloat width) { update(borderWidth_, width); }

  // The shadow follows the shape of what the layer draws (or `shadowPath`),
  // blurred by `shadowRadius`; it shows only with an opacity above 0.
  const std::optional<UIColor>& shadowColor() const { return shadowColor_; }
  void setShadowColor(std::optional<UIColor> color) { update(shadowColor_, color); }
  CGSize shadowOffset() const { return shadowOffset_; }
  void setShadowOffset(CGSize offset) { update(shadowOffset_, offset); }
  CGFloat shadowRadius() const { return shadowRadius_; }
  void setShadowRadius(CGFloat radius) { update(shadowRadius_, radius); }
  float shadowOpacity() const { return shadowOpacity_; }
  void setShadowOpacity(float opacity) { update(shadowOpacity_, opacity); }
  const std::optional<UIBezierPath>& shadowPath() const { return shadowPath_; }
  void setShadowPath(std::optional<UIBezierPath> path) { update(shadowPath_, std::move(path)); }

  float opacity() const { return opacity_; }
  void setOpacity(float opacity) { update(opacity_, opacity); }
  bool isHidden() const { return hidden_; }
  void setHidden(bool hidden) { update(hidden_, hidden); }

  // The outline of `bounds` with the corner radius on the masked corners.
  UIBezierPath outline(const CGRect& bounds) const { return outline(bounds, cornerRadius_); }
  // The same with another radius (the inner edge of the border).
  UIBezierPath outline(const CGRect& bounds, CGFloat cornerRadius) const;

  // MARK: Display

  // Marks what the layer shows as changed: the next frame draws it again.
  // Every property above does so when its value changes, as do animations
  // added or ended.
  void setNeedsDisplay();
  // Whether the layer changed since it was last drawn.
  bool needsDisplay() const { return changedAt_ > displayedAt_; }
  // Called by the renderer once it drew the layer.
  void didDisplay() const { displayedAt_ = displayGeneration(); }
  // Counts every change that marked a layer (any layer) as needing display:
  // a window host whose last frame showed this count has nothing new to
  // draw. Main thread only.
  static std::uint64_t displayGeneration();
  // The count when the layer last changed: a frame drawn at a later count
  // shows the layer as it is (whoever else drew it since).
  std::uint64_t changedAt() const { return changedAt_; }

  // MARK: Animations

  // Adds the animation, replacing the one of the same key path.
  void addAnimation(CABasicAnimation animation);
  const CABasicAnimation* animation(std::string_view keyPath) const;
  void removeAnimation(std::string_view keyPath);
  void removeAllAnimations();
  // Drops the animations that are over at `time`.
  void removeAnimationsEndedBy(DispatchTime time);
  bool hasAnimations() const { return !animations_.empty(); }
  std::vector<std::string> animationKeys() const;
  // The value the key path's animation gives at `time`; none when no
  // animation of it runs then (the model value shows).
  std::optional<CAAnimationValue> presentationValue(std::string_view keyPath,
                                                    DispatchTime time) const;

 private:
  template <class T, class U>
  void update(T& property, U&& value) {
    if (property == value) return;
    property = std::forward<U>(value);
    setNeedsDisplay();
  }

  std::optional<UIColor> backgroundColor_;
  CGFloat cornerRadius_ = 0;
  CACornerMask maskedCorners_;
  bool masksToBounds_ = false;
  std::optional<UIColor> borderColor_ = UIColor::black();
  CGFloat borderWidth_ = 0;
  std::optional<UIColor> shadowColor_ = UIColor::black();
  CGSize shadowOffset_{0, -3};
  CGFloat shadowRadius_ = 3;
  float shadowOpacity_ = 0;
  std::optional<UIBezierPath> shadowPath_;
  float opacity_ = 1;
  bool hidden_ = false;
  std::vector<CABasicAnimation> animations_;
  std::uint64_t changedAt_ = nextGeneration();
  mutable std::uint64_t displayedAt_ = 0;

  static std::uint64_t nextGeneration();
};
