#include "Platform/UI/Text/PangoSupport.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

namespace PangoSupport {

PangoContext* measuringContext() {
  thread_local UniqueGObject<PangoContext> context([] {
    PangoFontMap* map = pango_cairo_font_map_get_default();
    // The contexts Pango makes of its own (to measure a font's metrics) then
    // ask for fonts as these do and find them loaded.
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(map), 72);
    PangoContext* created = pango_font_map_create_context(map);
    pango_cairo_context_set_resolution(created, 72);
    // Named, not implied: the fonts of an ellipsis Pango shapes on its own
    // are then asked for in the language of the text around it.
    pango_context_set_language(created, pango_language_get_default());
    const UniqueCairoFontOptions options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(created, options.get());
    return created;
  }());
  return context.get();
}

UniquePangoFontDescription fontDescription(const UIFont& font) {
  UniquePangoFontDescription description(pango_font_description_new());
  pango_font_description_set_family(description.get(), font.familyName().c_str());
  pango_font_description_set_weight(description.get(),
                                    static_cast<PangoWeight>(font.weight().numericWeight()));
  pango_font_description_set_style(description.get(),
                                   font.isItalic() ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_font_description_set_absolute_size(description.get(),
                                           std::max(font.pointSize(), 0.0) * PANGO_SCALE);
  return description;
}

bool hasFamily(const std::string& family) {
  PangoFontFamily** listed = nullptr;
  int count = 0;
  pango_font_map_list_families(pango_cairo_font_map_get_default(), &listed, &count);
  const UniqueGMemory<PangoFontFamily*> families(listed);
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
  };
  const std::string wanted = lower(family);
  bool found = false;
  for (int i = 0; i < count && !found; ++i)
    found = lower(pango_font_family_get_name(families.get()[i])) == wanted;
  return found;
}

}  // namespace PangoSupport
