#include "VellomarMobile/Configuration/Colors.h"

#include <string>

namespace Colors {
namespace {

// The palette entry of that name; a name the palette lacks gives no colour
// at all (clear).
UIColor colorsPalette(const std::string& name) {
  return UIColor::named(name).value_or(UIColor::clear());
}

// The colour with its opacity multiplied by the factor.
UIColor colorsScaled(const UIColor& color, double factor) {
  return color.withAlphaComponent(color.alphaComponent() * factor);
}

}  // namespace

UIColor hex(std::int64_t rgb, double opacity) {
  const auto component = [rgb](int shift) {
    return static_cast<double>((rgb >> shift) & 0xFF) / 255.0;
  };
  return UIColor(component(16), component(8), component(0), opacity);
}

// Each token of the table, made on first use.
#define VELLOMAR_COLOR_MADE_OF(token, source, opacity)          \
  const UIColor& token() {                                      \
    static const UIColor color = colorsScaled(source, opacity); \
    return color;                                               \
  }
#define VELLOMAR_COLOR_PALETTE(token, entry, opacity) \
  VELLOMAR_COLOR_MADE_OF(token, colorsPalette(entry), opacity)
#define VELLOMAR_COLOR_HEX(token, rgb, opacity) VELLOMAR_COLOR_MADE_OF(token, hex(rgb), opacity)
#define VELLOMAR_COLOR_TOKEN(token, otherToken, opacity) \
  VELLOMAR_COLOR_MADE_OF(token, otherToken(), opacity)
#define VELLOMAR_COLOR_CLEAR(token) VELLOMAR_COLOR_MADE_OF(token, UIColor::clear(), 1)
#include "VellomarMobile/Configuration/ColorTokens.def"
#undef VELLOMAR_COLOR_MADE_OF

}  // namespace Colors
