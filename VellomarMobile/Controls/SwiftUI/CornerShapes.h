#pragma once

#include <optional>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/UI/UIBezierPath.h"

// A rectangle that rounds only the chosen corners, each with `radius` both
// ways. Radii larger than half a side are clamped, so the default infinite
// radius gives the roundest corners that fit. The outline is not
// interpolated inside an animation: a new one replaces the old.
class RoundedCornerView : public Shape {
 public:
  RoundedCornerView() = default;
  explicit RoundedCornerView(CGFloat radius, UIRectCorner corners = UIRectCorner::allCorners())
      : radius(radius), corners(corners) {}

  UIBezierPath path(const CGRect& rect) const override;
  std::optional<RoundedOutline> roundedOutline(const CGRect& rect) const override;

  CGFloat radius = infinity;
  UIRectCorner corners = UIRectCorner::allCorners();
};

// The same outline under a second name.
class CornerRounding : public Shape {
 public:
  CornerRounding() = default;
  explicit CornerRounding(CGFloat radius, UIRectCorner corners = UIRectCorner::allCorners())
      : radius(radius), corners(corners) {}

  UIBezierPath path(const CGRect& rect) const override;
  std::optional<RoundedOutline> roundedOutline(const CGRect& rect) const override;

  CGFloat radius = infinity;
  UIRectCorner corners = UIRectCorner::allCorners();
};

// The view clipped to RoundedCornerView(radius, corners).
AnyView roundedCorners(const AnyView& view, CGFloat radius, UIRectCorner corners);
// The view clipped to CornerRounding(radius, corners).
AnyView cornerRadius(const AnyView& view, CGFloat radius, UIRectCorner corners);

// Design-time sample: a RoundedCornerView with its defaults, filled with the
// foreground colour.
struct RoundedCornerView_Previews {
  static AnyView previews();
};
