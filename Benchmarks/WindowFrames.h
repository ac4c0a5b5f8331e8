#pragma once

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cmath>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UIWindow.h"
#include "Platform/Window/DesktopWindowHost.h"

// Draws the window as the desktop window host draws a frame (the view tree
// and the status area) into an image of the window's pixels, at
// `state.range(0)` pixels per point, once per iteration after `step()`;
// counts the frames per second.
template <class Step>
void drawWindowFrames(benchmark::State& state, UIWindow& window, Step step) {
  const double scale = static_cast<double>(state.range(0));
  const CGRect screen = UIScreen::main().bounds();
  const int width = static_cast<int>(std::lround(screen.width() * scale));
  const int height = static_cast<int>(std::lround(screen.height() * scale));
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  for (auto _ : state) {
    step();
    cairo_t* cr = cairo_create(target);
    cairo_scale(cr, scale, scale);
    {
      CGContext context(cr);
      DesktopWindowHost::drawFrame(context, &window);
    }
    cairo_destroy(cr);
    cairo_surface_flush(target);
  }
  cairo_surface_destroy(target);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
