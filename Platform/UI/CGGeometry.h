#pragma once

#include <limits>
#include <string>

// Points, sizes and rectangles in a view's coordinate space (points, y down).
using CGFloat = double;

struct CGPoint {
  CGFloat x = 0;
  CGFloat y = 0;

  static constexpr CGPoint zero() { return {}; }
  bool operator==(const CGPoint&) const = default;
  CGPoint operator+(CGPoint o) const { return {x + o.x, y + o.y}; }
  CGPoint operator-(CGPoint o) const { return {x - o.x, y - o.y}; }
  std::string description() const;
};

struct CGSize {
  CGFloat width = 0;
  CGFloat height = 0;

  static constexpr CGSize zero() { return {}; }
  bool operator==(const CGSize&) const = default;
  std::string description() const;
};

struct CGVector {
  CGFloat dx = 0;
  CGFloat dy = 0;
  bool operator==(const CGVector&) const = default;
};

struct CGRect {
  CGPoint origin;
  CGSize size;

  constexpr CGRect() = default;
  constexpr CGRect(CGPoint o, CGSize s) : origin(o), size(s) {}
  constexpr CGRect(CGFloat x, CGFloat y, CGFloat width, CGFloat height)
      : origin{x, y}, size{width, height} {}

  static constexpr CGRect zero() { return {}; }
  // The rectangle that stands for "no rectangle" (the result of intersecting
  // rectangles that do not meet).
  static CGRect null();
  static CGRect infinite();

  bool operator==(const CGRect&) const = default;

  // The edges of the standardised rectangle (width and height made positive).
  CGFloat minX() const;
  CGFloat midX() const;
  CGFloat maxX() const;
  CGFloat minY() const;
  CGFloat midY() const;
  CGFloat maxY() const;
  CGFloat width() const;
  CGFloat height() const;

  bool isNull() const;
  bool isEmpty() const;
  CGRect standardized() const;
  CGRect integral() const;
  // Moves each edge inwards by dx and dy (negative values grow the rectangle).
  CGRect insetBy(CGFloat dx, CGFloat dy) const;
  CGRect offsetBy(CGFloat dx, CGFloat dy) const;
  CGRect unionWith(const CGRect& other) const;
  CGRect intersection(const CGRect& other) const;
  bool intersects(const CGRect& other) const;
  // Half-open containment: the maximum edges are outside.
  bool contains(CGPoint point) const;
  bool contains(const CGRect& other) const;
  std::string description() const;
};

inline constexpr CGFloat CGFloatMax = std::numeric_limits<CGFloat>::max();
