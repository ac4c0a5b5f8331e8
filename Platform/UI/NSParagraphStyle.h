#pragma once

#include "Platform/UI/CGGeometry.h"

enum class NSTextAlignment { left, center, right, justified, natural };

enum class NSLineBreakMode {
  byWordWrapping,
  byCharWrapping,
  byClipping,
  byTruncatingHead,
  byTruncatingTail,
  byTruncatingMiddle,
};

// The paragraph attributes of attributed text. A value type; the platform's
// mutable paragraph style is the same type.
struct NSParagraphStyle {
  NSTextAlignment alignment = NSTextAlignment::natural;
  NSLineBreakMode lineBreakMode = NSLineBreakMode::byWordWrapping;
  // Extra space between lines, in points.
  CGFloat lineSpacing = 0;
  // Line height as a multiple of the font's natural line height; 0 keeps it.
  CGFloat lineHeightMultiple = 0;

  static NSParagraphStyle defaultStyle() { return {}; }
  bool operator==(const NSParagraphStyle&) const = default;
};

using NSMutableParagraphStyle = NSParagraphStyle;
