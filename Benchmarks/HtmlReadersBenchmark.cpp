// The web views' HTML readers over pages of many script elements (each
// holding block tags) and of many short paragraphs, from 1,000 to 8,000
// elements: the time grows in step with the page (Complexity reports the fit).
//   BM_SummaryOfScripts       a summary drawn by the app's renderer
//   BM_SummaryOfParagraphs    the same over paragraphs with bold and italic
//   BM_PlainTextOfScripts     a page drawn without a renderer
//   BM_LayoutOfStyledSummary  a summary of bold and italic runs read and
//                             laid out, 2,000 to 32,000 paragraphs
// and over summaries whose paragraphs each open formatting elements of their
// own attributes and never close them (250 to 2,000 paragraphs):
//   BM_ParseOfUnclosedFormatting          the HTML parser on the summary as
//                                         it stands (the square of its size)
//   BM_GuardedParseOfUnclosedFormatting   the parser on it as the summary's
//                                         conversion hands it over
//   BM_SummaryOfUnclosedFormatting        the whole conversion
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/UI/Text/ParagraphsLayout.h"
#include "Platform/WebKit/WKWebView.h"
#include "VellomarMobile/Configuration/HtmlParser.h"
#include "VellomarMobile/Configuration/WebViewText.h"
#include "VellomarMobile/Foundation/HtmlDocument.h"

namespace {

std::string scripts(std::int64_t count) {
  std::string page;
  for (std::int64_t i = 0; i < count; ++i) page += "<script>document.write('<p>x</p>')</script>";
  return page + "<p>The end.</p>";
}

std::string paragraphs(std::int64_t count) {
  std::string page;
  for (std::int64_t i = 0; i < count; ++i) page += "<p>Led a <b>migration</b>, <i>twice</i>.</p>";
  return page;
}

// The time per element (`element_us`, microseconds) beside its budget: the
// readers' time grows in step with the page.
void setElementBudget(benchmark::State& state, double microseconds) {
  state.counters["element_us"] = benchmark::Counter(
      static_cast<double>(state.range(0)) * 1e-6,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["element_us_budget"] = microseconds;
}

void BM_SummaryOfScripts(benchmark::State& state) {
  const std::string page = WebViewText::htmlStringWithFormat(scripts(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(WebViewText::renderedHTML(page));
  state.SetComplexityN(state.range(0));
  setElementBudget(state, 15);
}
BENCHMARK(BM_SummaryOfScripts)->RangeMultiplier(2)->Range(1000, 8000)->Complexity();

void BM_SummaryOfParagraphs(benchmark::State& state) {
  const std::string page = WebViewText::htmlStringWithFormat(paragraphs(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(WebViewText::renderedHTML(page));
  state.SetComplexityN(state.range(0));
  setElementBudget(state, 75);
}
BENCHMARK(BM_SummaryOfParagraphs)->RangeMultiplier(2)->Range(1000, 8000)->Complexity();

void BM_PlainTextOfScripts(benchmark::State& state) {
  const std::string page = scripts(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(WKWebViewConfiguration::plainTextRendering(page));
  }
  state.SetComplexityN(state.range(0));
  setElementBudget(state, 0.5);
}
BENCHMARK(BM_PlainTextOfScripts)->RangeMultiplier(2)->Range(1000, 8000)->Complexity();

// A summary of paragraphs with a bold and an italic run each, read and laid
// out as its web view does on a phone's width (on its work queue), from
// 2,000 to 32,000 paragraphs: the time grows in step with the page, so each
// size has the same budget for a paragraph, twice the figure seen on a quiet
// machine (a page laid out as one text took 0.27 ms a paragraph at 2,000,
// more the longer the page).
void BM_LayoutOfStyledSummary(benchmark::State& state) {
  std::string page;
  for (std::int64_t i = 0; i < state.range(0); ++i) page += "<p><b>x</b><i>y</i></p>";
  page = WebViewText::htmlStringWithFormat(page);
  TextLayout::Style style;
  style.font = UIFont::systemFont(16);
  style.lineBreakMode = NSLineBreakMode::byWordWrapping;
  style.width = 374;
  for (auto _ : state) {
    const ParagraphsLayout layout(WebViewText::renderedHTML(page).text, style);
    benchmark::DoNotOptimize(layout.size());
  }
  state.SetComplexityN(state.range(0));
  setElementBudget(state, 100);
}
BENCHMARK(BM_LayoutOfStyledSummary)
    ->Arg(2000)
    ->Arg(8000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

std::string unclosedFormatting(std::int64_t count) {
  std::string page;
  for (std::int64_t i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    page += "<strong><em class=\"c" + n + "\"><font face=\"f" + n + "\"><p>" + n;
  }
  return page;
}

// The paragraph counts of the summaries, timed in milliseconds.
void overUnclosedFormatting(benchmark::internal::Benchmark* benchmark) {
  for (const int count : {250, 500, 1000, 2000}) benchmark->Arg(count);
  benchmark->Unit(benchmark::kMillisecond)->Complexity();
}

// The parser on the summary as `prepared` hands it over.
void parseOfUnclosedFormatting(benchmark::State& state,
                               std::string (*prepared)(std::string_view html)) {
  const std::string page = unclosedFormatting(state.range(0));
  for (auto _ : state) {
    const HtmlDocument document = HtmlDocument::parseBodyFragment(prepared(page));
    benchmark::DoNotOptimize(document.body());
  }
  state.SetComplexityN(state.range(0));
}

// The parser unguarded: the reference the guarded parse is read against,
// which grows with the square of the summary and more.
void BM_ParseOfUnclosedFormatting(benchmark::State& state) {
  parseOfUnclosedFormatting(state, [](std::string_view html) { return std::string(html); });
  state.counters["peer"] = 1;
}
BENCHMARK(BM_ParseOfUnclosedFormatting)->Apply(overUnclosedFormatting);

void BM_GuardedParseOfUnclosedFormatting(benchmark::State& state) {
  parseOfUnclosedFormatting(state, &HtmlParser::withoutFormattingAttributes);
  setElementBudget(state, 30);
}
BENCHMARK(BM_GuardedParseOfUnclosedFormatting)->Apply(overUnclosedFormatting);

void BM_SummaryOfUnclosedFormatting(benchmark::State& state) {
  const std::string page = unclosedFormatting(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(HtmlParser().attributedString(page));
  state.SetComplexityN(state.range(0));
  setElementBudget(state, 50);
}
BENCHMARK(BM_SummaryOfUnclosedFormatting)->Apply(overUnclosedFormatting);

}  // namespace

BENCHMARK_MAIN();
