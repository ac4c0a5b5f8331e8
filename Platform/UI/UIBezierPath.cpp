/*
 * Records shapes as a list of move, line, cubic curve and close elements, and replays that list
 * into a drawing context to fill, stroke, clip or hit-test it. Arcs, ovals and quadratic curves
 * are turned into cubics as they are added, so the consumers handle just those four kinds. Each
 * adding method also keeps the current point and the start of the open subpath, from which the
 * next segment or a close continues.
 */
#include "Platform/UI/UIBezierPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/Render/GraphicsHandles.h"

namespace {

// Control-point distance of a cubic quarter circle of radius 1.
constexpr CGFloat kQuarterArc = 0.5522847498307936;

}  // namespace

UIBezierPath UIBezierPath::rect(const CGRect& r) {
  UIBezierPath path;
  path.move({r.minX(), r.minY()});
  path.addLine({r.maxX(), r.minY()});
  path.addLine({r.maxX(), r.maxY()});
  path.addLine({r.minX(), r.maxY()});
  path.close();
  return path;
}

// Four quarter curves, starting at the rightmost point and running clockwise on screen. For a 100
// by 50 rectangle the radii are 50 and 25, and the control points lie about 27.6 and 13.8 from the
// quarter ends.
UIBezierPath UIBezierPath::ovalIn(const CGRect& r) {
  UIBezierPath path;
  const CGFloat rx = r.width() / 2, ry = r.height() / 2;
  const CGFloat cx = r.midX(), cy = r.midY();
  const CGFloat kx = rx * kQuarterArc, ky = ry * kQuarterArc;
  path.move({cx + rx, cy});
  path.addCurve({cx, cy + ry}, {cx + rx, cy + ky}, {cx + kx, cy + ry});
  path.addCurve({cx - rx, cy}, {cx - kx, cy + ry}, {cx - rx, cy + ky});
  path.addCurve({cx, cy - ry}, {cx - rx, cy - ky}, {cx - kx, cy - ry});
  path.addCurve({cx + rx, cy}, {cx + kx, cy - ry}, {cx + rx, cy - ky});
  path.close();
  return path;
}

UIBezierPath UIBezierPath::roundedRect(const CGRect& rect, CGFloat cornerRadius) {
  return roundedRect(rect, UIRectCorner::allCorners(), {cornerRadius, cornerRadius});
}

UIBezierPath UIBezierPath::roundedRect(const CGRect& rect, UIRectCorner corners, CGSize radii) {
  // Standardizing makes width and height non-negative, which std::clamp below needs: its upper
  // bound must not be under 0.
  const CGRect r = rect.standardized();
  // Each axis is clamped on its own, so radius 30 in a 100 by 40 rectangle gives radii 30 and 20,
  // an elliptical corner. A zero or negative radius falls back to the plain rectangle.
  const CGFloat rx = std::clamp(radii.width, 0.0, r.width() / 2);
  const CGFloat ry = std::clamp(radii.height, 0.0, r.height() / 2);
  if (rx <= 0 || ry <= 0 || corners.rawValue == 0) return UIBezierPath::rect(r);
  const CGFloat kx = rx * kQuarterArc, ky = ry * kQuarterArc;
  const CGFloat x0 = r.minX(), y0 = r.minY(), x1 = r.maxX(), y1 = r.maxY();
  UIBezierPath path;
  const bool tl = corners.contains(UIRectCorner::topLeft());
  const bool tr = corners.contains(UIRectCorner::topRight());
  const bool br = corners.contains(UIRectCorner::bottomRight());
  const bool bl = corners.contains(UIRectCorner::bottomLeft());
  // Starts just past the top left corner. That corner, if rounded, is drawn last; if not, close()
  // draws the rest of the left edge.
  path.move({tl ? x0 + rx : x0, y0});
  if (tr) {
    path.addLine({x1 - rx, y0});
    path.addCurve({x1, y0 + ry}, {x1 - rx + kx, y0}, {x1, y0 + ry - ky});
  } else {
    path.addLine({x1, y0});
  }
  if (br) {
    path.addLine({x1, y1 - ry});
    path.addCurve({x1 - rx, y1}, {x1, y1 - ry + ky}, {x1 - rx + kx, y1});
  } else {
    path.addLine({x1, y1});
  }
  if (bl) {
    path.addLine({x0 + rx, y1});
    path.addCurve({x0, y1 - ry}, {x0 + rx - kx, y1}, {x0, y1 - ry + ky});
  } else {
    path.addLine({x0, y1});
  }
  if (tl) {
    path.addLine({x0, y0 + ry});
    path.addCurve({x0 + rx, y0}, {x0, y0 + ry - ky}, {x0 + rx - kx, y0});
  }
  path.close();
  return path;
}

UIBezierPath UIBezierPath::arc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle,
                               bool clockwise) {
  UIBezierPath path;
  path.addArc(center, radius, startAngle, endAngle, clockwise);
  return path;
}

void UIBezierPath::move(CGPoint p) {
  elements_.push_back({Element::Kind::moveTo, p, {}, {}});
  current_ = subpathStart_ = p;
}

void UIBezierPath::addLine(CGPoint p) {
  // A line needs a starting point, so on an empty path it only sets one.
  if (elements_.empty()) return move(p);
  elements_.push_back({Element::Kind::lineTo, p, {}, {}});
  current_ = p;
}

void UIBezierPath::addCurve(CGPoint p, CGPoint c1, CGPoint c2) {
  if (elements_.empty()) move(current_);
  elements_.push_back({Element::Kind::curveTo, p, c1, c2});
  current_ = p;
}

// Raises the quadratic to the same curve as a cubic: each control point lies two thirds of the way
// from an end point to c. From (0,0) to (60,0) with c at (30,60) they are (20,40) and (40,40).
void UIBezierPath::addQuadCurve(CGPoint p, CGPoint c) {
  const CGPoint s = current_;
  addCurve(p, {s.x + 2.0 / 3 * (c.x - s.x), s.y + 2.0 / 3 * (c.y - s.y)},
           {p.x + 2.0 / 3 * (c.x - p.x), p.y + 2.0 / 3 * (c.y - p.y)});
}

void UIBezierPath::addArc(CGPoint center, CGFloat radius, CGFloat start, CGFloat end,
                          bool clockwise) {
  constexpr CGFloat twoPi = 2 * std::numbers::pi;
  // Sweep in the direction asked for, at most one full turn.
  CGFloat sweep = end - start;
  // Full turns of the wrong sign are added until the sweep runs the way asked for. From 0 to -1
  // clockwise, the sweep is 2π - 1, about 5.28; anticlockwise it stays -1.
  if (clockwise) {
    while (sweep < 0) sweep += twoPi;
    if (end - start >= twoPi) sweep = twoPi;
  } else {
    while (sweep > 0) sweep -= twoPi;
    if (start - end >= twoPi) sweep = -twoPi;
  }
  const CGPoint first{center.x + radius * std::cos(start), center.y + radius * std::sin(start)};
  if (elements_.empty()) {
    move(first);
  } else {
    // On a path already begun, a straight line joins the current point to the start of the arc.
    addLine(first);
  }
  // One cubic covers at most a quarter turn, to stay close to the circle: a sweep of 5.28 takes 4
  // segments of about 1.32. The minimum of 1 avoids a division by zero for an empty sweep.
  const int segments =
      std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (std::numbers::pi / 2))));
  const CGFloat step = sweep / segments;
  // Control distance for a unit circle, about 0.5523 for a quarter turn. It takes the sign of the
  // step, so the tangents below also point the right way anticlockwise.
  const CGFloat k = 4.0 / 3 * std::tan(step / 4);
  CGFloat angle = start;
  for (int i = 0; i < segments; ++i) {
    const CGFloat next = angle + step;
    const CGPoint p0{center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)};
    const CGPoint p1{center.x + radius * std::cos(next), center.y + radius * std::sin(next)};
    addCurve(p1, {p0.x - k * radius * std::sin(angle), p0.y + k * radius * std::cos(angle)},
             {p1.x + k * radius * std::sin(next), p1.y - k * radius * std::cos(next)});
    angle = next;
  }
}

void UIBezierPath::close() {
  if (elements_.empty()) return;
  elements_.push_back({Element::Kind::close, {}, {}, {}});
  // Closing returns to the start of the subpath, so a segment added next begins there.
  current_ = subpathStart_;
}

// Takes over the other path's elements and points; lineWidth and the fill rule stay this path's
// own.
void UIBezierPath::append(const UIBezierPath& other) {
  elements_.insert(elements_.end(), other.elements_.begin(), other.elements_.end());
  if (!other.elements_.empty()) {
    current_ = other.current_;
    subpathStart_ = other.subpathStart_;
  }
}

void UIBezierPath::apply(const CGAffineTransform& t) {
  for (Element& e : elements_) {
    e.point = t.apply(e.point);
    e.control1 = t.apply(e.control1);
    e.control2 = t.apply(e.control2);
  }
  // These move with the elements, so segments added later continue from the transformed end.
  current_ = t.apply(current_);
  subpathStart_ = t.apply(subpathStart_);
}

CGRect UIBezierPath::bounds() const {
  CGRect box = CGRect::null();
  auto add = [&box](CGPoint p) { box = box.unionWith(CGRect(p, {0, 0})); };
  for (const Element& e : elements_) {
    // The point of a close element is a placeholder and would stretch the box.
    if (e.kind == Element::Kind::close) continue;
    add(e.point);
    if (e.kind == Element::Kind::curveTo) {
      // Control points can lie off the curve: the quadratic from (0,0) to (60,0) with c at (30,60)
      // peaks at y 30, but the box reaches 40.
      add(e.control1);
      add(e.control2);
    }
  }
  return box;
}

void UIBezierPath::fill() const {
  CGContext* context = UIGraphicsGetCurrentContext();
  if (!context) return;
  // Drops any path the context still holds, which would otherwise be painted too.
  context->beginPath();
  context->addPath(*this);
  context->fillPath(usesEvenOddFillRule);
}

void UIBezierPath::stroke() const {
  CGContext* context = UIGraphicsGetCurrentContext();
  if (!context) return;
  // Saving the state keeps this path's line width from leaking into later drawing.
  context->saveGState();
  context->setLineWidth(lineWidth);
  context->beginPath();
  context->addPath(*this);
  context->strokePath();
  context->restoreGState();
}

// The state isn't saved here, so the clip stays in force until the caller restores the context.
void UIBezierPath::addClip() const {
  CGContext* context = UIGraphicsGetCurrentContext();
  if (!context) return;
  context->beginPath();
  context->addPath(*this);
  context->clip(usesEvenOddFillRule);
}

bool UIBezierPath::contains(CGPoint point) const {
  // One pixel is enough, since cairo_in_fill tests geometry and ignores the surface's size.
  const UniqueCairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
  const UniqueCairo cairo(cairo_create(surface.get()));
  CGContext context(cairo.get());
  context.beginPath();
  context.addPath(*this);
  // With a rect() inside a larger rect(), a point in the inner one is contained under the winding
  // rule, but not under even-odd.
  cairo_set_fill_rule(cairo.get(),
                      usesEvenOddFillRule ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  return cairo_in_fill(cairo.get(), point.x, point.y) != 0;
}
