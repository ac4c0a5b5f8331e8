/*
 * Builds, combines and inverts affine transforms and applies them to points, sizes and rectangles.
 * The modifiers rotated, scaledBy and translatedBy all put their new step in front of the existing
 * transform through concatenating(), so the order in which they are chained changes the result.
 */
#include "Platform/UI/CGAffineTransform.h"

#include <algorithm>
#include <cmath>

CGAffineTransform CGAffineTransform::makeRotation(CGFloat angle) {
  const CGFloat s = std::sin(angle), co = std::cos(angle);
  return {co, s, -s, co, 0, 0};
}

CGAffineTransform CGAffineTransform::makeScale(CGFloat sx, CGFloat sy) {
  return {sx, 0, 0, sy, 0, 0};
}

CGAffineTransform CGAffineTransform::makeTranslation(CGFloat tx, CGFloat ty) {
  return {1, 0, 0, 1, tx, ty};
}

CGAffineTransform CGAffineTransform::concatenating(const CGAffineTransform& o) const {
  return {a * o.a + b * o.c, a * o.b + b * o.d,          c * o.a + d * o.c,
          c * o.b + d * o.d, tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
}

CGAffineTransform CGAffineTransform::rotated(CGFloat angle) const {
  return makeRotation(angle).concatenating(*this);
}

CGAffineTransform CGAffineTransform::scaledBy(CGFloat sx, CGFloat sy) const {
  return makeScale(sx, sy).concatenating(*this);
}

// The offset passes through the existing transform: on a scale of 2, translatedBy(10, 0) gives tx
// = 10 * 2 = 20.
CGAffineTransform CGAffineTransform::translatedBy(CGFloat x, CGFloat y) const {
  return makeTranslation(x, y).concatenating(*this);
}

CGAffineTransform CGAffineTransform::inverted() const {
  const CGFloat det = a * d - b * c;
  // Only an exact 0 counts as singular, as for makeScale(0, 1).
  if (det == 0) return *this;
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

CGPoint CGAffineTransform::apply(CGPoint p) const {
  return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

// A size has no position, so tx and ty are left out; a half turn makes both sides negative.
CGSize CGAffineTransform::apply(CGSize s) const {
  return {a * s.width + c * s.height, b * s.width + d * s.height};
}

CGRect CGAffineTransform::apply(const CGRect& r) const {
  if (r.isNull()) return r;
  const CGPoint corners[4] = {
      apply(CGPoint{r.minX(), r.minY()}), apply(CGPoint{r.maxX(), r.minY()}),
      apply(CGPoint{r.minX(), r.maxY()}), apply(CGPoint{r.maxX(), r.maxY()})};
  // Any corner may end up outermost: a quarter turn takes {0, 0, 4, 2} to {-2, 0, 2, 4}.
  CGFloat x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const CGPoint& p : corners) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}
