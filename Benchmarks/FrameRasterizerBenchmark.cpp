// The rasterizer moving a scrolled list's pixels, at 2x and 3x: a screen of
// the phone's size whose list (all but the bars) is moved by every distance
// a flick's frames move it, 1 to 40 pixels up and down, as a partial frame
// painting one pixel else.
//   BM_ScrollMovedPixels  the worst move (`worst_ms`) and their mean
//                         (`mean_ms`); a move may take a tenth of a frame's
//                         budget, the rest of its painting needing the rest
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <algorithm>

#include "Platform/UI/Render/CairoHandles.h"
#include "Platform/UI/Render/FrameRasterizer.h"

namespace {

constexpr int kScreenWidth = 390, kScreenHeight = 844;
// The list between the search screen's bars, in points.
constexpr int kListTop = 131, kListBottom = 760;
constexpr int kFarthest = 40;

void BM_ScrollMovedPixels(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  const UniqueCairoSurface target(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, kScreenWidth * scale, kScreenHeight * scale));
  const cairo_rectangle_int_t list{0, kListTop * scale, kScreenWidth * scale,
                                   (kListBottom - kListTop) * scale};
  FrameRasterizer rasterizer;
  // Each distance once: the moves of a pass, the last one's time each.
  const auto pass = [&](auto&& moved) {
    for (int by = -kFarthest; by <= kFarthest; ++by) {
      if (by == 0) continue;
      rasterizer.submit(FrameRasterizer::recordingFor(target.get()), target.get(), {{0, 0, 1, 1}},
                        FrameRasterizer::MovedPixels{list, 0, by});
      rasterizer.finish();
      moved(rasterizer.painted().lastMilliseconds);
    }
  };
  // The pixels and the rasterizer's thread, as a window's after its first frames.
  pass([](double) {});
  double worst = 0, sum = 0;
  long moves = 0;
  for (auto _ : state) {
    pass([&](double ms) {
      worst = std::max(worst, ms);
      sum += ms;
      ++moves;
    });
  }
  const double budget = (scale >= 3 ? 12.0 : 8.0) / 10;
  state.counters["worst_ms"] = worst;
  state.counters["worst_ms_budget"] = budget;
  if (moves > 0) state.counters["mean_ms"] = sum / static_cast<double>(moves);
  state.counters["mean_ms_budget"] = budget;
}
// A worst move is one reading, which a neighbour's moment crosses: three
// repetitions, judged by their median.
BENCHMARK(BM_ScrollMovedPixels)
    ->Arg(2)
    ->Arg(3)
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
