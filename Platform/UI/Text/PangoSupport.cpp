#include "Platform/UI/Text/PangoSupport.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "Platform/Dispatch/DispatchOnce.h"

namespace PangoSupport {

namespace {

// A font map's resolution: 72 dots per inch, so that the contexts Pango makes
// of its own (to measure a font's metrics) ask for fonts as the measuring
// contexts do and find them loaded. Setting it waits until fontconfig has
// read its configuration (Pango lists the families again), which Pango
// starts on a thread of its own when the first font map is made.
void setResolution(PangoFontMap* map) {
  pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(map), 72);
}

// One thread's font map, made at once (which starts fontconfig's reading)
// and given its resolution by whichever thread takes that step first: a
// worker of the global queue, offered it at once, or the one the map is
// for, at its first text (a busy machine may start the worker late).
struct PreparedFontMap {
  std::mutex mutex;
  std::thread::id owner;
  PangoFontMap* map = nullptr;
  std::shared_ptr<DispatchOnce> resolution;
};

PreparedFontMap& preparedFontMap() {
  // Never destroyed: the other thread may still look at it as the process ends.
  static auto* prepared = new PreparedFontMap;
  return *prepared;
}

// The calling thread's default font map, the one prepared for it if there is
// one (waiting for its resolution as need be).
PangoFontMap* fontMap() {
  thread_local PangoFontMap* map = [] {
    PangoFontMap* made = nullptr;
    std::shared_ptr<DispatchOnce> resolution;
    {
      PreparedFontMap& prepared = preparedFontMap();
      std::lock_guard lock(prepared.mutex);
      if (prepared.map && prepared.owner == std::this_thread::get_id()) {
        std::swap(made, prepared.map);
        resolution = prepared.resolution;
      }
    }
    if (resolution) {
      resolution->perform();
    } else {
      made = pango_cairo_font_map_new();
      setResolution(made);
    }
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
  std::shared_ptr<DispatchOnce> resolution;
  {
    std::lock_guard lock(prepared.mutex);
    if (prepared.resolution) return;
    PangoFontMap* map = prepared.map = pango_cairo_font_map_new();
    prepared.owner = std::this_thread::get_id();
    resolution = prepared.resolution =
        std::make_shared<DispatchOnce>([map] { setResolution(map); });
  }
  DispatchOnce::takeAsync(std::move(resolution), DispatchQueue::global(DispatchQoS::userInitiated));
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
