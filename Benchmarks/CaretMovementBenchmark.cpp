// One arrow-key step of the caret in a long line of mixed-direction text:
// Latin words, Hebrew and Arabic names and numbers in one line, as a text
// field lays it out (unwrapped), of 500, 2,000 and 6,000 characters, the
// caret stepping right from the middle of the line
// (UITextInteraction::positionFrom, as the arrow keys move it). The layout
// is made once; each iteration is one step. A step must fit in a frame.
//   BM_ArrowStepInMixedLine/<characters>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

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

void BM_ArrowStepInMixedLine(benchmark::State& state) {
  TextLayout::Style style;
  style.font = UIFont::systemFont(17);
  const TextLayout layout(NSAttributedString(mixedLine(state.range(0))), style);
  const std::int64_t middle = state.range(0) / 2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        UITextInteraction::positionFrom(layout, middle, UITextLayoutDirection::right, 1));
  }
  state.counters["budget_ms"] = 16;
}
BENCHMARK(BM_ArrowStepInMixedLine)->Arg(500)->Arg(2000)->Arg(6000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
