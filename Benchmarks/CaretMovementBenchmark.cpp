// One arrow-key step of the caret in a long line of mixed-direction text:
// Latin words, Hebrew and Arabic names and numbers in one line, as a text
// field lays it out (unwrapped), of 500, 2,000 and 6,000 characters, the
// caret stepping right from the middle of the line
// (UITextInteraction::positionFrom, as the arrow keys move it). The layout
// is made once; each iteration is one step. A step must fit in a frame.
//   BM_ArrowStepInMixedLine/<characters>
#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>

#include <cstdint>
#include <string>

#include "Benchmarks/InTurnWithPeer.h"
#include "Platform/Foundation/NSRange.h"
#include "Platform/UI/Text/TextLayout.h"
#include "Platform/UI/UITextInteraction.h"

namespace {

// A line of about `characters` UTF-16 units whose words change direction
// every word or two.
std::string mixedLine(std::int64_t characters) {
  static const char* const words[] = {
      "Call ",
      "\u05D3\u05D5\u05D3 ",
      "about ",
      "\u05DB\u05D4\u05DF ",
      "42 ",
      "\u0645\u062D\u0645\u062F ",
      "(HR) ",
      "tomorrow ",
      "\u05E9\u05DC\u05D5\u05DD ",
      "2024 ",
  };
  std::string line;
  std::int64_t units = 0;
  for (std::size_t word = 0; units < characters; ++word) {
    const char* next = words[word % std::size(words)];
    line += next;
    units += utf16Count(next);
  }
  return line;
}

// Each step in turn with its peer (Benchmarks/InTurnWithPeer.h): Pango
// asked where the caret stands in the middle of the same line, laid out by
// Pango itself, unwrapped, in the same face and size
// (pango_layout_get_cursor_pos), which grows with the line as the step
// does. The budget is on the ratio (`ratio`): read at 2.98-3.47 at every
// length on processors 10 and 11 of the tree of 9d972b3b (the steps alone,
// `step_ms`, 0.016, 0.065 and 0.23 ms at 500, 2,000 and 6,000, within a
// frame's 16 ms), the budget about 1.6 times that. (Pango's own step,
// pango_layout_move_cursor_visually, took 1.9 s on the line of 6,000.)
constexpr double kArrowStepRatioBudget = 5.5;

void BM_ArrowStepInMixedLine(benchmark::State& state) {
  TextLayout::Style style;
  style.font = UIFont::systemFont(17);
  const std::string line = mixedLine(state.range(0));
  const TextLayout layout(NSAttributedString(line), style);
  const std::int64_t middle = state.range(0) / 2;
  PangoFontMap* fontMap = pango_cairo_font_map_new();
  pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(fontMap), 72);
  PangoContext* context = pango_font_map_create_context(fontMap);
  PangoLayout* raw = pango_layout_new(context);
  PangoFontDescription* font = pango_font_description_from_string("Inter");
  pango_font_description_set_absolute_size(font, 17 * PANGO_SCALE);
  pango_layout_set_font_description(raw, font);
  pango_font_description_free(font);
  pango_layout_set_text(raw, line.c_str(), static_cast<int>(line.size()));
  // The character boundary nearest the middle byte.
  std::size_t rawMiddle = line.size() / 2;
  while (rawMiddle > 0 && (static_cast<unsigned char>(line[rawMiddle]) & 0xC0) == 0x80) {
    --rawMiddle;
  }
  int ignored = 0;
  pango_layout_get_size(raw, &ignored, &ignored);
  timedInTurnWithPeer(
      state, "step",
      [&] {
        benchmark::DoNotOptimize(
            UITextInteraction::positionFrom(layout, middle, UITextLayoutDirection::right, 1));
      },
      "rawPango",
      [&] {
        PangoRectangle strong, weak;
        pango_layout_get_cursor_pos(raw, static_cast<int>(rawMiddle), &strong, &weak);
        benchmark::DoNotOptimize(strong);
      },
      kArrowStepRatioBudget);
  g_object_unref(raw);
  g_object_unref(context);
  g_object_unref(fontMap);
}
BENCHMARK(BM_ArrowStepInMixedLine)->Arg(500)->Arg(2000)->Arg(6000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
