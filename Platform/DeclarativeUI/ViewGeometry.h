#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/UIGeometry.h"

// Geometry of declarative layout: proposals, axes, edges, insets and
// alignments.

// An unbounded length: `.frame({.maxWidth = infinity})` fills what is offered.
inline constexpr CGFloat infinity = std::numeric_limits<CGFloat>::infinity();

// The size a parent offers a child. A missing dimension asks for the child's
// ideal size in that direction; zero asks for its minimum and `infinity` for
// its maximum.
struct ProposedViewSize {
  std::optional<CGFloat> width;
  std::optional<CGFloat> height;

  static constexpr ProposedViewSize unspecified() { return {}; }
  static ProposedViewSize of(CGSize size) { return {size.width, size.height}; }

  // The proposal with missing dimensions replaced by `fallback`'s.
  CGSize replacingUnspecifiedDimensions(CGSize fallback = {10, 10}) const {
    return {width.value_or(fallback.width), height.value_or(fallback.height)};
  }
  bool operator==(const ProposedViewSize&) const = default;
  std::string description() const;
};

enum class Axis { horizontal, vertical };

// The four edges of a rectangle, leading and trailing as laid out (left to
// right).
enum class Edge { top, leading, bottom, trailing };

struct EdgeSet {
  unsigned rawValue = 0;
  static constexpr EdgeSet top() { return {1}; }
  static constexpr EdgeSet leading() { return {2}; }
  static constexpr EdgeSet bottom() { return {4}; }
  static constexpr EdgeSet trailing() { return {8}; }
  static constexpr EdgeSet horizontal() { return {10}; }
  static constexpr EdgeSet vertical() { return {5}; }
  static constexpr EdgeSet all() { return {15}; }
  constexpr bool contains(EdgeSet o) const { return (rawValue & o.rawValue) == o.rawValue; }
  constexpr bool contains(Edge edge) const { return contains(of(edge)); }
  constexpr EdgeSet operator|(EdgeSet o) const { return {rawValue | o.rawValue}; }
  static constexpr EdgeSet of(Edge edge) { return {1u << static_cast<unsigned>(edge)}; }
  bool operator==(const EdgeSet&) const = default;
};

// Insets by edge; leading is the left edge in this layout direction.
struct EdgeInsets {
  CGFloat top = 0;
  CGFloat leading = 0;
  CGFloat bottom = 0;
  CGFloat trailing = 0;

  constexpr EdgeInsets() = default;
  constexpr EdgeInsets(CGFloat t, CGFloat l, CGFloat b, CGFloat r)
      : top(t), leading(l), bottom(b), trailing(r) {}
  // The same length on the edges of `edges`, zero on the others.
  static constexpr EdgeInsets on(EdgeSet edges, CGFloat length) {
    return {edges.contains(EdgeSet::top()) ? length : 0,
            edges.contains(EdgeSet::leading()) ? length : 0,
            edges.contains(EdgeSet::bottom()) ? length : 0,
            edges.contains(EdgeSet::trailing()) ? length : 0};
  }
  static EdgeInsets from(const UIEdgeInsets& i) { return {i.top, i.left, i.bottom, i.right}; }
  UIEdgeInsets uiEdgeInsets() const { return {top, leading, bottom, trailing}; }
  constexpr CGFloat horizontal() const { return leading + trailing; }
  constexpr CGFloat vertical() const { return top + bottom; }
  bool operator==(const EdgeInsets&) const = default;
};

// Where a child sits across the axis of a vertical stack or a frame.
enum class HorizontalAlignment { leading, center, trailing };
// Where a child sits across the axis of a horizontal stack or a frame.
enum class VerticalAlignment { top, center, bottom, firstTextBaseline, lastTextBaseline };

// A horizontal and a vertical alignment together (frames, depth stacks,
// backgrounds, overlays).
struct Alignment {
  HorizontalAlignment horizontal = HorizontalAlignment::center;
  VerticalAlignment vertical = VerticalAlignment::center;

  static constexpr Alignment center() { return {}; }
  static constexpr Alignment leading() { return {HorizontalAlignment::leading}; }
  static constexpr Alignment trailing() { return {HorizontalAlignment::trailing}; }
  static constexpr Alignment top() { return {HorizontalAlignment::center, VerticalAlignment::top}; }
  static constexpr Alignment bottom() {
    return {HorizontalAlignment::center, VerticalAlignment::bottom};
  }
  static constexpr Alignment topLeading() {
    return {HorizontalAlignment::leading, VerticalAlignment::top};
  }
  static constexpr Alignment topTrailing() {
    return {HorizontalAlignment::trailing, VerticalAlignment::top};
  }
  static constexpr Alignment bottomLeading() {
    return {HorizontalAlignment::leading, VerticalAlignment::bottom};
  }
  static constexpr Alignment bottomTrailing() {
    return {HorizontalAlignment::trailing, VerticalAlignment::bottom};
  }
  bool operator==(const Alignment&) const = default;

  // The origin of a box of `size` placed in `container` by this alignment
  // (baselines align as the centre here).
  CGPoint place(CGSize size, const CGRect& container) const;
};

// How content of one aspect ratio meets a space of another.
enum class ContentMode { fit, fill };

// The safe-area kinds a view may extend into.
struct SafeAreaRegions {
  unsigned rawValue = 0;
  static constexpr SafeAreaRegions container() { return {1}; }
  static constexpr SafeAreaRegions keyboard() { return {2}; }
  static constexpr SafeAreaRegions all() { return {3}; }
  constexpr bool contains(SafeAreaRegions o) const { return (rawValue & o.rawValue) == o.rawValue; }
  bool operator==(const SafeAreaRegions&) const = default;
};

inline bool isFinite(CGFloat value) {
  return std::isfinite(value);
}

// A coordinate space frames and gestures are measured in: the view's own,
// the hosting view's, or that of an ancestor named by `coordinateSpace`.
struct CoordinateSpace {
  enum class Kind { local, global, named };
  Kind kind = Kind::local;
  std::string name;

  static CoordinateSpace local() { return {}; }
  static CoordinateSpace global() { return {Kind::global, {}}; }
  static CoordinateSpace named(std::string name) { return {Kind::named, std::move(name)}; }
  bool operator==(const CoordinateSpace&) const = default;
};
