#pragma once

#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/UIColor.h"

struct RGBValues {
  CGFloat r = 0, g = 0, b = 0, a = 0;
};

struct HueValues {
  CGFloat h = 0, s = 0, b = 0, a = 0;
};

// The colour's components; all zero when it cannot give them.
RGBValues rgbValues(const UIColor& color);
HueValues hueValues(const UIColor& color);

// Whether the colour's luminance (on its components as they are) is below
// one half.
bool isDark(const UIColor& color);
