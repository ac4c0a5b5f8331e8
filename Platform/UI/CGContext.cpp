/*
 * Wraps a Cairo context and adds what Cairo's state has no place for: separate fill and stroke
 * colours and an overall alpha. Colours are only remembered when set and become Cairo's source
 * just before a fill or stroke. Path calls build up Cairo's current path, which filling, stroking
 * or clipping then consumes. A stack of current contexts for each thread serves drawing code that
 * is handed none.
 */
#include "Platform/UI/CGContext.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Platform/UI/UIBezierPath.h"
#include "Platform/UI/UIImage.h"

namespace {

// Holds plain pointers without owning them, so a context must be popped before it is destroyed, on
// the thread that pushed it.
thread_local std::vector<CGContext*> contextStack;

}  // namespace

CGContext* UIGraphicsGetCurrentContext() {
  return contextStack.empty() ? nullptr : contextStack.back();
}

void UIGraphicsPushContext(CGContext& context) {
  contextStack.push_back(&context);
}

void UIGraphicsPopContext() {
  if (!contextStack.empty()) contextStack.pop_back();
}

// Takes its own reference, which the destructor gives back, so the caller may release its own
// while this object lives.
CGContext::CGContext(cairo_t* cairo) : cairo_(cairo_reference(cairo)) {}

CGContext::~CGContext() {
  cairo_destroy(cairo_);
}

void CGContext::saveGState() {
  cairo_save(cairo_);
  // cairo_save covers the matrix, clip and line width, but not these three members, so saved_ must
  // grow and shrink in step with Cairo's own stack.
  saved_.push_back({fill_, stroke_, alpha_});
}

void CGContext::restoreGState() {
  // An unmatched cairo_restore would put the Cairo context into a lasting error state in which
  // later drawing does nothing.
  if (saved_.empty()) return;
  cairo_restore(cairo_);
  fill_ = saved_.back().fill;
  stroke_ = saved_.back().stroke;
  alpha_ = saved_.back().alpha;
  saved_.pop_back();
}

void CGContext::translateBy(CGFloat x, CGFloat y) {
  cairo_translate(cairo_, x, y);
}
void CGContext::scaleBy(CGFloat sx, CGFloat sy) {
  cairo_scale(cairo_, sx, sy);
}
void CGContext::rotate(CGFloat angle) {
  cairo_rotate(cairo_, angle);
}

void CGContext::concatenate(const CGAffineTransform& t) {
  cairo_matrix_t m;
  // Cairo takes xx, yx, xy, yy, which is the order a, b, c, d; ctm() reads them back the same way.
  cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
  cairo_transform(cairo_, &m);
}

CGAffineTransform CGContext::ctm() const {
  cairo_matrix_t m;
  cairo_get_matrix(cairo_, &m);
  return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

// Cairo has a single source for fills and strokes, so the colour waits here until fillPath() sets
// it.
void CGContext::setFillColor(const UIColor& color) {
  fill_ = color;
}
void CGContext::setStrokeColor(const UIColor& color) {
  stroke_ = color;
}
void CGContext::setLineWidth(CGFloat width) {
  cairo_set_line_width(cairo_, width);
}
void CGContext::setAlpha(CGFloat alpha) {
  alpha_ = std::clamp(alpha, 0.0, 1.0);
}

void CGContext::setSourceColor(cairo_t* cairo, const UIColor& c, CGFloat alpha) {
  // The two opacities multiply: a colour of alpha 0.5 drawn at 0.5 comes out at 0.25.
  cairo_set_source_rgba(
      cairo, std::clamp(c.redComponent(), 0.0, 1.0), std::clamp(c.greenComponent(), 0.0, 1.0),
      std::clamp(c.blueComponent(), 0.0, 1.0), std::clamp(c.alphaComponent(), 0.0, 1.0) * alpha);
}

void CGContext::setSource(const UIColor& c) {
  setSourceColor(cairo_, c, alpha_);
}

void CGContext::beginPath() {
  cairo_new_path(cairo_);
}
void CGContext::move(CGPoint p) {
  cairo_move_to(cairo_, p.x, p.y);
}
void CGContext::addLine(CGPoint p) {
  cairo_line_to(cairo_, p.x, p.y);
}

void CGContext::addCurve(CGPoint p, CGPoint c1, CGPoint c2) {
  // Cairo wants the end point last, while this method takes it first.
  cairo_curve_to(cairo_, c1.x, c1.y, c2.x, c2.y, p.x, p.y);
}

void CGContext::addArc(CGPoint center, CGFloat radius, CGFloat start, CGFloat end, bool clockwise) {
  // On screen (y down) cairo's positive direction is clockwise.
  if (clockwise) {
    // With a current point, Cairo first joins it by a straight line to the start of the arc.
    cairo_arc(cairo_, center.x, center.y, radius, start, end);
  } else {
    cairo_arc_negative(cairo_, center.x, center.y, radius, start, end);
  }
}

void CGContext::addRect(const CGRect& r) {
  cairo_rectangle(cairo_, r.origin.x, r.origin.y, r.size.width, r.size.height);
}

void CGContext::addEllipse(const CGRect& r) {
  addPath(UIBezierPath::ovalIn(r));
}

void CGContext::addPath(const UIBezierPath& path) {
  for (const UIBezierPath::Element& e : path.elements()) {
    switch (e.kind) {
      case UIBezierPath::Element::Kind::moveTo:
        move(e.point);
        break;
      case UIBezierPath::Element::Kind::lineTo:
        addLine(e.point);
        break;
      case UIBezierPath::Element::Kind::curveTo:
        addCurve(e.point, e.control1, e.control2);
        break;
      case UIBezierPath::Element::Kind::close:
        closePath();
        break;
    }
  }
}

void CGContext::closePath() {
  cairo_close_path(cairo_);
}

void CGContext::fillPath(bool evenOdd) {
  // The rule stays in Cairo's state and is shared with clip(), so both set it on each call rather
  // than inherit the last choice.
  cairo_set_fill_rule(cairo_, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  setSource(fill_);
  cairo_fill(cairo_);
}

void CGContext::strokePath() {
  setSource(stroke_);
  cairo_stroke(cairo_);
}

void CGContext::clip(bool evenOdd) {
  cairo_set_fill_rule(cairo_, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  // A clip can only shrink; widening it again takes a restoreGState() to a state saved before it.
  cairo_clip(cairo_);
}

void CGContext::clip(const CGRect& rect) {
  // Drops any path still being built, which would otherwise become part of the clip.
  beginPath();
  addRect(rect);
  clip();
}

CGRect CGContext::boundingBoxOfClipPath() const {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  cairo_clip_extents(cairo_, &x0, &y0, &x1, &y1);
  return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<std::vector<CGRect>> CGContext::deviceClipRectangles() const {
  cairo_matrix_t matrix;
  cairo_get_matrix(cairo_, &matrix);
  // Cairo reports the rectangles in user space, so the matrix is made the identity for the call
  // and put back straight after.
  cairo_identity_matrix(cairo_);
  cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cairo_);
  cairo_set_matrix(cairo_, &matrix);
  std::optional<std::vector<CGRect>> rects;
  if (list->status == CAIRO_STATUS_SUCCESS) {
    // Made before the loop so that a clip with nothing in it gives an empty list, distinct from no
    // value, which means the clip cannot be expressed as rectangles.
    rects.emplace();
    for (int i = 0; i < list->num_rectangles; ++i) {
      const cairo_rectangle_t& r = list->rectangles[i];
      rects->push_back({r.x, r.y, r.width, r.height});
    }
  }
  // The list is destroyed on failure too, since Cairo returns a list object carrying the error
  // status.
  cairo_rectangle_list_destroy(list);
  return rects;
}

bool CGContext::coversWholly(const CGRect& rect, const CGRect& ink) const {
  cairo_matrix_t m;
  cairo_get_matrix(cairo_, &m);
  // Off-diagonal terms rule out rotation and skew, and quarter turns with them; false is the
  // cautious answer.
  if (m.xy != 0 || m.yx != 0) return false;
  // A rectangle's device extent, as left, top, right, bottom.
  const auto device = [&](const CGRect& r) {
    // Two opposite corners are enough without rotation; the sorting below handles negative scales,
    // which swap them.
    double x0 = r.origin.x, y0 = r.origin.y;
    double x1 = r.origin.x + r.size.width, y1 = r.origin.y + r.size.height;
    cairo_user_to_device(cairo_, &x0, &y0);
    cairo_user_to_device(cairo_, &x1, &y1);
    return std::array<double, 4>{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1),
                                 std::max(y0, y1)};
  };
  const auto clip = device(rect);
  const auto drawn = device(ink);
  // Glyphs are placed on the nearest whole pixel; their outlines' boxes
  // round outward to pixels. A quarter of a pixel more for the boxes'
  // measures.
  constexpr double kPlaced = 0.75;
  // The ink is rounded outward and the clip inward. With a clip edge at 10, ink starting at 10.8
  // passes (10.05 floors to 10), while 10.7 fails (9.95 floors to 9).
  return std::floor(drawn[0] - kPlaced) >= std::ceil(clip[0]) &&
         std::floor(drawn[1] - kPlaced) >= std::ceil(clip[1]) &&
         std::ceil(drawn[2] + kPlaced) <= std::floor(clip[2]) &&
         std::ceil(drawn[3] + kPlaced) <= std::floor(clip[3]);
}

void CGContext::fill(const CGRect& rect) {
  beginPath();
  addRect(rect);
  fillPath();
}

void CGContext::stroke(const CGRect& rect) {
  beginPath();
  addRect(rect);
  strokePath();
}

void CGContext::clear(const CGRect& rect) {
  cairo_save(cairo_);
  // This operator erases to transparent whatever the source is, so no colour is set; the save and
  // restore around it keep it from affecting later drawing.
  cairo_set_operator(cairo_, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cairo_, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
  cairo_fill(cairo_);
  cairo_restore(cairo_);
}

void CGContext::draw(const UIImage& image, const CGRect& rect) {
  // The fill colour and alpha are passed along because they live in this object and cannot be read
  // from Cairo's state.
  image.draw(*this, rect, fill_, alpha_);
}
