#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/Text/PangoSupport.h"
#include "Platform/UI/Text/TextLayout.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UITextField.h"

namespace {

using UniqueFcConfig = UniqueHandle<FcConfig, FcConfigDestroy>;

struct ConfiguredText {
  std::vector<unsigned char> pixels;
  // The font file (and face index) of each run, in order.
  std::vector<std::string> fonts;
  int unknownGlyphs = 0;
};

// The text laid out and drawn at 2x in a font map of the configuration, with
// the font options the app's text is measured with.
ConfiguredText drawConfigured(FcConfig* config, const char* text, int weight, bool italic) {
  const UniqueGObject<PangoFontMap> map(pango_cairo_font_map_new());
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), config);
  const UniqueGObject<PangoContext> context(pango_font_map_create_context(map.get()));
  pango_cairo_context_set_resolution(context.get(), 72);
  pango_context_set_language(context.get(), pango_language_get_default());
  pango_cairo_context_set_font_options(
      context.get(), pango_cairo_context_get_font_options(PangoSupport::measuringContext()));
  const UniqueGObject<PangoLayout> layout(pango_layout_new(context.get()));
  const UniquePangoFontDescription description(pango_font_description_new());
  pango_font_description_set_family(description.get(), "Inter");
  pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(weight));
  pango_font_description_set_style(description.get(),
                                   italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_font_description_set_absolute_size(description.get(), 15 * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), description.get());
  pango_layout_set_text(layout.get(), text, -1);

  const int width = 640, height = 64;
  const UniqueCairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  const UniqueCairo cairo(cairo_create(surface.get()));
  cairo_scale(cairo.get(), 2, 2);
  pango_cairo_show_layout(cairo.get(), layout.get());
  cairo_surface_flush(surface.get());

  ConfiguredText drawn;
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  drawn.pixels.assign(data, data + cairo_image_surface_get_stride(surface.get()) * height);
  const UniquePangoLayoutIter runs(pango_layout_get_iter(layout.get()));
  do {
    const PangoGlyphItem* run = pango_layout_iter_get_run_readonly(runs.get());
    if (!run) continue;
    FcPattern* pattern = pango_fc_font_get_pattern(PANGO_FC_FONT(run->item->analysis.font));
    FcChar8* file = nullptr;
    int index = 0;
    FcPatternGetString(pattern, FC_FILE, 0, &file);
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    drawn.fonts.push_back(std::string(file ? reinterpret_cast<const char*>(file) : "") + "#" +
                          std::to_string(index));
    for (int i = 0; i < run->glyphs->num_glyphs; ++i)
      drawn.unknownGlyphs += (run->glyphs->glyphs[i].glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0;
  } while (pango_layout_iter_next_run(runs.get()));
  return drawn;
}

}  // namespace

// The app's own font configuration reads none of the desktop's rule files,
// yet sets text as the desktop's does: the same font for every run (a name
// in a script Inter lacks falls back on the same font, emboldened or
// slanted where that font has no such face) and the same pixels.
TEST(FontConfigurationTest, TextFallsBackAndDrawsAsInTheDesktopsConfiguration) {
  const UniqueFcConfig app(PangoSupport::appFontConfiguration());
  ASSERT_TRUE(app);
  const UniqueFcConfig desktop(FcInitLoadConfigAndFonts());
  ASSERT_TRUE(desktop);
  FcStrList* files = FcConfigGetConfigFiles(app.get());
  EXPECT_EQ(FcStrListNext(files), nullptr) << "a rule file was read";
  FcStrListDone(files);

  struct Case {
    const char* text;
    int weight;
    bool italic;
    bool fallsBack;  // set, in part, in a font other than Inter
  };
  const Case cases[] = {
      {"Grace Liu", 400, false, false},  {"Ðorđe Šćepanović", 700, true, false},
      {"王秀英", 400, false, true},      {"王秀英", 700, false, true},
      {"王秀英", 400, true, true},       {"김민준 ひらがな", 600, false, true},
      {"محمد الأحمد", 400, false, true}, {"דוד כהן", 700, true, true},
      {"Call ☎ ♫", 400, false, true},    {"Հայաստան ⠁⠃ ∑∫", 300, false, true},
      {"Olivia 😀 🎉", 400, false, true},  {"👩🏽‍💻 🇬🇧 ❤️", 700, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.weight) +
                 (c.italic ? " italic" : ""));
    const ConfiguredText inApp = drawConfigured(app.get(), c.text, c.weight, c.italic);
    const ConfiguredText inDesktop = drawConfigured(desktop.get(), c.text, c.weight, c.italic);
    EXPECT_EQ(inApp.fonts, inDesktop.fonts);
    EXPECT_TRUE(inApp.pixels == inDesktop.pixels) << "the drawn pixels differ";
    EXPECT_EQ(inApp.unknownGlyphs, 0);
    bool otherFont = false;
    for (const std::string& font : inApp.fonts)
      otherFont = otherFont || font.find("/inter/") == std::string::npos;
    EXPECT_EQ(otherFont, c.fallsBack);
  }
}

// The app's text is laid out in the app's configuration: by the time a text
// is measured, fontconfig's configuration is one that read no rule file.
TEST(FontConfigurationTest, TheAppsTextUsesItsOwnConfiguration) {
  const UniqueGObject<PangoLayout> layout(pango_layout_new(PangoSupport::measuringContext()));
  pango_layout_set_text(layout.get(), "Sign in", -1);
  int width = 0;
  pango_layout_get_size(layout.get(), &width, nullptr);
  EXPECT_GT(width, 0);
  FcStrList* files = FcConfigGetConfigFiles(nullptr);
  const FcChar8* first = FcStrListNext(files);
  EXPECT_EQ(first, nullptr) << (first ? reinterpret_cast<const char*>(first) : "");
  FcStrListDone(files);
}

namespace {

// The pixels of the image drawn in a clear colour (neither grey nor the
// text's black on white): how many, and the box round them.
struct Coloured {
  int count = 0;
  CGRect box = CGRect::null();
};

Coloured colouredPixels(const UIImage& image) {
  Coloured coloured;
  const auto bitmap = image.bitmap();
  for (int y = 0; y < bitmap->height; ++y) {
    for (int x = 0; x < bitmap->width; ++x) {
      const UIImage::RGBA p = image.pixel(x, y);
      if (std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) <= 80) continue;
      ++coloured.count;
      coloured.box = coloured.box.unionWith(CGRect{{double(x), double(y)}, {1, 1}});
    }
  }
  return coloured;
}

}  // namespace

// Emoji in names and task titles are drawn from the colour emoji font, in
// colour and at the size of the text around them, at the sizes the app sets
// text in, in labels and in fields alike; none is a box.
TEST(FontConfigurationTest, EmojiAreDrawnInColourInLabelsAndFields) {
  for (const CGFloat size : {12.0, 15.0, 17.0, 28.0}) {
    for (const CGFloat scale : {1.0, 2.0}) {
      SCOPED_TRACE(std::to_string(size) + " pt at " + std::to_string(scale) + "x");
      TextLayout::Style style;
      style.font = UIFont::systemFont(size);
      EXPECT_EQ(TextLayout(NSAttributedString("Ana 😀 🎉 👩🏽‍💻"), style)
                    .unknownGlyphCount(),
                0);

      // Black text of the size on white, in a box twice its height.
      const auto shown = [size](auto view, const char* text) {
        view->setFont(UIFont::systemFont(size));
        view->setTextColor(UIColor::black());
        view->setBackgroundColor(UIColor::white());
        view->setText(text);
        view->setFrame({{0, 0}, {300, size * 2}});
        return view;
      };
      const auto label = shown(std::make_shared<UILabel>(), "Call Ana 😀");
      const auto field = shown(std::make_shared<UITextField>(), "Lunch 🎉");
      const auto plain = shown(std::make_shared<UILabel>(), "Call Ana");

      // One emoji's worth of colour, about a third of its square at least,
      // within the square of its size (not its bitmaps' 109 pixels).
      const double em = size * scale;
      for (const auto& [name, view] : {std::pair<const char*, UIView*>{"the label", label.get()},
                                       {"the field", field.get()}}) {
        SCOPED_TRACE(name);
        const Coloured emoji = colouredPixels(*ViewRenderer::image(*view, scale));
        EXPECT_GT(emoji.count, em * em / 3);
        EXPECT_LE(emoji.box.width(), em * 1.3);
        EXPECT_LE(emoji.box.height(), em * 1.3);
      }
      EXPECT_EQ(colouredPixels(*ViewRenderer::image(*plain, scale)).count, 0);
    }
  }
}
