#pragma once

#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/UIFont.h"

// The app's type scale: the system font at a fixed set of named sizes and
// weights. Views pick a style by where it belongs instead of giving sizes.
// Each style is made once, on first use, and shared; sizes do not follow the
// user's text-size setting.
namespace Fonts {

// The platform weight of a weight on the 100 to 900 scale (400 regular, 700
// bold); any number that is not a multiple of 100 in that range is regular.
UIFont::Weight weight(int numericWeight);
// The system font of that size and numeric weight.
UIFont systemFont(CGFloat size, int numericWeight);

// The styles are listed with their sizes and weights in FontStyles.def; each
// one is a function here of the same name (`Fonts::textTitle()`).
#define VELLOMAR_FONT_STYLE(style, size, weight) const UIFont& style();
#include "VellomarMobile/Configuration/FontStyles.def"

}  // namespace Fonts
