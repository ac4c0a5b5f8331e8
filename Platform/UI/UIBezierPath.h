#pragma once

#include <vector>

#include "Platform/UI/CGAffineTransform.h"
#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/UIGeometry.h"

// A path of lines and cubic curves. A value type; `fill()` and `stroke()`
// draw into the current drawing context (UIGraphicsGetCurrentContext) in its
// current colours.
class UIBezierPath {
 public:
  struct Element {
    enum class Kind { moveTo, lineTo, curveTo, close };
    Kind kind;
    CGPoint point;     // end point (unused for close)
    CGPoint control1;  // curveTo only
    CGPoint control2;  // curveTo only
    bool operator==(const Element&) const = default;
  };

  UIBezierPath() = default;
  static UIBezierPath rect(const CGRect& rect);
  static UIBezierPath ovalIn(const CGRect& rect);
  static UIBezierPath roundedRect(const CGRect& rect, CGFloat cornerRadius);
  // Rounds only `corners`, each with radii (width, height); radii larger
  // than half the rectangle's width or height are clamped to that half.
  static UIBezierPath roundedRect(const CGRect& rect, UIRectCorner corners, CGSize cornerRadii);
  static UIBezierPath arc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle,
                          bool clockwise);

  void move(CGPoint point);
  void addLine(CGPoint point);
  void addCurve(CGPoint point, CGPoint control1, CGPoint control2);
  void addQuadCurve(CGPoint point, CGPoint control);
  // Angles in radians from the x axis; clockwise as seen on screen (y down).
  void addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise);
  void close();
  void append(const UIBezierPath& other);
  void apply(const CGAffineTransform& transform);
  void removeAllPoints() { elements_.clear(); }

  const std::vector<Element>& elements() const { return elements_; }
  bool isEmpty() const { return elements_.empty(); }
  CGPoint currentPoint() const { return current_; }
  // The box around all points, control points included.
  CGRect bounds() const;

  CGFloat lineWidth = 1;
  bool usesEvenOddFillRule = false;

  void fill() const;
  void stroke() const;
  // Adds the path to the current context's clip.
  void addClip() const;
  // Whether the area the path encloses, by its fill rule, holds the point.
  bool contains(CGPoint point) const;

  bool operator==(const UIBezierPath&) const = default;

 private:
  std::vector<Element> elements_;
  CGPoint current_;
  CGPoint subpathStart_;
};
