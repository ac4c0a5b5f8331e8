// The first draw of a focused text view (a task's description being
// edited, on a phone's width), its caret at the end of the text: ten
// words and then 4,000, 16,000, 64,000 or 80,000 spaces (/0), or ten
// words and then that many characters of words of one length (/1). The
// view is made untimed; each round gives it its text, focuses it and draws
// it once (laid out first, as a frame is), on a text of its own (the thread
// keeps its recent texts' layouts). A first draw is a part of the first frame,
// which has 100 ms, whatever the text (1.2-34 ms alone, `draw_ms`, at
// 4,000 to 80,000 on the tree of 9d972b3b). (Pango wrapped the spaces a
// character at a time, shaping the rest of them again for each line, as
// the caret was drawn: 63 ms, 0.86 s and 12 s beside 2.3, 7.1 and 31 ms
// now, run in turn on a busy machine; the words' 15, 76 and 574 ms beside
// 3.9, 11 and 50, the lines' layout Pango made for the caret going over
// the rest of the text for each line, and the text laid out twice.)
//   BM_FirstDrawOfFocusedTextView/<characters>/<shape>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Benchmarks/InTurnWithPeer.h"
#include "Benchmarks/RawPangoText.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/Text/TextLayout.h"
#include "Platform/UI/UITextView.h"
#include "Platform/UI/UIWindow.h"

namespace {

// Ten words (the first told apart by `mark`), then `count` spaces (shape
// 0) or `count` characters of five-letter words (1).
std::string description(std::int64_t count, std::int64_t shape, std::int64_t mark) {
  std::string text =
      "Call" + std::to_string(mark) + " the client back about the invoices and agree dates";
  if (shape == 0) return text + std::string(static_cast<std::size_t>(count), ' ');
  for (std::int64_t i = 0; i < count; i += 6) text += " words";
  return text;
}

// Each draw in turn with its peer (Benchmarks/InTurnWithPeer.h): as many
// characters of ordinary text laid out by Pango itself, 348 points wide at
// 17 points (Benchmarks/RawPangoText.h), and the view's first screen of
// them drawn by Pango and cairo at 2x, none of it through the app's
// layouts. The budget is on the ratio (`ratio`), `draw_ms` the draw's own
// time; each row's budget is about 1.6 times the most its ratio read, the
// range given beside it (4,000 / 16,000 / 64,000 / 80,000), in two runs on
// processors 10 and 11 of the tree of 9d972b3b, in a fast spell. The text
// layout's line breaking made faster lowers them, and the budgets are to
// come down with it.
constexpr double kFocusedDrawRatioBudgets[2][4] = {
    {0.49, 0.43, 0.45, 0.47},  // spaces: 0.30 / 0.26 / 0.28 / 0.28-0.29
    {0.77, 0.69, 0.67, 0.67},  // words: 0.48 / 0.42-0.43 / 0.40-0.41 / 0.41
};

void BM_FirstDrawOfFocusedTextView(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  // Counted across the runs the benchmark makes of each row, so that no
  // text comes twice.
  static std::int64_t mark = 0;
  const std::int64_t length = state.range(0);
  timedInTurnWithPeer(
      state, "draw",
      [&] {
        const auto view = std::make_shared<UITextView>(CGRect{16, 120, 358, 240});
        view->setFont(UIFont::systemFont(17));
        const std::string text = description(length, state.range(1), mark++);
        const auto start = Clock::now();
        view->setText(text);
        window->addSubview(view);
        view->becomeFirstResponder();
        benchmark::DoNotOptimize(ViewRenderer::image(*view, 2));
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        view->resignFirstResponder();
        view->removeFromSuperview();
        return ms;
      },
      "rawPango",
      [&] {
        const RawPangoText raw(length, 348, 17);
        raw.drawFirstScreen(358, 240, 5, 2);
      },
      kFocusedDrawRatioBudgets[state.range(1)][length <= 4000    ? 0
                                               : length <= 16000 ? 1
                                               : length <= 64000 ? 2
                                                                 : 3]);
}
BENCHMARK(BM_FirstDrawOfFocusedTextView)
    ->ArgsProduct({{4000, 16000, 64000, 80000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// What the text view asks its layout first when a finger or a key moves
// the caret in such a text, on a layout made (untimed) for each: where a
// tap on its first line puts the caret (/0), that and an arrow key's step
// from there (/1), or that and the whole text selected (a triple tap) drawn
// (/2). Each holds the main thread, and must leave it within 100 ms. (Pango
// laid every line out for the first of them: at 16,000 and 64,000 spaces
// 0.42-0.68 s and 6.3-7.8 s, words 26-36 and 262-348 ms.)
//
// Each in turn with its peer (Benchmarks/InTurnWithPeer.h): Pango asked
// the same on three lines of ordinary text it laid out itself, made for
// the question (Benchmarks/RawPangoText.h), some 0.15-0.35 ms. The budget is on
// the ratio (`ratio`), `move_ms` the move's own time. The layout each move
// is asked of is made in the iteration, untimed, not paused around: the
// benchmark runs as many iterations as its layouts and moves take half a
// second for, where timing the moves alone made 8,000 layouts of 4,000
// characters and 6,000 of 64,000 (7 minutes of a run of scripts/bench.sh).
//
// Each row's budget is about 1.6 times the most its ratio read, the range
// given beside it (4,000 / 16,000 / 64,000 characters), in five runs on
// processors 10 and 11 of the tree of 9d972b3b (one of them in a whole run
// of scripts/bench.sh), in a fast spell of the host: the first move in
// spaces grows with them (at 64,000 a tap took 19-31 ms alone, `move_ms`),
// in words it stays near the peer's (0.07-0.17 ms, the whole text selected
// 0.8 ms at 64,000). The text layout's line breaking made faster lowers
// the spaces' ratios, and their budgets are to come down with it.
constexpr double kCaretMoveRatioBudgets[2][3][3] = {
    {
        {13, 38, 160},   // spaces, a tap: 6.8-8.1 / 22-23 / 73-99
        {9.9, 36, 130},  // an arrow key: 5.5-6.2 / 17-22 / 61-75
        {24, 86, 290},   // the whole text selected: 13-15 / 41-53 / 126-179
    },
    {
        {0.91, 1.1, 1.6},   // words, a tap: 0.45-0.57 / 0.52-0.63 / 0.66-0.95
        {0.58, 0.91, 1.3},  // an arrow key: 0.35-0.36 / 0.37-0.57 / 0.55-0.78
        {1.8, 3.1, 7.3},    // the whole text selected: 1.1 / 1.7-1.9 / 3.8-4.5
    },
};
// The row of a budget's length: 4,000, 16,000 or 64,000.
std::size_t lengthIndex(std::int64_t characters) {
  return characters <= 4000 ? 0 : characters <= 16000 ? 1 : 2;
}

//   BM_FirstCaretMoveInFocusedTextView/<characters>/<shape>/<move>
void BM_FirstCaretMoveInFocusedTextView(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  TextLayout::Style style;
  style.font = UIFont::systemFont(17);
  style.lineBreakMode = NSLineBreakMode::byWordWrapping;
  style.numberOfLines = 0;
  // The view's width less its text's padding.
  style.width = 348;
  const std::int64_t move = state.range(2);
  // Counted across the runs the benchmark makes of each row, so that no
  // text comes twice.
  static std::int64_t mark = 0;
  timedInTurnWithPeer(
      state, "move",
      [&] {
        const NSAttributedString text(description(state.range(0), state.range(1), mark++));
        const TextLayout layout(text, style);
        const auto start = Clock::now();
        const std::optional<std::int64_t> offset = layout.caretOffset({100, 10}, style.width);
        if (move == 1) {
          benchmark::DoNotOptimize(layout.caretOffsetMovedVisually(offset.value_or(0), true));
        }
        if (move == 2) {
          benchmark::DoNotOptimize(layout.selectionRects({0, text.length()}, style.width));
        }
        benchmark::DoNotOptimize(offset);
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      },
      "rawPango",
      [&] {
        const RawPangoText raw(150, style.width, 17);
        PangoLayout* layout = raw.firstParagraph();
        int index = 0, trailing = 0;
        pango_layout_xy_to_index(layout, 100 * PANGO_SCALE, 10 * PANGO_SCALE, &index, &trailing);
        if (move == 1) {
          int moved = 0, movedTrailing = 0;
          pango_layout_move_cursor_visually(layout, TRUE, index, trailing, 1, &moved,
                                            &movedTrailing);
          benchmark::DoNotOptimize(moved);
        }
        if (move == 2) {
          for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
            int* ranges = nullptr;
            int count = 0;
            pango_layout_line_get_x_ranges(static_cast<PangoLayoutLine*>(line->data), 0, G_MAXINT,
                                           &ranges, &count);
            benchmark::DoNotOptimize(count);
            g_free(ranges);
          }
        }
        benchmark::DoNotOptimize(index);
      },
      kCaretMoveRatioBudgets[state.range(1)][move][lengthIndex(state.range(0))]);
}
BENCHMARK(BM_FirstCaretMoveInFocusedTextView)
    ->ArgsProduct({{4000, 16000, 64000}, {0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
