#pragma once

#include "Platform/UI/CGGeometry.h"

// The display: a phone-sized screen of 390 × 844 points by default. The scale
// (pixels per point) is what images of views are drawn at unless told
// otherwise.
class UIScreen {
 public:
  static UIScreen& main();

  const CGRect& bounds() const { return bounds_; }
  void setBounds(const CGRect& bounds) { bounds_ = bounds; }
  CGFloat scale() const { return scale_; }
  void setScale(CGFloat scale) { scale_ = scale > 0 ? scale : 1; }

 private:
  CGRect bounds_{0, 0, 390, 844};
  CGFloat scale_ = 1;
};
