#pragma once

#include <cstdint>

#include "Platform/UI/UIColor.h"

// The app's colours: named semantic tokens that views take by name instead of
// writing colour values. A token names an entry of the palette (the "Colors"
// table among the app's resources), is made from a hex value, or repeats
// another token, and may scale that colour's opacity. Each token is made once,
// on first use (safely from any thread), and never changes.
//
// The tokens and what each is made from are listed in ColorTokens.def; each
// one is a function here of the same name (`Colors::brandPrimary()`).
namespace Colors {

// The colour 0xRRGGBB (only the lowest 24 bits count) in sRGB, at the given
// opacity.
UIColor hex(std::int64_t rgb, double opacity = 1);

#define VELLOMAR_COLOR(token) const UIColor& token();
#include "VellomarMobile/Configuration/ColorTokens.def"

}  // namespace Colors
