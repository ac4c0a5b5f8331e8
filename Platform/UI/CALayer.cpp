#include "Platform/UI/CALayer.h"

UIBezierPath CALayer::outline(const CGRect& bounds) const {
  if (cornerRadius_ <= 0) return UIBezierPath::rect(bounds);
  UIRectCorner corners;
  if (maskedCorners_.contains(CACornerMask::layerMinXMinYCorner()))
    corners = corners | UIRectCorner::topLeft();
  if (maskedCorners_.contains(CACornerMask::layerMaxXMinYCorner()))
    corners = corners | UIRectCorner::topRight();
  if (maskedCorners_.contains(CACornerMask::layerMinXMaxYCorner()))
    corners = corners | UIRectCorner::bottomLeft();
  if (maskedCorners_.contains(CACornerMask::layerMaxXMaxYCorner()))
    corners = corners | UIRectCorner::bottomRight();
  return UIBezierPath::roundedRect(bounds, corners, {cornerRadius_, cornerRadius_});
}
