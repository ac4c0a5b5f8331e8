#pragma once

#include "Platform/UI/CGGeometry.h"

// Insets of the four edges, left and right as on screen.
struct UIEdgeInsets {
  CGFloat top = 0;
  CGFloat left = 0;
  CGFloat bottom = 0;
  CGFloat right = 0;

  static constexpr UIEdgeInsets zero() { return {}; }
  bool operator==(const UIEdgeInsets&) const = default;
  UIEdgeInsets operator+(const UIEdgeInsets& o) const {
    return {top + o.top, left + o.left, bottom + o.bottom, right + o.right};
  }
  // The rectangle with each edge moved inwards by its inset.
  CGRect inset(const CGRect& rect) const {
    return {rect.origin.x + left, rect.origin.y + top, rect.size.width - left - right,
            rect.size.height - top - bottom};
  }
};

// Insets by leading and trailing edge (left and right in a left-to-right layout,
// the only direction this layer lays out).
struct NSDirectionalEdgeInsets {
  CGFloat top = 0;
  CGFloat leading = 0;
  CGFloat bottom = 0;
  CGFloat trailing = 0;

  static constexpr NSDirectionalEdgeInsets zero() { return {}; }
  bool operator==(const NSDirectionalEdgeInsets&) const = default;
  UIEdgeInsets edgeInsets() const { return {top, leading, bottom, trailing}; }
  static NSDirectionalEdgeInsets from(const UIEdgeInsets& i) {
    return {i.top, i.left, i.bottom, i.right};
  }
};

struct UIOffset {
  CGFloat horizontal = 0;
  CGFloat vertical = 0;
  bool operator==(const UIOffset&) const = default;
};

// The corners of a rectangle, as an option set.
struct UIRectCorner {
  unsigned rawValue = 0;

  static constexpr UIRectCorner topLeft() { return {1}; }
  static constexpr UIRectCorner topRight() { return {2}; }
  static constexpr UIRectCorner bottomLeft() { return {4}; }
  static constexpr UIRectCorner bottomRight() { return {8}; }
  static constexpr UIRectCorner allCorners() { return {15}; }

  constexpr bool contains(UIRectCorner o) const { return (rawValue & o.rawValue) == o.rawValue; }
  constexpr UIRectCorner operator|(UIRectCorner o) const { return {rawValue | o.rawValue}; }
  bool operator==(const UIRectCorner&) const = default;
};

// The edges of a rectangle, as an option set.
struct UIRectEdge {
  unsigned rawValue = 0;

  static constexpr UIRectEdge top() { return {1}; }
  static constexpr UIRectEdge left() { return {2}; }
  static constexpr UIRectEdge bottom() { return {4}; }
  static constexpr UIRectEdge right() { return {8}; }
  static constexpr UIRectEdge all() { return {15}; }

  constexpr bool contains(UIRectEdge o) const { return (rawValue & o.rawValue) == o.rawValue; }
  constexpr UIRectEdge operator|(UIRectEdge o) const { return {rawValue | o.rawValue}; }
  bool operator==(const UIRectEdge&) const = default;
};
