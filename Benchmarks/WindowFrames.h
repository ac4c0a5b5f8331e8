#pragma once

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cmath>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/CGContext.h"
#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UIWindow.h"
#include "Platform/Window/DesktopWindowHost.h"

// An image of the window's pixels at `scale` pixels per point.
inline cairo_surface_t* makeWindowFrameSurface(double scale) {
  const CGRect screen = UIScreen::main().bounds();
  return cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                    static_cast<int>(std::lround(screen.width() * scale)),
                                    static_cast<int>(std::lround(screen.height() * scale)));
}

// Draws the window as the desktop window host draws a frame (the view tree
// and the status area) into `target`, an image made at `scale`.
inline void drawWindowFrame(UIWindow& window, cairo_surface_t* target, double scale) {
  cairo_t* cr = cairo_create(target);
  cairo_scale(cr, scale, scale);
  {
    CGContext context(cr);
    DesktopWindowHost::drawFrame(context, &window);
  }
  cairo_destroy(cr);
  cairo_surface_flush(target);
}

// Draws frames of the window at `state.range(0)` pixels per point, once per
// iteration after `step()`; counts the frames per second.
template <class Step>
void drawWindowFrames(benchmark::State& state, UIWindow& window, Step step) {
  const double scale = static_cast<double>(state.range(0));
  cairo_surface_t* target = makeWindowFrameSurface(scale);
  for (auto _ : state) {
    step();
    drawWindowFrame(window, target, scale);
  }
  cairo_surface_destroy(target);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// A frame benchmark program's main: runs the benchmarks on the thread whose
// main queue is the app's.
inline int runWindowFrameBenchmarks(int argc, char** argv) {
  RunLoop::main();  // the main queue is this thread's
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
