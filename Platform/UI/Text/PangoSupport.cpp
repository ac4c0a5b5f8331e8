#include "Platform/UI/Text/PangoSupport.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "Platform/Dispatch/DispatchOnce.h"
#include "Platform/UI/Text/TextLock.h"

namespace PangoSupport {

namespace {

// The fonts the app's text is set in: the system's font folders, read
// through fontconfig's caches, with the few rules its text needs. The
// desktop's own configuration is fonts.conf with some forty rule files and
// as many more read for their names only, which takes a fontconfig start
// 5-20 ms; this takes under one. A family with no generic name falls back
// on sans-serif, whose fonts are those the desktop prefers for it (DejaVu
// Sans, then the fonts of other scripts), so a character Inter lacks is
// drawn in the font the desktop's configuration would draw it in. Emoji,
// which Pango asks for in the language und-Zsye, come from the colour emoji
// font ahead of those, as there, and that font's bitmaps (one size of
// them, 109 pixels) are scaled to the size asked for, as there: unscaled,
// Cairo draws them at that size. Fonts lacking a slant or a bold face are
// slanted or emboldened as there, and bitmap-only fonts are left out as
// there.
constexpr char kFontConfiguration[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <cachedir>~/.fontconfig</cachedir>
  <selectfont>
    <rejectfont><glob>*.dpkg-tmp</glob><glob>*.dpkg-new</glob></rejectfont>
    <rejectfont><pattern><patelt name="scalable"><bool>false</bool></patelt></pattern></rejectfont>
  </selectfont>
  <match target="pattern">
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
  <match target="pattern">
    <test name="lang"><string>und-zsye</string></test>
    <test qual="all" name="family" compare="not_eq"><string>emoji</string></test>
    <edit name="family" mode="append" binding="strong"><string>emoji</string></edit>
  </match>
  <match target="pattern">
    <test qual="all" name="family" compare="not_eq"><string>sans-serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>monospace</string></test>
    <edit name="family" mode="append_last"><string>sans-serif</string></edit>
  </match>
  <alias binding="same">
    <family>sans-serif</family>
    <prefer>
      <family>DejaVu Sans</family>
      <family>Noto Sans</family>
      <family>WenQuanYi Micro Hei</family>
      <family>WenQuanYi Zen Hei</family>
      <family>Noto Sans CJK SC</family>
      <family>Noto Sans CJK JP</family>
      <family>Noto Sans CJK KR</family>
      <family>Droid Sans Fallback</family>
      <family>FreeSans</family>
      <family>Unifont</family>
    </prefer>
  </alias>
  <alias binding="same">
    <family>emoji</family>
    <prefer><family>Noto Color Emoji</family><family>Noto Emoji</family></prefer>
  </alias>
  <alias binding="same">
    <family>serif</family>
    <prefer><family>DejaVu Serif</family><family>Noto Serif</family><family>FreeSerif</family></prefer>
  </alias>
  <alias binding="same">
    <family>monospace</family>
    <prefer>
      <family>DejaVu Sans Mono</family>
      <family>Noto Sans Mono</family>
      <family>WenQuanYi Micro Hei Mono</family>
      <family>WenQuanYi Zen Hei Mono</family>
      <family>Noto Sans Mono CJK SC</family>
      <family>FreeMono</family>
    </prefer>
  </alias>
  <match target="font">
    <test name="outline"><bool>false</bool></test>
    <edit name="pixelsizefixupfactor" mode="assign">
      <divide><name target="pattern">pixelsize</name><name target="font">pixelsize</name></divide>
    </edit>
  </match>
  <match target="font">
    <test name="outline"><bool>false</bool></test>
    <test name="pixelsizefixupfactor" compare="not_eq"><double>1</double></test>
    <edit name="matrix" mode="assign">
      <times><name>matrix</name><matrix><name>pixelsizefixupfactor</name><double>0</double><double>0</double><name>pixelsizefixupfactor</name></matrix></times>
    </edit>
    <edit name="size" mode="assign"><divide><name>size</name><name>pixelsizefixupfactor</name></divide></edit>
  </match>
  <match target="font">
    <test name="slant"><const>roman</const></test>
    <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
    <edit name="matrix" mode="assign">
      <times><name>matrix</name><matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix></times>
    </edit>
    <edit name="slant" mode="assign"><const>oblique</const></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>false</bool></edit>
  </match>
  <match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
    <edit name="weight" mode="assign"><const>bold</const></edit>
  </match>
</fontconfig>
)";

// True when the configuration holds a face of the system family.
bool holdsSystemFamily(FcConfig* config) {
  const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* family = nullptr;
    for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch;
         ++n) {
      if (FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8*>(UIFont::kSystemFamily)) == 0)
        return true;
    }
  }
  return false;
}

// Makes the app's configuration fontconfig's current one, before any font
// map exists (Pango's start of fontconfig then finds it and reads nothing
// more). A configuration named in the environment, or one that finds no
// face of the system family where this looks, leaves the desktop's.
void useAppFontConfiguration() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (std::getenv("FONTCONFIG_FILE") || std::getenv("FONTCONFIG_PATH")) return;
    if (FcConfig* config = appFontConfiguration()) {
      FcConfigSetCurrent(config);
      FcConfigDestroy(config);
    }
  });
}

// A font map's resolution: 72 dots per inch, so that the contexts Pango makes
// of its own (to measure a font's metrics) ask for fonts as the measuring
// contexts do and find them loaded. Setting it waits until fontconfig has
// started (Pango lists the families again), which Pango does on a thread of
// its own when the first font map is made.
void setResolution(PangoFontMap* map) {
  pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(map), 72);
}

// A font map in the app's configuration, at its resolution.
PangoFontMap* newFontMap() {
  useAppFontConfiguration();
  PangoFontMap* map = pango_cairo_font_map_new();
  setResolution(map);
  return map;
}

// One thread's font map, made by whichever thread takes that step first: a
// worker of the global queue, offered it at once, or the one the map is
// for, at its first text (a busy machine may start the worker late).
struct PreparedFontMap {
  std::mutex mutex;
  std::thread::id owner;
  PangoFontMap* map = nullptr;
  std::shared_ptr<DispatchOnce> making;
};

PreparedFontMap& preparedFontMap() {
  // Never destroyed: the other thread may still look at it as the process ends.
  static auto* prepared = new PreparedFontMap;
  return *prepared;
}

// The calling thread's default font map (Pango keeps one a thread), let go
// of as the thread ends under the text lock: its fonts end with it (Pango
// would let go of it after the thread's own ends, with no lock held). It
// ends after the thread's measuring contexts, made after it, and before
// the layouts its text caches keep, made before it; those hold it, so its
// fonts end with the last of them.
struct DefaultFontMap {
  PangoFontMap* map;
  ~DefaultFontMap() {
    const TextLock textLock;
    pango_cairo_font_map_set_default(nullptr);
  }
};

// The calling thread's default font map, the one prepared for it if there is
// one (waiting for it as need be). Made without the text lock: a new font
// map holds no fonts, and making one may wait for fontconfig's start.
PangoFontMap* fontMap() {
  thread_local const DefaultFontMap map{[] {
    PangoFontMap* made = nullptr;
    std::shared_ptr<DispatchOnce> making;
    PreparedFontMap& prepared = preparedFontMap();
    {
      std::lock_guard lock(prepared.mutex);
      if (prepared.making && prepared.owner == std::this_thread::get_id()) making = prepared.making;
    }
    if (making) {
      making->perform();
      std::lock_guard lock(prepared.mutex);
      std::swap(made, prepared.map);
    } else {
      made = newFontMap();
    }
    // The thread's default keeps its own reference.
    pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(made));
    g_object_unref(made);
    return pango_cairo_font_map_get_default();
  }()};
  return map.map;
}

}  // namespace

FcConfig* appFontConfiguration() {
  FcConfig* config = FcConfigCreate();
  if (!config) return nullptr;
  if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kFontConfiguration),
                                      FcTrue) ||
      !FcConfigBuildFonts(config) || !holdsSystemFamily(config)) {
    FcConfigDestroy(config);
    return nullptr;
  }
  return config;
}

void prepareFontMap() {
  PreparedFontMap& prepared = preparedFontMap();
  std::shared_ptr<DispatchOnce> making;
  {
    std::lock_guard lock(prepared.mutex);
    if (prepared.making) return;
    prepared.owner = std::this_thread::get_id();
    making = prepared.making = std::make_shared<DispatchOnce>([&prepared] {
      PangoFontMap* map = newFontMap();
      std::lock_guard lock(prepared.mutex);
      prepared.map = map;
    });
  }
  DispatchOnce::takeAsync(std::move(making), DispatchQueue::global(DispatchQoS::userInitiated));
}

namespace {

PangoContext* newMeasuringContext(PangoDirection baseDirection) {
  PangoContext* created = pango_font_map_create_context(fontMap());
  pango_context_set_base_dir(created, baseDirection);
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
}

// A thread's measuring context, let go of as the thread ends: under the
// text lock, as it may hold the last reference to the font map.
void releaseUnderTextLock(PangoContext* context) {
  const TextLock textLock;
  g_object_unref(context);
}
using MeasuringContext = UniqueHandle<PangoContext, releaseUnderTextLock>;

}  // namespace

PangoContext* measuringContext() {
  thread_local MeasuringContext context(newMeasuringContext(PANGO_DIRECTION_WEAK_LTR));
  return context.get();
}

PangoContext* measuringContext(PangoDirection baseDirection) {
  if (baseDirection == PANGO_DIRECTION_RTL) {
    thread_local MeasuringContext rightToLeft(newMeasuringContext(PANGO_DIRECTION_RTL));
    return rightToLeft.get();
  }
  thread_local MeasuringContext leftToRight(newMeasuringContext(PANGO_DIRECTION_LTR));
  return leftToRight.get();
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
