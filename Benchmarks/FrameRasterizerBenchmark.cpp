// The rasterizer moving a scrolled list's pixels, at 2x and 3x: a screen of
// the phone's size whose list (all but the bars) is moved by every distance
// a flick's frames move it, 1 to 40 pixels up and down, as a partial frame
// painting one pixel else.
//   BM_ScrollMovedPixels  the worst move (`worst_ms`) and their mean
//                         (`mean_ms`), each after a copy of the same rows
//                         of pixels as one block of memory, its peer; and
//                         each over the peer's time (`worst_ratio`, the
//                         worst of the moves' ratios, and `ratio`, the
//                         mean move's over the mean copy's)
// A move may take a tenth of a frame's budget, the rest of its painting
// needing the rest: 0.09 to 0.11 ms at 2x and 0.20 to 0.21 ms at 3x in
// fast spells of the host, the worst 0.17 to 0.29 and 0.39 to 0.49 ms.
// Moving pixels is a copy through memory, which slow spells of the host's
// memory lengthen by half again to five times (0.43 ms at 3x, the worst
// 1.41 and 5.38 ms, against a tenth's 1.2 ms): the budgets are on the
// ratios to the copy of the same bytes on the same processor, timed right
// after each move. The mean move took 0.95 to 1.07 times the copy's time
// and the worst 1.8 to 3.8 times its copy's (a move's fixed part weighs
// most at 2x); the budgets leave room for the spread, and a move that
// painted its rows again or copied them twice is over them.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "Platform/UI/Render/CairoHandles.h"
#include "Platform/UI/Render/FrameRasterizer.h"

namespace {

constexpr int kScreenWidth = 390, kScreenHeight = 844;
// The list between the search screen's bars, in points.
constexpr int kListTop = 131, kListBottom = 760;
constexpr int kFarthest = 40;
// The ratios' budgets, over the copy of the same rows.
constexpr double kRatioBudget = 2;
constexpr double kWorstRatioBudget = 8;

void BM_ScrollMovedPixels(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  const UniqueCairoSurface target(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, kScreenWidth * scale, kScreenHeight * scale));
  const cairo_rectangle_int_t list{0, kListTop * scale, kScreenWidth * scale,
                                   (kListBottom - kListTop) * scale};
  FrameRasterizer rasterizer;
  // The peer: the list's rows that a move by `by` keeps, copied `by` rows
  // on as one block, on this thread; its time.
  unsigned char* const pixels = cairo_image_surface_get_data(target.get());
  const int stride = cairo_image_surface_get_stride(target.get());
  const auto copied = [&](int by) {
    const int kept = list.height - std::abs(by);
    unsigned char* const top = pixels + static_cast<std::ptrdiff_t>(list.y) * stride;
    const auto start = std::chrono::steady_clock::now();
    std::memmove(top + static_cast<std::ptrdiff_t>(std::max(by, 0)) * stride,
                 top + static_cast<std::ptrdiff_t>(std::max(-by, 0)) * stride,
                 static_cast<std::size_t>(kept) * static_cast<std::size_t>(stride));
    benchmark::ClobberMemory();
    const auto end = std::chrono::steady_clock::now();
    cairo_surface_mark_dirty(target.get());
    return std::chrono::duration<double, std::milli>(end - start).count();
  };
  // Each distance once: the moves of a pass, the last one's time each, and
  // its peer's after it.
  const auto pass = [&](auto&& moved) {
    for (int by = -kFarthest; by <= kFarthest; ++by) {
      if (by == 0) continue;
      rasterizer.submit(FrameRasterizer::recordingFor(target.get()), target.get(), {{0, 0, 1, 1}},
                        FrameRasterizer::MovedPixels{list, 0, by});
      rasterizer.finish();
      const double ms = rasterizer.painted().lastMilliseconds;
      moved(ms, copied(by));
    }
  };
  // The pixels and the rasterizer's thread, as a window's after its first frames.
  pass([](double, double) {});
  double worst = 0, worstRatio = 0, sum = 0, peerSum = 0;
  long moves = 0;
  for (auto _ : state) {
    pass([&](double ms, double peerMs) {
      worst = std::max(worst, ms);
      worstRatio = std::max(worstRatio, ms / peerMs);
      sum += ms;
      peerSum += peerMs;
      ++moves;
    });
  }
  state.counters["worst_ms"] = worst;
  state.counters["worst_ratio"] = worstRatio;
  state.counters["worst_ratio_budget"] = kWorstRatioBudget;
  if (moves > 0) {
    state.counters["mean_ms"] = sum / static_cast<double>(moves);
    state.counters["peer_mean_ms"] = peerSum / static_cast<double>(moves);
    state.counters["ratio"] = sum / peerSum;
  }
  state.counters["ratio_budget"] = kRatioBudget;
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
