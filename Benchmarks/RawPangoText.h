#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Ordinary text laid out and drawn with Pango and cairo themselves, none of
// it through the app's text layouts: the peer a figure of those layouts is
// read against in turn (Benchmarks/InTurnWithPeer.h), so that a slowdown of
// the app's layout moves the figure and not its peer. Sentences of short
// words, a bold and an italic word in each, in paragraphs of some
// `paragraphCharacters` characters, each paragraph a Pango layout of its own
// wrapped at a word to the width, in the system family (Inter) at `size`
// points, as the app's measuring contexts set it (72 dots per inch, metrics
// unhinted). Made, each paragraph is laid out.
class RawPangoText {
 public:
  RawPangoText(std::int64_t characters, double width, double size = 16,
               std::int64_t paragraphCharacters = 600) {
    PangoContext* context = pango_font_map_create_context(fontMap());
    pango_cairo_context_set_resolution(context, 72);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    PangoFontDescription* font = pango_font_description_from_string("Inter");
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    static constexpr const char* kWords[] = {"Led ", "a ",       "migration ", "of ",
                                             "the ", "billing ", "jobs ",      "to ",
                                             "a ",   "new ",     "cluster, ",  "twice. "};
    for (std::int64_t written = 0; written < characters;) {
      std::string text;
      PangoAttrList* attributes = pango_attr_list_new();
      for (std::size_t word = 0;
           written < characters && static_cast<std::int64_t>(text.size()) < paragraphCharacters;
           ++word) {
        const std::string next = kWords[word % std::size(kWords)];
        const auto start = static_cast<guint>(text.size());
        text += next;
        written += static_cast<std::int64_t>(next.size());
        PangoAttribute* styled = nullptr;
        if (word % std::size(kWords) == 2) styled = pango_attr_weight_new(PANGO_WEIGHT_BOLD);
        if (word % std::size(kWords) == 11) styled = pango_attr_style_new(PANGO_STYLE_ITALIC);
        if (styled) {
          styled->start_index = start;
          styled->end_index = static_cast<guint>(text.size()) - 1;
          pango_attr_list_insert(attributes, styled);
        }
      }
      PangoLayout* layout = pango_layout_new(context);
      pango_layout_set_font_description(layout, font);
      pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
      pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
      pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
      pango_layout_set_attributes(layout, attributes);
      pango_attr_list_unref(attributes);
      int paragraphWidth = 0, paragraphHeight = 0;
      pango_layout_get_size(layout, &paragraphWidth, &paragraphHeight);
      paragraphs_.push_back({layout, height_});
      height_ += paragraphHeight / double(PANGO_SCALE);
    }
    pango_font_description_free(font);
    g_object_unref(context);
  }
  ~RawPangoText() {
    for (const Paragraph& paragraph : paragraphs_) g_object_unref(paragraph.layout);
  }
  RawPangoText(const RawPangoText&) = delete;
  RawPangoText& operator=(const RawPangoText&) = delete;

  double height() const { return height_; }
  PangoLayout* firstParagraph() const { return paragraphs_.front().layout; }

  // The paragraphs within `screenHeight` points of the top drawn into an
  // image of that height and `screenWidth` at `scale` pixels a point,
  // `margin` in from its left and top, as a first screen is drawn.
  void drawFirstScreen(double screenWidth, double screenHeight, double margin,
                       double scale = 1) const {
    cairo_surface_t* image =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(screenWidth * scale),
                                   static_cast<int>(screenHeight * scale));
    cairo_t* cr = cairo_create(image);
    cairo_scale(cr, scale, scale);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const Paragraph& paragraph : paragraphs_) {
      if (margin + paragraph.top >= screenHeight) break;
      cairo_move_to(cr, margin, margin + paragraph.top);
      pango_cairo_show_layout(cr, paragraph.layout);
    }
    cairo_destroy(cr);
    cairo_surface_flush(image);
    cairo_surface_destroy(image);
  }

 private:
  // The thread's own font map, made once: the app's are left alone.
  static PangoFontMap* fontMap() {
    thread_local PangoFontMap* map = [] {
      PangoFontMap* made = pango_cairo_font_map_new();
      pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(made), 72);
      return made;
    }();
    return map;
  }

  struct Paragraph {
    PangoLayout* layout;
    double top;
  };
  std::vector<Paragraph> paragraphs_;
  double height_ = 0;
};
