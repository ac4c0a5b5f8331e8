#pragma once

#include "Platform/DeclarativeUI/DeclarativeUI.h"

// A horizontal rule of a fixed thickness across all the width offered to it,
// drawn in the surrounding foreground colour (the platform's primary colour
// when nobody sets one).
struct Line : View {
  explicit Line(CGFloat height = 1) : height(height) {}
  AnyView body() const override;
  // The same rule in the outline colour; the size does not change.
  AnyView outlineBorder() const;

  CGFloat height;
};

// A vertical rule of a fixed thickness along all the height offered to it,
// drawn in the surrounding foreground colour.
struct LineV : View {
  explicit LineV(CGFloat width = 1) : width(width) {}
  AnyView body() const override;
  // The same rule in the outline colour; the size does not change.
  AnyView outlineBorder() const;

  CGFloat width;
};

// Design-time sample: a default and a 24-point horizontal rule, then a
// default vertical rule, all outlined and padded.
struct Line_Previews {
  static AnyView previews();
};
