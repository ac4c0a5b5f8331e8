/*
 * Reads colour components through out-parameters into zeroed structs and judges darkness from
 * them.
 */
#include "VellomarMobile/Controls/UIKit/UIColorValues.h"

RGBValues rgbValues(const UIColor& color) {
  RGBValues values;
  color.getRed(&values.r, &values.g, &values.b, &values.a);
  return values;
}

HueValues hueValues(const UIColor& color) {
  HueValues values;
  color.getHue(&values.h, &values.s, &values.b, &values.a);
  return values;
}

bool isDark(const UIColor& color) {
  auto [r, g, b, a] = rgbValues(color);
  // Pure green (0.7152) is not dark, pure red (0.2126) is; alpha plays no part.
  return 0.2126 * r + 0.7152 * g + 0.0722 * b < 0.5;
}
