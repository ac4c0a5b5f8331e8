/*
 * Expands the style table into functions that wrap the Fonts styles; a row's size and weight go
 * unused here.
 */
#include "VellomarMobile/Configuration/DeclarativeFonts.h"

namespace DeclarativeFonts {

#define VELLOMAR_FONT_STYLE_WITH_TWIN(style, size, weight) \
  const Font& style() {                                    \
    static const Font font(Fonts::style());                \
    return font;                                           \
  }
#include "VellomarMobile/Configuration/FontStyles.def"

}  // namespace DeclarativeFonts
