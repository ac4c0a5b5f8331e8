/*
 * Gives the hosted views their hit testing, drawing and touch forwarding. Container, text, image
 * and shape views share one hit test, which asks the subviews first and then the view's own
 * `takesTouch`. Drawing reads public state set from outside, such as `redacted`, `shape` and
 * `style`. The scroll view passes a touch up the responder chain until it moves far enough to
 * scroll, then cancels it there once and hands the moves to UIScrollView; this relies on state
 * reset when the touch begins.
 */
#include "Platform/DeclarativeUI/Graph/RenderViews.h"

#include <cmath>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/UIBezierPath.h"

namespace declarative {

namespace {

// Movement a touch may make before a scroll view takes it for scrolling.
constexpr CGFloat kScrollSlop = 10;

CGFloat touchDistance(CGPoint a, CGPoint b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

UIView* declarativeHitTest(UIView& view, const NodeBacked& backing, CGPoint point,
                           const UIEvent* event) {
  if (view.isHidden() || !view.isUserInteractionEnabled() || view.alpha() < 0.01) return nullptr;
  const auto subviews = view.subviews();
  // Later subviews lie on top, so the walk runs backwards and the first hit wins.
  for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
    UIView& child = **it;
    if (UIView* hit = child.hitTest(child.convertFrom(point, &view), event)) return hit;
  }
  // An empty `takesTouch` must be tested first, as calling an empty std::function throws. Without
  // one, the view lets touches through to whatever lies behind it.
  if (backing.takesTouch && backing.takesTouch(point)) return &view;
  return nullptr;
}

UIView* HostedContainerView::hitTest(CGPoint point, const UIEvent* event) {
  return declarativeHitTest(*this, *this, point, event);
}

UIView* HostedTextView::hitTest(CGPoint point, const UIEvent* event) {
  return declarativeHitTest(*this, *this, point, event);
}

void HostedTextView::draw(CGContext& context, const CGRect& rect) const {
  if (!redacted) {
    UILabel::draw(context, rect);
    return;
  }
  // One rounded bar per line, in the text's colour, faded.
  const CGFloat lineHeight = std::max<CGFloat>(1, font().lineHeight());
  // Rounding absorbs small differences in height: 41 points at a line height of 20 give 2 bars, 14
  // high, starting at 3 and 23. The outer maximum keeps at least one bar.
  const int lines = std::max(1, static_cast<int>(std::lround(rect.size.height / lineHeight)));
  context.saveGState();
  context.setFillColor(textColor().withAlphaComponent(textColor().alphaComponent() * 0.16));
  for (int i = 0; i < lines; ++i) {
    const CGRect bar{rect.origin.x, rect.origin.y + i * lineHeight + lineHeight * 0.15,
                     rect.size.width, lineHeight * 0.7};
    context.beginPath();
    context.addPath(UIBezierPath::roundedRect(bar, bar.size.height / 4));
    context.fillPath();
  }
  context.restoreGState();
}

UIView* HostedImageView::hitTest(CGPoint point, const UIEvent* event) {
  return declarativeHitTest(*this, *this, point, event);
}

UIView* HostedShapeView::hitTest(CGPoint point, const UIEvent* event) {
  return declarativeHitTest(*this, *this, point, event);
}

void HostedShapeView::draw(CGContext& context, const CGRect&) const {
  if (!shape || !drawsShape || color.alphaComponent() <= 0) return;
  context.saveGState();
  switch (style.kind) {
    case ShapeStyle::Kind::fill: {
      context.setFillColor(color);
      const UIBezierPath outline = shape->path(shapeRect);
      // A rectangle with rounded corners that fills the rectangle given (not
      // a circle within it), whose radius is its corners' height too (the
      // outline's radius is cut to half its width otherwise).
      const auto rounded = shape->roundedOutline(shapeRect);
      // Even-odd fills take the general path because the call below passes no fill rule. A circle
      // 40 wide has radius 20, which is not below 20, so it goes there too.
      if (!style.evenOdd && rounded && rounded->radius < shapeRect.width() / 2 &&
          outline.bounds() == shapeRect) {
        ViewRenderer::fillRoundedOutline(context, shapeRect, rounded->radius, outline);
      } else {
        context.beginPath();
        context.addPath(outline);
        context.fillPath(style.evenOdd);
      }
      break;
    }
    case ShapeStyle::Kind::stroke:
      context.setStrokeColor(color);
      context.setLineWidth(style.lineWidth);
      context.beginPath();
      context.addPath(shape->path(shapeRect));
      context.strokePath();
      break;
    case ShapeStyle::Kind::strokeBorder: {
      // A stroke is centred on its path. With a line width of 4, insetting by 2 puts the outer
      // edge on `shapeRect`, whereas the plain stroke above spills 2 beyond it.
      const CGFloat inset = style.lineWidth / 2;
      context.setStrokeColor(color);
      context.setLineWidth(style.lineWidth);
      context.beginPath();
      context.addPath(shape->path(shapeRect.insetBy(inset, inset)));
      context.strokePath();
      break;
    }
  }
  context.restoreGState();
}

std::string HostedShapeView::debugDescription() const {
  return UIView::debugDescription() + " color=" + color.description();
}

HostedScrollView::HostedScrollView() : contentView_(std::make_shared<UIView>()) {
  addSubview(contentView_);
}

UIView* HostedScrollView::hitTest(CGPoint point, const UIEvent* event) {
  if (isHidden() || !isUserInteractionEnabled() || alpha() < 0.01) return nullptr;
  // Unlike the shared hit test, content scrolled outside the bounds gets no touches.
  if (!pointInside(point, event)) return nullptr;
  if (UIView* hit = contentView_->hitTest(contentView_->convertFrom(point, this), event)) {
    return hit;
  }
  // Empty space still answers, so a drag can start between the content's views.
  return this;
}

void HostedScrollView::setBounds(const CGRect& bounds) {
  // Read before the base call changes it, so that a resize with an unchanged offset does not call
  // `onScroll`.
  const CGPoint old = contentOffset();
  UIScrollView::setBounds(bounds);
  if (old != contentOffset() && onScroll) onScroll();
}

void HostedScrollView::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
  forwardedCancel_ = false;
  // Passing null gives window coordinates, which stay put while the content moves.
  if (!touches.empty()) touchStart_ = touches.front()->location(nullptr);
  if (!isScrollEnabled()) return UIScrollView::touchesBegan(touches, event);
  if (UIResponder* n = next()) n->touchesBegan(touches, event);
}

void HostedScrollView::touchesMoved(const UITouchSet& touches, const UIEvent& event) {
  if (!isScrollEnabled() || touches.empty()) return UIScrollView::touchesMoved(touches, event);
  // A move of 6 across and 8 down measures exactly 10 and already counts as scrolling.
  if (!isDragging() &&
      touchDistance(touches.front()->location(nullptr), touchStart_) < kScrollSlop) {
    if (UIResponder* n = next()) n->touchesMoved(touches, event);
    return;
  }
  // Responders further up get one cancel per touch, however many moves follow.
  if (!forwardedCancel_) {
    forwardedCancel_ = true;
    if (UIResponder* n = next()) n->touchesCancelled(touches, event);
  }
  UIScrollView::touchesMoved(touches, event);
}

void HostedScrollView::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
  if (isDragging()) return UIScrollView::touchesEnded(touches, event);
  // Those responders were already told of a cancel, so they must not also receive an end.
  if (forwardedCancel_) return;
  if (UIResponder* n = next()) n->touchesEnded(touches, event);
}

void HostedScrollView::touchesCancelled(const UITouchSet& touches, const UIEvent& event) {
  if (isDragging()) return UIScrollView::touchesCancelled(touches, event);
  if (forwardedCancel_) return;
  if (UIResponder* n = next()) n->touchesCancelled(touches, event);
}

}  // namespace declarative
