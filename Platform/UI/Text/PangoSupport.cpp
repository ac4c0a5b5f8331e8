#include "Platform/UI/Text/PangoSupport.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

namespace PangoSupport {

namespace {

struct ContextDeleter {
  void operator()(PangoContext* context) const { g_object_unref(context); }
};

}  // namespace

PangoContext* measuringContext() {
  thread_local std::unique_ptr<PangoContext, ContextDeleter> context([] {
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* created = pango_font_map_create_context(map);
    pango_cairo_context_set_resolution(created, 72);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(created, options);
    cairo_font_options_destroy(options);
    return created;
  }());
  return context.get();
}

PangoFontDescription* fontDescription(const UIFont& font) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, font.familyName().c_str());
  pango_font_description_set_weight(description,
                                    static_cast<PangoWeight>(font.weight().numericWeight()));
  pango_font_description_set_style(description,
                                   font.isItalic() ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_font_description_set_absolute_size(description,
                                           std::max(font.pointSize(), 0.0) * PANGO_SCALE);
  return description;
}

bool hasFamily(const std::string& family) {
  PangoFontFamily** families = nullptr;
  int count = 0;
  pango_font_map_list_families(pango_cairo_font_map_get_default(), &families, &count);
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
  };
  const std::string wanted = lower(family);
  bool found = false;
  for (int i = 0; i < count && !found; ++i)
    found = lower(pango_font_family_get_name(families[i])) == wanted;
  g_free(families);
  return found;
}

}  // namespace PangoSupport
