#pragma once

#include <cstdint>

#include "Platform/DeclarativeUI/Color.h"
#include "VellomarMobile/Configuration/Colors.h"

// The app's colour tokens for declarative views: each is the colour of the
// token of the same name in `Colors` (every token of ColorTokens.def), made
// once on first use.
namespace DeclarativeColors {

// The colour 0xRRGGBB (only the lowest 24 bits count) in sRGB, at the given
// opacity.
Color hex(std::int64_t rgb, double opacity = 1);

#define VELLOMAR_COLOR(token) const Color& token();
#include "VellomarMobile/Configuration/ColorTokens.def"

}  // namespace DeclarativeColors
