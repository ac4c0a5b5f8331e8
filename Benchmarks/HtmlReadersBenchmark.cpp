// The web views' HTML readers over pages of many script elements (each
// holding block tags) and of many short paragraphs, from 1,000 to 8,000
// elements: the time grows in step with the page (Complexity reports the fit).
//   BM_SummaryOfScripts       a summary drawn by the app's renderer
//   BM_SummaryOfParagraphs    the same over paragraphs with bold and italic
//   BM_PlainTextOfScripts     a page drawn without a renderer
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "Platform/WebKit/WKWebView.h"
#include "VellomarMobile/Configuration/WebViewText.h"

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

void BM_SummaryOfScripts(benchmark::State& state) {
  const std::string page = WebViewText::htmlStringWithFormat(scripts(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(WebViewText::renderedHTML(page));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SummaryOfScripts)->RangeMultiplier(2)->Range(1000, 8000)->Complexity();

void BM_SummaryOfParagraphs(benchmark::State& state) {
  const std::string page = WebViewText::htmlStringWithFormat(paragraphs(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(WebViewText::renderedHTML(page));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SummaryOfParagraphs)->RangeMultiplier(2)->Range(1000, 8000)->Complexity();

void BM_PlainTextOfScripts(benchmark::State& state) {
  const std::string page = scripts(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(WKWebViewConfiguration::plainTextRendering(page));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PlainTextOfScripts)->RangeMultiplier(2)->Range(1000, 8000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
