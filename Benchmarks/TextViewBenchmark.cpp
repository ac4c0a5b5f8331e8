// The first draw of a focused text view (a task's description being
// edited, on a phone's width), its caret at the end of the text: ten
// words and then 4,000, 16,000, 64,000 or 80,000 spaces (/0), or ten
// words and then that many characters of words of one length (/1). The view is made
// untimed; each iteration gives it its text, focuses it and draws it once
// (laid out first, as a frame is), on a text of its own (the thread keeps
// its recent texts' layouts). A first draw is a part of the first frame,
// which has 100 ms, whatever the text. (Pango wrapped the spaces a
// character at a time, shaping the rest of them again for each line, as
// the caret was drawn: 63 ms, 0.86 s and 12 s beside 2.3, 7.1 and 31 ms
// now, run in turn on a busy machine; the words' 15, 76 and 574 ms beside
// 3.9, 11 and 50, the lines' layout Pango made for the caret going over
// the rest of the text for each line, and the text laid out twice.)
//   BM_FirstDrawOfFocusedTextView/<characters>/<shape>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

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

void BM_FirstDrawOfFocusedTextView(benchmark::State& state) {
  const auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::int64_t mark = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto view = std::make_shared<UITextView>(CGRect{16, 120, 358, 240});
    view->setFont(UIFont::systemFont(17));
    const std::string text = description(state.range(0), state.range(1), mark++);
    state.ResumeTiming();
    view->setText(text);
    window->addSubview(view);
    view->becomeFirstResponder();
    benchmark::DoNotOptimize(ViewRenderer::image(*view, 2));
    state.PauseTiming();
    view->resignFirstResponder();
    view->removeFromSuperview();
    state.ResumeTiming();
  }
  state.counters["budget_ms"] = 100;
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
//   BM_FirstCaretMoveInFocusedTextView/<characters>/<shape>/<move>
void BM_FirstCaretMoveInFocusedTextView(benchmark::State& state) {
  TextLayout::Style style;
  style.font = UIFont::systemFont(17);
  style.lineBreakMode = NSLineBreakMode::byWordWrapping;
  style.numberOfLines = 0;
  // The view's width less its text's padding.
  style.width = 348;
  std::int64_t mark = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const NSAttributedString text(description(state.range(0), state.range(1), mark++));
    const TextLayout layout(text, style);
    state.ResumeTiming();
    const std::optional<std::int64_t> offset = layout.caretOffset({100, 10}, style.width);
    if (state.range(2) == 1) {
      benchmark::DoNotOptimize(layout.caretOffsetMovedVisually(offset.value_or(0), true));
    }
    if (state.range(2) == 2) {
      benchmark::DoNotOptimize(layout.selectionRects({0, text.length()}, style.width));
    }
    benchmark::DoNotOptimize(offset);
  }
  state.counters["budget_ms"] = 100;
}
BENCHMARK(BM_FirstCaretMoveInFocusedTextView)
    ->ArgsProduct({{4000, 16000, 64000}, {0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
