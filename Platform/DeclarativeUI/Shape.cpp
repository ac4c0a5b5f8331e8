#include "Platform/DeclarativeUI/Shape.h"

#include <algorithm>
#include <utility>

#include "Platform/DeclarativeUI/Graph/RenderViews.h"
#include "Platform/DeclarativeUI/Graph/ShapeNode.h"
#include "Platform/DeclarativeUI/Graph/ViewGraph.h"

std::optional<Shape::RoundedOutline> Shape::roundedOutline(const CGRect&) const {
  return std::nullopt;
}

bool Shape::contains(CGPoint point, const CGRect& rect, bool evenOdd) const {
  UIBezierPath outline = path(rect);
  outline.usesEvenOddFillRule = evenOdd;
  return outline.contains(point);
}

namespace declarative {

namespace {

class RectangleShape final : public Shape {
 public:
  UIBezierPath path(const CGRect& rect) const override { return UIBezierPath::rect(rect); }
  std::optional<RoundedOutline> roundedOutline(const CGRect&) const override {
    return RoundedOutline{0, UIRectCorner::allCorners()};
  }
};

class RoundedRectangleShape final : public Shape {
 public:
  explicit RoundedRectangleShape(CGFloat radius) : radius_(radius) {}
  UIBezierPath path(const CGRect& rect) const override {
    return UIBezierPath::roundedRect(rect, UIRectCorner::allCorners(), {radius_, radius_});
  }
  std::optional<RoundedOutline> roundedOutline(const CGRect& rect) const override {
    return RoundedOutline{std::min({radius_, rect.width() / 2, rect.height() / 2}),
                          UIRectCorner::allCorners()};
  }

 private:
  CGFloat radius_;
};

class CapsuleShape final : public Shape {
 public:
  UIBezierPath path(const CGRect& rect) const override {
    const CGFloat radius = std::min(rect.width(), rect.height()) / 2;
    return UIBezierPath::roundedRect(rect, UIRectCorner::allCorners(), {radius, radius});
  }
  std::optional<RoundedOutline> roundedOutline(const CGRect& rect) const override {
    return RoundedOutline{std::min(rect.width(), rect.height()) / 2, UIRectCorner::allCorners()};
  }
};

class CircleShape final : public Shape {
 public:
  CGRect boundingRect(const CGRect& rect) const override {
    const CGFloat side = std::min(rect.width(), rect.height());
    return {rect.midX() - side / 2, rect.midY() - side / 2, side, side};
  }
  UIBezierPath path(const CGRect& rect) const override {
    return UIBezierPath::ovalIn(boundingRect(rect));
  }
  std::optional<RoundedOutline> roundedOutline(const CGRect& rect) const override {
    return RoundedOutline{boundingRect(rect).width() / 2, UIRectCorner::allCorners()};
  }
};

class EllipseShape final : public Shape {
 public:
  UIBezierPath path(const CGRect& rect) const override { return UIBezierPath::ovalIn(rect); }
};

class ShapeDescription final : public ViewDescription {
 public:
  ShapeDescription(std::string kind, std::shared_ptr<const Shape> shape, ShapeStyle style)
      : kind_(std::move(kind)), shape_(std::move(shape)), style_(std::move(style)) {}
  std::string kindName() const override { return kind_; }
  std::shared_ptr<ViewNode> makeNode(ViewGraph& graph) const override;
  const std::shared_ptr<const Shape>& shape() const { return shape_; }
  const ShapeStyle& style() const { return style_; }

 private:
  std::string kind_;
  std::shared_ptr<const Shape> shape_;
  ShapeStyle style_;
};

// Fills the space offered with its shape (10 points where nothing is offered).
class ShapeNode final : public ViewNode {
 public:
  using ViewNode::ViewNode;

  std::string summary() const override {
    const auto& desc = static_cast<const ShapeDescription&>(*description());
    std::string text = desc.kindName();
    if (desc.style().color) text += " " + desc.style().color->description();
    return text;
  }

  // A filled rectangle whose outline is the rectangle given, unrounded.
  static bool fillsBoundsSquare(const ShapeDescription& desc, const CGRect& rect) {
    if (desc.style().kind != ShapeStyle::Kind::fill || desc.style().evenOdd) return false;
    if (desc.shape()->boundingRect(rect) != rect) return false;
    const auto outline = desc.shape()->roundedOutline(rect);
    return outline && outline->radius <= 0 && desc.shape()->path(rect).bounds() == rect;
  }

  std::optional<OpaqueFill> handOverOpaqueFill() override {
    const auto& desc = static_cast<const ShapeDescription&>(*description());
    const ShapeStyle& style = desc.style();
    const UIColor color = shownColor();
    if (style.kind != ShapeStyle::Kind::fill || style.evenOdd || color.alphaComponent() < 1) {
      return std::nullopt;
    }
    const CGRect rect{{0, 0}, frame_.size};
    if (desc.shape()->boundingRect(rect) != rect) return std::nullopt;
    const auto outline = desc.shape()->roundedOutline(rect);
    if (!outline) return std::nullopt;
    handedOver_ = true;
    return OpaqueFill{color, outline->radius, outline->corners.rawValue};
  }

 protected:
  void evaluate() override {}
  CGSize computeSize(const ProposedViewSize& proposal) override {
    return proposal.replacingUnspecifiedDimensions();
  }

 protected:
  UIColor shownColor() const {
    const auto& desc = static_cast<const ShapeDescription&>(*description());
    const auto foreground = this->context().environment.get<ForegroundColorKey>();
    return desc.style().color ? *desc.style().color
           : foreground       ? foreground->uiColor()
                              : UIColor::label();
  }
  void render(RenderContext& context) override {
    const auto& desc = static_cast<const ShapeDescription&>(*description());
    if (!view_) {
      view_ = std::make_shared<HostedShapeView>();
      view_->node = weak_from_this();
      view_->setContentMode(UIView::ContentMode::redraw);
    }
    // Drawn again only when what it draws changed.
    const UIColor color = shownColor();
    const CGRect shapeRect{{0, 0}, frame_.size};
    const bool handedOver = std::exchange(handedOver_, false);
    // A plain rectangle filling the view is its background: the renderer
    // then paints nothing an opaque one covers (a screen's colour behind
    // its list), with the same pixels.
    const bool asBackground = !handedOver && fillsBoundsSquare(desc, shapeRect);
    const bool drawsShape = !handedOver && !asBackground;
    const std::optional<UIColor> background =
        asBackground ? std::optional<UIColor>(color) : std::nullopt;
    if (view_->backgroundColor() != background) {
      // The shape's colour changes at once, as when it is drawn.
      UIView::performWithoutAnimation([&] { view_->setBackgroundColor(background); });
    }
    if (view_->shape != desc.shape() || view_->style.kind != desc.style().kind ||
        view_->style.color != desc.style().color ||
        view_->style.lineWidth != desc.style().lineWidth ||
        view_->style.evenOdd != desc.style().evenOdd || view_->color != color ||
        view_->shapeRect != shapeRect || view_->drawsShape != drawsShape) {
      view_->shape = desc.shape();
      view_->style = desc.style();
      view_->color = color;
      view_->shapeRect = shapeRect;
      view_->drawsShape = drawsShape;
      view_->setNeedsDisplay();
    }
    view_->takesTouch = [view = view_.get()](CGPoint point) {
      if (view->color.alphaComponent() <= 0) return false;
      if (view->style.kind != ShapeStyle::Kind::fill) return view->bounds().contains(point);
      return view->shape->contains(point, view->shapeRect, view->style.evenOdd);
    };
    renderOwnView(context, view_, frame_);
  }

 private:
  std::shared_ptr<HostedShapeView> view_;
  // The view around it draws the shape in this render pass.
  bool handedOver_ = false;
};

std::shared_ptr<ViewNode> ShapeDescription::makeNode(ViewGraph& graph) const {
  return std::make_shared<ShapeNode>(graph);
}

std::string kindOf(const Shape& shape) {
  if (dynamic_cast<const RectangleShape*>(&shape)) return "Rectangle";
  if (dynamic_cast<const RoundedRectangleShape*>(&shape)) return "RoundedRectangle";
  if (dynamic_cast<const CapsuleShape*>(&shape)) return "Capsule";
  if (dynamic_cast<const CircleShape*>(&shape)) return "Circle";
  if (dynamic_cast<const EllipseShape*>(&shape)) return "Ellipse";
  return demangledTypeName(typeid(shape));
}

}  // namespace

std::shared_ptr<const ViewDescription> describeColor(const UIColor& color) {
  ShapeStyle style;
  style.color = color;
  static const auto rectangle = std::make_shared<const RectangleShape>();
  return std::make_shared<const ShapeDescription>("Color", rectangle, style);
}

std::shared_ptr<const ViewDescription> describeShape(std::shared_ptr<const Shape> shape,
                                                     const ShapeStyle& style) {
  std::string kind = kindOf(*shape);
  return std::make_shared<const ShapeDescription>(std::move(kind), std::move(shape), style);
}

}  // namespace declarative

ShapeView::ShapeView(std::shared_ptr<const Shape> shape, ShapeStyle style)
    : AnyView(declarative::describeShape(shape, style)),
      shape_(std::move(shape)),
      style_(std::move(style)) {}

ShapeView ShapeView::fill(const Color& color, bool evenOdd) const {
  ShapeStyle style;
  style.color = color.uiColor();
  style.evenOdd = evenOdd;
  return ShapeView(shape_, style);
}

ShapeView ShapeView::stroke(const Color& color, CGFloat lineWidth) const {
  return ShapeView(shape_, ShapeStyle{ShapeStyle::Kind::stroke, color.uiColor(), lineWidth});
}

ShapeView ShapeView::strokeBorder(const Color& color, CGFloat lineWidth) const {
  return ShapeView(shape_, ShapeStyle{ShapeStyle::Kind::strokeBorder, color.uiColor(), lineWidth});
}

ShapeView Rectangle() {
  return ShapeView(std::make_shared<const declarative::RectangleShape>());
}

ShapeView RoundedRectangle(CGFloat cornerRadius, RoundedCornerStyle) {
  return ShapeView(std::make_shared<const declarative::RoundedRectangleShape>(cornerRadius));
}

ShapeView Circle() {
  return ShapeView(std::make_shared<const declarative::CircleShape>());
}

ShapeView Ellipse() {
  return ShapeView(std::make_shared<const declarative::EllipseShape>());
}

ShapeView Capsule(RoundedCornerStyle) {
  return ShapeView(std::make_shared<const declarative::CapsuleShape>());
}
