/*
 * Turns a moment in time into an animated value: the elapsed time becomes a fraction of the
 * duration, the timing function bends that into a progress, and interpolation mixes the two end
 * values by it. A timing function follows a cubic Bezier curve or, once a damping ratio is set, a
 * damped spring. Progress can pass 1 on the way, so the mixing has to cope with overshoot.
 */
#include "Platform/UI/CAAnimation.h"

#include <algorithm>
#include <cmath>

namespace {

// The decay a spring has reached at the end of its duration.
constexpr CGFloat kSpringSettledAmplitude = 0.001;

// One axis of the curve; its end points are fixed at 0 and 1, so only the two control values are
// passed.
CGFloat mediaTimingBezier(CGFloat p1, CGFloat p2, CGFloat t) {
  const CGFloat u = 1 - t;
  return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

// The derivative of mediaTimingBezier by t, which Newton's steps divide by.
CGFloat mediaTimingBezierSlope(CGFloat p1, CGFloat p2, CGFloat t) {
  const CGFloat u = 1 - t;
  return 3 * u * u * p1 + 6 * u * t * (p2 - p1) + 3 * t * t * (1 - p2);
}

CGFloat mediaTimingLerp(CGFloat from, CGFloat to, CGFloat progress) {
  return from + (to - from) * progress;
}

}  // namespace

CAMediaTimingFunction::CAMediaTimingFunction(Name name) {
  switch (name) {
    case Name::linear:
      *this = CAMediaTimingFunction(0, 0, 1, 1);
      break;
    case Name::easeIn:
      *this = CAMediaTimingFunction(0.42, 0, 1, 1);
      break;
    case Name::easeOut:
      *this = CAMediaTimingFunction(0, 0, 0.58, 1);
      break;
    case Name::easeInEaseOut:
      *this = CAMediaTimingFunction(0.42, 0, 0.58, 1);
      break;
  }
}

// Clamping both x values keeps the curve's x from running backwards, which the halving in
// progress() relies on. The y values stay free, so a curve may overshoot.
CAMediaTimingFunction::CAMediaTimingFunction(CGFloat x1, CGFloat y1, CGFloat x2, CGFloat y2)
    : x1_(std::clamp(x1, 0.0, 1.0)), y1_(y1), x2_(std::clamp(x2, 0.0, 1.0)), y2_(y2) {}

CAMediaTimingFunction CAMediaTimingFunction::spring(CGFloat dampingRatio, CGFloat initialVelocity) {
  CAMediaTimingFunction function;
  // The lower bound keeps the division by the ratio in progress() finite; ratios above 1 behave as
  // critical damping.
  function.damping_ = std::clamp(dampingRatio, 0.05, 1.0);
  function.velocity_ = initialVelocity;
  return function;
}

CGFloat CAMediaTimingFunction::progress(CGFloat fraction) const {
  const CGFloat x = std::clamp(fraction, 0.0, 1.0);
  // Pins both ends exactly, as the spring formulas are still slightly off 1 at the end.
  if (x <= 0 || x >= 1) return x;
  if (damping_) {
    // A damped oscillator released at 0 towards 1, its stiffness chosen so
    // that it has settled by the end of the duration.
    const CGFloat zeta = *damping_;
    const CGFloat decay = -std::log(kSpringSettledAmplitude);
    // Critical damping needs its own formula, since damped would be 0 below and is divided by.
    // Here decay is about 6.908 and omega about 8.976, which leaves about 0.0013 at the end when
    // the initial velocity is 0.
    if (zeta >= 1) {
      const CGFloat omega = decay + std::log(decay + 1);
      return 1 - std::exp(-omega * x) * (1 + (omega - velocity_) * x);
    }
    // Makes zeta * omega equal decay, so the envelope falls to 0.001 at the end for any ratio: 0.5
    // gives an omega of about 13.8. The velocity is the starting slope, in whole changes per
    // duration.
    const CGFloat omega = decay / zeta;
    const CGFloat damped = omega * std::sqrt(1 - zeta * zeta);
    return 1 -
           std::exp(-zeta * omega * x) *
               (std::cos(damped * x) + (zeta * omega - velocity_) / damped * std::sin(damped * x));
  }
  // With both control points on the diagonal, x and y are the same function of t, so the linear
  // preset needs no solving.
  if (x1_ == y1_ && x2_ == y2_) return x;
  // The curve's parameter where its x is the fraction: Newton's steps, with
  // halving as the fallback.
  CGFloat t = x;
  for (int i = 0; i < 8; ++i) {
    const CGFloat error = mediaTimingBezier(x1_, x2_, t) - x;
    if (std::abs(error) < 1e-7) return mediaTimingBezier(y1_, y2_, t);
    const CGFloat slope = mediaTimingBezierSlope(x1_, x2_, t);
    // A nearly flat slope would throw t far off, so the halving takes over.
    if (std::abs(slope) < 1e-6) break;
    t -= error / slope;
  }
  // Starts afresh, because Newton's steps may have left the range 0 to 1. Forty halvings narrow it
  // to under 1e-12.
  CGFloat low = 0, high = 1;
  t = x;
  for (int i = 0; i < 40; ++i) {
    const CGFloat at = mediaTimingBezier(x1_, x2_, t);
    if (std::abs(at - x) < 1e-7) break;
    (at < x ? low : high) = t;
    t = (low + high) / 2;
  }
  return mediaTimingBezier(y1_, y2_, t);
}

CAAnimationValue CABasicAnimation::valueAt(DispatchTime time) const {
  if (time <= beginTime) return fromValue;
  // Testing the duration first avoids dividing by zero; such an animation jumps to its end value
  // right after beginTime.
  if (duration <= 0 || time >= endTime()) return toValue;
  const CGFloat fraction = (time - beginTime).timeInterval() / duration;
  return interpolate(fromValue, toValue, timingFunction.progress(fraction));
}

CAAnimationValue CABasicAnimation::interpolate(const CAAnimationValue& from,
                                               const CAAnimationValue& to, CGFloat progress) {
  // Values of different kinds cannot be mixed, so the target applies at once. Past this point the
  // std::get calls on `to` match its kind.
  if (from.index() != to.index()) return to;
  const CGFloat p = progress;
  if (const auto* a = std::get_if<CGFloat>(&from)) {
    return mediaTimingLerp(*a, std::get<CGFloat>(to), p);
  }
  if (const auto* a = std::get_if<CGPoint>(&from)) {
    const auto& b = std::get<CGPoint>(to);
    return CGPoint{mediaTimingLerp(a->x, b.x, p), mediaTimingLerp(a->y, b.y, p)};
  }
  // Overshoot could make a size negative: a width going from 100 to 0 at progress 1.1 would be
  // -10, and becomes 0.
  if (const auto* a = std::get_if<CGSize>(&from)) {
    const auto& b = std::get<CGSize>(to);
    return CGSize{std::max(0.0, mediaTimingLerp(a->width, b.width, p)),
                  std::max(0.0, mediaTimingLerp(a->height, b.height, p))};
  }
  // Mixes the matrix entries one by one, not angles: halfway to a half turn, a and d pass from 1
  // to -1 through 0, so the content shrinks to nothing.
  if (const auto* a = std::get_if<CGAffineTransform>(&from)) {
    const auto& b = std::get<CGAffineTransform>(to);
    return CGAffineTransform{mediaTimingLerp(a->a, b.a, p),   mediaTimingLerp(a->b, b.b, p),
                             mediaTimingLerp(a->c, b.c, p),   mediaTimingLerp(a->d, b.d, p),
                             mediaTimingLerp(a->tx, b.tx, p), mediaTimingLerp(a->ty, b.ty, p)};
  }
  // Colour is the remaining kind; a new kind in the variant needs its own branch above, or this
  // std::get throws.
  const auto& a = std::get<UIColor>(from);
  const auto& b = std::get<UIColor>(to);
  return UIColor(mediaTimingLerp(a.redComponent(), b.redComponent(), p),
                 mediaTimingLerp(a.greenComponent(), b.greenComponent(), p),
                 mediaTimingLerp(a.blueComponent(), b.blueComponent(), p),
                 mediaTimingLerp(a.alphaComponent(), b.alphaComponent(), p));
}
