#pragma once

#include <optional>
#include <string>
#include <variant>

#include "Platform/Dispatch/DispatchTime.h"
#include "Platform/UI/CGAffineTransform.h"
#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/UIColor.h"

// How an animation's value moves between its ends over its duration: a
// cubic Bézier from (0, 0) to (1, 1), or a damped spring that settles by the
// end. A value type.
class CAMediaTimingFunction {
 public:
  enum class Name { linear, easeIn, easeOut, easeInEaseOut };

  // Ease in and out, the view animations' default.
  CAMediaTimingFunction() : CAMediaTimingFunction(Name::easeInEaseOut) {}
  explicit CAMediaTimingFunction(Name name);
  // The curve through the control points (x1, y1) and (x2, y2).
  CAMediaTimingFunction(CGFloat x1, CGFloat y1, CGFloat x2, CGFloat y2);
  // A spring: `dampingRatio` 1 settles without overshooting, lower ones
  // overshoot and swing back; `initialVelocity` is in whole distances per
  // duration.
  static CAMediaTimingFunction spring(CGFloat dampingRatio, CGFloat initialVelocity);

  // How far the value has got (0 at the start, 1 at the end; a spring may
  // pass 1) when `fraction` of the duration has passed.
  CGFloat progress(CGFloat fraction) const;

  bool operator==(const CAMediaTimingFunction&) const = default;

 private:
  CGFloat x1_ = 0, y1_ = 0, x2_ = 1, y2_ = 1;
  std::optional<CGFloat> damping_;
  CGFloat velocity_ = 0;
};

// A value an animation moves: a number, point, size, transform or colour.
using CAAnimationValue = std::variant<CGFloat, CGPoint, CGSize, CGAffineTransform, UIColor>;

// A change of one layer property from one value to another over a time on
// the animation clock (the platform's basic animation). The layer shows the
// from value until `beginTime`, then the value the timing function gives,
// then, once the animation is over, its own (model) value again.
struct CABasicAnimation {
  std::string keyPath;
  CAAnimationValue fromValue;
  CAAnimationValue toValue;
  DispatchTime beginTime;
  TimeInterval duration = 0.25;
  CAMediaTimingFunction timingFunction;

  DispatchTime endTime() const { return beginTime + SchedulerStride(duration); }
  // The value at `time` (clamped to the animation's span).
  CAAnimationValue valueAt(DispatchTime time) const;

  // The value `progress` of the way from `from` to `to`; values of two
  // kinds give `to`.
  static CAAnimationValue interpolate(const CAAnimationValue& from, const CAAnimationValue& to,
                                      CGFloat progress);
};
