#pragma once

#include <initializer_list>

#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/UIBezierPath.h"

// Icons drawn in code keep their outlines as tables of points given as
// fractions of the frame's width and height. An icon has no size of its
// own: its path is the table stretched to the rectangle's size, measured
// from the top-left corner of the drawing area (the rectangle's origin is
// not added).
struct IconPathStep {
  enum class Kind { move, line, curve, close };
  Kind kind;
  CGPoint point{};     // end point
  CGPoint control1{};  // curves only
  CGPoint control2{};  // curves only

  static constexpr IconPathStep move(CGFloat a, CGFloat b) { return {Kind::move, {a, b}}; }
  static constexpr IconPathStep line(CGFloat a, CGFloat b) { return {Kind::line, {a, b}}; }
  static constexpr IconPathStep curve(CGPoint to, CGPoint control1, CGPoint control2) {
    return {Kind::curve, to, control1, control2};
  }
  static constexpr IconPathStep close() { return {Kind::close}; }
};

// Appends the steps, stretched to `size`, to the path.
void appendIconPath(UIBezierPath& path, std::initializer_list<IconPathStep> steps, CGSize size);
