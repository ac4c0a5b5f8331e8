#include "VellomarMobile/Controls/SwiftUI/CornerShapes.h"

#include <algorithm>

namespace {

// The radius as drawn: no more than half of either side, so that corners
// stay circular.
CGFloat fittingRadius(const CGRect& rect, CGFloat radius) {
  return std::max<CGFloat>(0, std::min({radius, rect.width() / 2, rect.height() / 2}));
}

UIBezierPath cornerPath(const CGRect& rect, CGFloat radius, UIRectCorner corners) {
  const CGFloat fitting = fittingRadius(rect, radius);
  return UIBezierPath::roundedRect(rect, corners, {fitting, fitting});
}

Shape::RoundedOutline cornerOutline(const CGRect& rect, CGFloat radius, UIRectCorner corners) {
  return {fittingRadius(rect, radius), corners};
}

}  // namespace

UIBezierPath RoundedCornerView::path(const CGRect& rect) const {
  return cornerPath(rect, radius, corners);
}

std::optional<Shape::RoundedOutline> RoundedCornerView::roundedOutline(const CGRect& rect) const {
  return cornerOutline(rect, radius, corners);
}

UIBezierPath CornerRounding::path(const CGRect& rect) const {
  return cornerPath(rect, radius, corners);
}

std::optional<Shape::RoundedOutline> CornerRounding::roundedOutline(const CGRect& rect) const {
  return cornerOutline(rect, radius, corners);
}

AnyView roundedCorners(const AnyView& view, CGFloat radius, UIRectCorner corners) {
  return view.clipShape(RoundedCornerView(radius, corners));
}

AnyView cornerRadius(const AnyView& view, CGFloat radius, UIRectCorner corners) {
  return view.clipShape(CornerRounding(radius, corners));
}

AnyView RoundedCornerView_Previews::previews() {
  return ShapeView(RoundedCornerView());
}
