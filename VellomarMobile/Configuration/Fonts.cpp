/*
 * Builds the fonts of the type scale by expanding each row of the style table into a function that
 * keeps its font in a static. A row's font comes from systemFont, which has weight turn the number
 * into a platform weight.
 */
#include "VellomarMobile/Configuration/Fonts.h"

#include "VellomarMobile/Configuration/Sizes.h"

namespace Fonts {

// Matches are exact, without rounding to the nearest step: 650 gives regular, not semibold or
// bold.
UIFont::Weight weight(int numericWeight) {
  switch (numericWeight) {
    case 100:
      return UIFont::Weight::ultraLight();
    case 200:
      return UIFont::Weight::thin();
    case 300:
      return UIFont::Weight::light();
    case 400:
      return UIFont::Weight::regular();
    case 500:
      return UIFont::Weight::medium();
    case 600:
      return UIFont::Weight::semibold();
    case 700:
      return UIFont::Weight::bold();
    case 800:
      return UIFont::Weight::heavy();
    case 900:
      return UIFont::Weight::black();
    default:
      return UIFont::Weight::regular();
  }
}

UIFont systemFont(CGFloat size, int numericWeight) {
  return UIFont::systemFont(size, weight(numericWeight));
}

// Each style of the table, made on first use.
#define VELLOMAR_FONT_STYLE(style, size, weight)         \
  const UIFont& style() {                                \
    static const UIFont font = systemFont(size, weight); \
    return font;                                         \
  }
#include "VellomarMobile/Configuration/FontStyles.def"

}  // namespace Fonts
