#include "Platform/UI/UIFont.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <tuple>

#include "Platform/UI/Text/PangoSupport.h"

namespace {

struct Metrics {
  double ascent, descent, height, capHeight;
};

// Metrics of a face at 100 points; they scale linearly with hinting off.
Metrics metricsAt100(const UIFont& font) {
  static std::mutex mutex;
  static std::map<std::tuple<std::string, int, bool>, Metrics> cache;
  const auto key =
      std::make_tuple(font.familyName(), font.weight().numericWeight(), font.isItalic());
  std::lock_guard lock(mutex);
  if (const auto it = cache.find(key); it != cache.end()) return it->second;
  const UniquePangoFontDescription description = PangoSupport::fontDescription(font.withSize(100));
  const UniquePangoFontMetrics owned(
      pango_context_get_metrics(PangoSupport::measuringContext(), description.get(), nullptr));
  PangoFontMetrics* m = owned.get();
  Metrics metrics{
      pango_font_metrics_get_ascent(m) / double(PANGO_SCALE),
      pango_font_metrics_get_descent(m) / double(PANGO_SCALE),
      pango_font_metrics_get_height(m) / double(PANGO_SCALE),
      0,
  };
  // Pango has no cap height; measure the ink of "H".
  const UniqueGObject<PangoLayout> layout(pango_layout_new(PangoSupport::measuringContext()));
  pango_layout_set_font_description(layout.get(), description.get());
  pango_layout_set_text(layout.get(), "H", 1);
  PangoRectangle ink;
  pango_layout_get_extents(layout.get(), &ink, nullptr);
  metrics.capHeight = ink.height / double(PANGO_SCALE);
  if (metrics.height <= 0) metrics.height = metrics.ascent + metrics.descent;
  cache.emplace(key, metrics);
  return metrics;
}

}  // namespace

int UIFont::Weight::numericWeight() const {
  // Midpoints between the platform's named weights.
  if (rawValue < -0.7) return 100;
  if (rawValue < -0.5) return 200;
  if (rawValue < -0.2) return 300;
  if (rawValue < 0.115) return 400;
  if (rawValue < 0.265) return 500;
  if (rawValue < 0.35) return 600;
  if (rawValue < 0.48) return 700;
  if (rawValue < 0.59) return 800;
  return 900;
}

void UIFont::prepareFonts() {
  // The font map starts fontconfig's initialisation in the background.
  PangoSupport::measuringContext();
}

UIFont UIFont::systemFont(CGFloat size, Weight weight) {
  UIFont font;
  font.size_ = size;
  font.weight_ = weight;
  return font;
}

UIFont UIFont::boldSystemFont(CGFloat size) {
  return systemFont(size, Weight::bold());
}

UIFont UIFont::italicSystemFont(CGFloat size) {
  UIFont font = systemFont(size);
  font.italic_ = true;
  return font;
}

std::optional<UIFont> UIFont::named(const std::string& family, CGFloat size) {
  if (!PangoSupport::hasFamily(family)) return std::nullopt;
  UIFont font = systemFont(size);
  font.family_ = family;
  return font;
}

UIFont::Traits UIFont::traits() const {
  Traits traits;
  if (isBold()) traits = traits | Traits::bold();
  if (italic_) traits = traits | Traits::italic();
  return traits;
}

UIFont UIFont::withSize(CGFloat size) const {
  UIFont font = *this;
  font.size_ = size;
  return font;
}

UIFont UIFont::withTraits(Traits traits) const {
  UIFont font = *this;
  if (traits.contains(Traits::bold()) && !isBold()) font.weight_ = Weight::bold();
  if (traits.contains(Traits::italic())) font.italic_ = true;
  return font;
}

CGFloat UIFont::ascender() const {
  return metricsAt100(*this).ascent * size_ / 100;
}
CGFloat UIFont::descender() const {
  return -metricsAt100(*this).descent * size_ / 100;
}
CGFloat UIFont::lineHeight() const {
  return metricsAt100(*this).height * size_ / 100;
}
CGFloat UIFont::capHeight() const {
  return metricsAt100(*this).capHeight * size_ / 100;
}

std::string UIFont::description() const {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%s %g w%d%s", family_.c_str(), size_,
                weight_.numericWeight(), italic_ ? " italic" : "");
  return buffer;
}
