#include "Platform/UI/UIFont.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <tuple>

#include "Platform/UI/Text/PangoSupport.h"
#include "Platform/UI/Text/TextLock.h"

namespace {

struct Metrics {
  double ascent, descent, height;
};

using FaceKey = std::tuple<std::string, int, bool>;

FaceKey faceKey(const UIFont& font) {
  return std::make_tuple(font.familyName(), font.weight().numericWeight(), font.isItalic());
}

// A face's vertical metrics at 100 points, as Pango gives them (they scale
// linearly with hinting off). They are read from the face's own tables
// through the font its text at this size is set in, so that measuring a
// font loads nothing its text does not.
Metrics metricsAt100(const UIFont& font) {
  static std::mutex mutex;
  static std::map<FaceKey, Metrics> cache;
  const FaceKey key = faceKey(font);
  {
    std::lock_guard lock(mutex);
    if (const auto it = cache.find(key); it != cache.end()) return it->second;
  }
  // Measured in Pango's fonts under the text lock, which is taken before this
  // cache's lock (a layout holding it asks for metrics).
  const TextLock textLock;
  std::lock_guard lock(mutex);
  if (const auto it = cache.find(key); it != cache.end()) return it->second;
  const UniquePangoFontDescription description =
      PangoSupport::fontDescription(font.pointSize() > 0 ? font : font.withSize(100));
  // Asked for as laid-out text asks for its fonts (upright, in the default
  // language), the font comes from the fontset that text uses.
  pango_font_description_set_gravity(description.get(), PANGO_GRAVITY_SOUTH);
  PangoContext* context = PangoSupport::measuringContext();
  const UniqueGObject<PangoFontset> fontset(
      pango_font_map_load_fontset(pango_context_get_font_map(context), context, description.get(),
                                  pango_language_get_default()));
  const UniqueGObject<PangoFont> loaded(fontset ? pango_fontset_get_font(fontset.get(), 'H')
                                                : nullptr);
  hb_font_t* shaping = loaded ? pango_font_get_hb_font(loaded.get()) : nullptr;
  Metrics metrics{0, 0, 0};
  if (shaping) {
    const UniqueHbFont at100(hb_font_create(hb_font_get_face(shaping)));
    hb_font_set_scale(at100.get(), 100 * PANGO_SCALE, 100 * PANGO_SCALE);
    unsigned int axes = 0;
    const int* coordinates = hb_font_get_var_coords_normalized(shaping, &axes);
    hb_font_set_var_coords_normalized(at100.get(), coordinates, axes);
    hb_font_extents_t extents{};
    hb_font_get_h_extents(at100.get(), &extents);
    metrics.ascent = extents.ascender / double(PANGO_SCALE);
    metrics.descent = -extents.descender / double(PANGO_SCALE);
    metrics.height =
        (extents.ascender - extents.descender + extents.line_gap) / double(PANGO_SCALE);
  }
  if (metrics.height <= 0) metrics.height = metrics.ascent + metrics.descent;
  cache.emplace(key, metrics);
  return metrics;
}

// The ink height of "H" at 100 points: Pango has no cap height.
double capHeightAt100(const UIFont& font) {
  static std::mutex mutex;
  static std::map<FaceKey, double> cache;
  const FaceKey key = faceKey(font);
  {
    std::lock_guard lock(mutex);
    if (const auto it = cache.find(key); it != cache.end()) return it->second;
  }
  const TextLock textLock;
  std::lock_guard lock(mutex);
  if (const auto it = cache.find(key); it != cache.end()) return it->second;
  const UniquePangoFontDescription description = PangoSupport::fontDescription(font.withSize(100));
  const UniqueGObject<PangoLayout> layout(pango_layout_new(PangoSupport::measuringContext()));
  pango_layout_set_font_description(layout.get(), description.get());
  pango_layout_set_text(layout.get(), "H", 1);
  PangoRectangle ink;
  pango_layout_get_extents(layout.get(), &ink, nullptr);
  const double capHeight = ink.height / double(PANGO_SCALE);
  cache.emplace(key, capHeight);
  return capHeight;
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
  PangoSupport::prepareFontMap();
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
  return capHeightAt100(*this) * size_ / 100;
}

std::string UIFont::description() const {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%s %g w%d%s", family_.c_str(), size_,
                weight_.numericWeight(), italic_ ? " italic" : "");
  return buffer;
}
