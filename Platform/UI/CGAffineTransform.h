#pragma once

#include "Platform/UI/CGGeometry.h"

// A 2-D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct CGAffineTransform {
  CGFloat a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr CGAffineTransform identity() { return {}; }
  static CGAffineTransform makeRotation(CGFloat angle);
  static CGAffineTransform makeScale(CGFloat sx, CGFloat sy);
  static CGAffineTransform makeTranslation(CGFloat tx, CGFloat ty);

  bool isIdentity() const { return *this == CGAffineTransform{}; }
  bool operator==(const CGAffineTransform&) const = default;

  // `this` applied first, then `other`.
  CGAffineTransform concatenating(const CGAffineTransform& other) const;
  // The transform that applies `angle` (radians, clockwise on screen) before `this`.
  CGAffineTransform rotated(CGFloat angle) const;
  CGAffineTransform scaledBy(CGFloat sx, CGFloat sy) const;
  CGAffineTransform translatedBy(CGFloat x, CGFloat y) const;
  // The inverse, or `this` unchanged when it cannot be inverted.
  CGAffineTransform inverted() const;

  CGPoint apply(CGPoint p) const;
  CGSize apply(CGSize s) const;
  // The bounding box of the transformed rectangle.
  CGRect apply(const CGRect& r) const;
};
