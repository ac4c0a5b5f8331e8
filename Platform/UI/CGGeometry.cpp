/*
 * Implements rectangle arithmetic and the text forms of points, sizes and rectangles. Sizes may be
 * negative, so most operations work from the min and max edges rather than from origin and size. A
 * null rectangle, marked by an infinite origin, stands for "no area at all" and is tested first,
 * because arithmetic on infinities would give NaN sizes.
 */
#include "Platform/UI/CGGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

std::string formatNumber(CGFloat value) {
  char buffer[32];
  // %g keeps six significant digits, so 1234567 prints as 1.23457e+06; the text is not exact
  // enough to read values back.
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

}  // namespace

std::string CGPoint::description() const {
  return "(" + formatNumber(x) + ", " + formatNumber(y) + ")";
}

std::string CGSize::description() const {
  return "(" + formatNumber(width) + ", " + formatNumber(height) + ")";
}

CGRect CGRect::null() {
  const CGFloat inf = std::numeric_limits<CGFloat>::infinity();
  return {inf, inf, 0, 0};
}

CGRect CGRect::infinite() {
  // Halving twice keeps each edge finite, so sums such as origin.x + size.width do not overflow
  // and isNull() stays false.
  const CGFloat big = std::numeric_limits<CGFloat>::max() / 2;
  return {-big / 2, -big / 2, big, big};
}

// For origin 10 and width -4 the edges are 6 and 10.
CGFloat CGRect::minX() const {
  return std::min(origin.x, origin.x + size.width);
}
CGFloat CGRect::midX() const {
  return origin.x + size.width / 2;
}
CGFloat CGRect::maxX() const {
  return std::max(origin.x, origin.x + size.width);
}
CGFloat CGRect::minY() const {
  return std::min(origin.y, origin.y + size.height);
}
CGFloat CGRect::midY() const {
  return origin.y + size.height / 2;
}
CGFloat CGRect::maxY() const {
  return std::max(origin.y, origin.y + size.height);
}
CGFloat CGRect::width() const {
  return std::abs(size.width);
}
CGFloat CGRect::height() const {
  return std::abs(size.height);
}

bool CGRect::isNull() const {
  return std::isinf(origin.x) || std::isinf(origin.y);
}

// A negative width or height does not count as empty, since it still spans an area.
bool CGRect::isEmpty() const {
  return isNull() || size.width == 0 || size.height == 0;
}

CGRect CGRect::standardized() const {
  if (isNull()) return *this;
  return {minX(), minY(), width(), height()};
}

CGRect CGRect::integral() const {
  if (isNull()) return *this;
  // Rounds outward, so the result covers the original: x from 0.5 to 1.5 becomes 0 to 2.
  const CGFloat x0 = std::floor(minX()), y0 = std::floor(minY());
  const CGFloat x1 = std::ceil(maxX()), y1 = std::ceil(maxY());
  return {x0, y0, x1 - x0, y1 - y0};
}

CGRect CGRect::insetBy(CGFloat dx, CGFloat dy) const {
  if (isNull()) return *this;
  CGRect r = standardized();
  r.origin.x += dx;
  r.origin.y += dy;
  r.size.width -= 2 * dx;
  r.size.height -= 2 * dy;
  // Insetting a 10 by 10 rectangle by 5 leaves a zero-sized one at its centre; by 6 the sides
  // would be -2, which gives null. Negative insets enlarge.
  if (r.size.width < 0 || r.size.height < 0) return null();
  return r;
}

CGRect CGRect::offsetBy(CGFloat dx, CGFloat dy) const {
  if (isNull()) return *this;
  return {origin.x + dx, origin.y + dy, size.width, size.height};
}

CGRect CGRect::unionWith(const CGRect& other) const {
  // Null adds nothing to a union, but an empty rectangle with a finite origin still stretches the
  // result to reach it.
  if (isNull()) return other;
  if (other.isNull()) return *this;
  const CGFloat x0 = std::min(minX(), other.minX()), y0 = std::min(minY(), other.minY());
  const CGFloat x1 = std::max(maxX(), other.maxX()), y1 = std::max(maxY(), other.maxY());
  return {x0, y0, x1 - x0, y1 - y0};
}

CGRect CGRect::intersection(const CGRect& other) const {
  if (isNull() || other.isNull()) return null();
  const CGFloat x0 = std::max(minX(), other.minX()), y0 = std::max(minY(), other.minY());
  const CGFloat x1 = std::min(maxX(), other.maxX()), y1 = std::min(maxY(), other.maxY());
  // Rectangles that merely touch pass this test and give a zero-width or zero-height result, which
  // is why intersects() also checks the size.
  if (x1 < x0 || y1 < y0) return null();
  return {x0, y0, x1 - x0, y1 - y0};
}

bool CGRect::intersects(const CGRect& other) const {
  const CGRect r = intersection(other);
  return !r.isNull() && r.size.width > 0 && r.size.height > 0;
}

bool CGRect::contains(CGPoint p) const {
  if (isNull()) return false;
  // The max edges are excluded, so a point on the edge shared by two adjacent rectangles belongs
  // to just one of them.
  return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY();
}

bool CGRect::contains(const CGRect& other) const {
  if (isNull() || other.isNull()) return false;
  // Here the edges are inclusive, so a rectangle contains itself.
  return other.minX() >= minX() && other.maxX() <= maxX() && other.minY() >= minY() &&
         other.maxY() <= maxY();
}

std::string CGRect::description() const {
  return "(" + formatNumber(origin.x) + ", " + formatNumber(origin.y) + ", " +
         formatNumber(size.width) + ", " + formatNumber(size.height) + ")";
}
