#pragma once

#include <concepts>
#include <memory>
#include <optional>

#include "Platform/DeclarativeUI/AnyView.h"
#include "Platform/DeclarativeUI/Color.h"
#include "Platform/UI/UIBezierPath.h"

// An outline drawn in the rectangle a layout gives it.
//
//   class RoundedCornerView : public Shape {
//    public:
//     UIBezierPath path(const CGRect& rect) const override {
//       return UIBezierPath::roundedRect(rect, corners, {radius, radius});
//     }
//     ...
//   };
//   view.clipShape(RoundedCornerView(8, UIRectCorner::topLeft()));
class Shape {
 public:
  virtual ~Shape() = default;
  virtual UIBezierPath path(const CGRect& rect) const = 0;
  // The part of the rectangle the shape takes (a circle: the centred square).
  virtual CGRect boundingRect(const CGRect& rect) const { return rect; }
  // When the outline is a rectangle with rounded corners: its radius and the
  // rounded corners (clipping then follows the outline exactly).
  struct RoundedOutline {
    CGFloat radius = 0;
    UIRectCorner corners = UIRectCorner::allCorners();
  };
  virtual std::optional<RoundedOutline> roundedOutline(const CGRect& rect) const;

  // Whether the point lies in the shape drawn in `rect`.
  bool contains(CGPoint point, const CGRect& rect, bool evenOdd = false) const;
};

// How a shape view draws its shape.
struct ShapeStyle {
  enum class Kind { fill, stroke, strokeBorder };
  Kind kind = Kind::fill;
  // The colour; none: the environment's foreground colour.
  std::optional<UIColor> color;
  CGFloat lineWidth = 1;
  bool evenOdd = false;
};

// A shape as a view: filled with the foreground colour unless told
// otherwise, filling the space offered to it.
class ShapeView : public AnyView {
 public:
  explicit ShapeView(std::shared_ptr<const Shape> shape, ShapeStyle style = {});
  template <class S>
  requires std::derived_from<S, Shape> ShapeView(S shape)  // NOLINT(google-explicit-constructor)
      : ShapeView(std::make_shared<const S>(std::move(shape))) {}

  const std::shared_ptr<const Shape>& shape() const { return shape_; }
  const ShapeStyle& style() const { return style_; }

  ShapeView fill(const Color& color, bool evenOdd = false) const;
  // The outline centred on the shape's edge.
  ShapeView stroke(const Color& color, CGFloat lineWidth = 1) const;
  // The outline inside the shape's edge.
  ShapeView strokeBorder(const Color& color, CGFloat lineWidth = 1) const;

 private:
  std::shared_ptr<const Shape> shape_;
  ShapeStyle style_;
};

enum class RoundedCornerStyle { circular, continuous };

ShapeView Rectangle();
ShapeView RoundedRectangle(CGFloat cornerRadius,
                           RoundedCornerStyle style = RoundedCornerStyle::circular);
// A circle as large as fits, centred.
ShapeView Circle();
ShapeView Ellipse();
// A rounded rectangle whose short sides are half circles.
ShapeView Capsule(RoundedCornerStyle style = RoundedCornerStyle::circular);
