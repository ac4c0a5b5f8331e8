#include "Platform/UI/Text/PangoSupport.h"

#include <algorithm>
#include <cctype>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace PangoSupport {

namespace {

// A font map at 72 dots per inch: the contexts Pango makes of its own (to
// measure a font's metrics) then ask for fonts as the measuring contexts do
// and find them loaded. Setting the resolution waits until fontconfig has
// read its configuration (Pango lists the families again), which Pango
// starts on a thread of its own when the first font map is made.
PangoFontMap* newFontMap() {
  PangoFontMap* map = pango_cairo_font_map_new();
  pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(map), 72);
  return map;
}

// One thread's font map, made ahead on another while that thread goes on.
struct PreparedFontMap {
  std::mutex mutex;
  std::thread::id owner;
  std::future<PangoFontMap*> map;
};

PreparedFontMap& preparedFontMap() {
  static PreparedFontMap prepared;
  return prepared;
}

// The calling thread's default font map, the one prepared for it if there is
// one (waiting for it as need be).
PangoFontMap* fontMap() {
  thread_local PangoFontMap* map = [] {
    PangoFontMap* made = nullptr;
    {
      PreparedFontMap& prepared = preparedFontMap();
      std::lock_guard lock(prepared.mutex);
      if (prepared.map.valid() && prepared.owner == std::this_thread::get_id()) {
        made = prepared.map.get();
      }
    }
    if (!made) made = newFontMap();
    // The thread's default keeps its own reference.
    pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(made));
    g_object_unref(made);
    return pango_cairo_font_map_get_default();
  }();
  return map;
}

}  // namespace

void prepareFontMap() {
  PreparedFontMap& prepared = preparedFontMap();
  std::lock_guard lock(prepared.mutex);
  if (prepared.map.valid()) return;
  prepared.owner = std::this_thread::get_id();
  prepared.map = std::async(std::launch::async, newFontMap);
}

PangoContext* measuringContext() {
  thread_local UniqueGObject<PangoContext> context([] {
    PangoContext* created = pango_font_map_create_context(fontMap());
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
  pango_font_map_list_families(fontMap(), &listed, &count);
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
