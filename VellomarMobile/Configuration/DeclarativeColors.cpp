/*
 * Wraps the results of Colors for declarative views, so that channel values and opacity are worked
 * out there alone.
 */
#include "VellomarMobile/Configuration/DeclarativeColors.h"

namespace DeclarativeColors {

Color hex(std::int64_t rgb, double opacity) {
  return Color(Colors::hex(rgb, opacity));
}

// The first call also makes the Colors token.
#define VELLOMAR_COLOR(token)                  \
  const Color& token() {                       \
    static const Color color(Colors::token()); \
    return color;                              \
  }
#include "VellomarMobile/Configuration/ColorTokens.def"

}  // namespace DeclarativeColors
