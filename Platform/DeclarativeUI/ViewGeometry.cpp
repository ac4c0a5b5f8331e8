#include "Platform/DeclarativeUI/ViewGeometry.h"

#include <cstdio>

#include "Platform/DeclarativeUI/ViewID.h"

namespace {

std::string dimension(const std::optional<CGFloat>& value) {
  if (!value) return "nil";
  if (std::isinf(*value)) return "inf";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", *value);
  return buffer;
}

}  // namespace

std::string ProposedViewSize::description() const {
  return "(" + dimension(width) + ", " + dimension(height) + ")";
}

CGPoint Alignment::place(CGSize size, const CGRect& container) const {
  CGPoint origin = container.origin;
  switch (horizontal) {
    case HorizontalAlignment::leading:
      break;
    case HorizontalAlignment::center:
      origin.x += (container.size.width - size.width) / 2;
      break;
    case HorizontalAlignment::trailing:
      origin.x += container.size.width - size.width;
      break;
  }
  switch (vertical) {
    case VerticalAlignment::top:
      break;
    case VerticalAlignment::center:
    case VerticalAlignment::firstTextBaseline:
    case VerticalAlignment::lastTextBaseline:
      origin.y += (container.size.height - size.height) / 2;
      break;
    case VerticalAlignment::bottom:
      origin.y += container.size.height - size.height;
      break;
  }
  return origin;
}

std::string ViewID::key() const {
  if (const auto* integer = std::get_if<std::int64_t>(&value_)) {
    return "i:" + std::to_string(*integer);
  }
  if (const auto* number = std::get_if<double>(&value_)) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "d:%.17g", *number);
    return buffer;
  }
  return "s:" + std::get<std::string>(value_);
}
