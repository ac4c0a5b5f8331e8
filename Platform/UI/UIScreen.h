#pragma once

#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/UIGeometry.h"

// The display: a phone-sized screen of 390 × 844 points by default, whose
// status bar and home indicator keep 47 points at the top and 34 at the
// bottom unsafe. The scale (pixels per point) is what images of views are
// drawn at unless told otherwise; a scroll view's motion steps once a refresh.
class UIScreen {
 public:
  static UIScreen& main();

  const CGRect& bounds() const { return bounds_; }
  void setBounds(const CGRect& bounds) { bounds_ = bounds; }
  CGFloat scale() const { return scale_; }
  void setScale(CGFloat scale) { scale_ = scale > 0 ? scale : 1; }
  // The unsafe edges a window filling the screen gets.
  const UIEdgeInsets& safeAreaInsets() const { return safeAreaInsets_; }
  void setSafeAreaInsets(const UIEdgeInsets& insets) { safeAreaInsets_ = insets; }
  // How often the display refreshes (60 unless the host that shows the
  // app's window tells its display's rate; 0 or less restores 60).
  int maximumFramesPerSecond() const { return maximumFramesPerSecond_; }
  void setMaximumFramesPerSecond(int rate) { maximumFramesPerSecond_ = rate > 0 ? rate : 60; }

 private:
  CGRect bounds_{0, 0, 390, 844};
  CGFloat scale_ = 1;
  UIEdgeInsets safeAreaInsets_{47, 0, 34, 0};
  int maximumFramesPerSecond_ = 60;
};
