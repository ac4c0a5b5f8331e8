#pragma once

#include "Platform/DeclarativeUI/Font.h"
#include "VellomarMobile/Configuration/Fonts.h"

// The styles of the type scale that declarative views use (those of
// FontStyles.def written with a twin): each is the platform font of the same
// name in `Fonts` (same face, size and weight), made once on first use.
namespace DeclarativeFonts {

#define VELLOMAR_FONT_STYLE_WITH_TWIN(style, size, weight) const Font& style();
#include "VellomarMobile/Configuration/FontStyles.def"

}  // namespace DeclarativeFonts
