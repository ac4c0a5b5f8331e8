// The time the desktop window takes for one frame of the sample paged
// screen (`vellomar --sample paged-screen`): a header card, the tab bar and
// a list page of cards under a navigation bar. Drawn as it stands, and
// while the list scrolls (each frame moves it, lays it out, brings rows in
// and out of their reuse queue, then draws), in an image of the window's
// pixels. A frame has 8 ms to be smooth at 120 Hz.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cmath>
#include <memory>
#include <string>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/CGContext.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UIViewController.h"
#include "Platform/UI/UIWindow.h"
#include "Platform/Window/DesktopWindowHost.h"
#include "VellomarMobile/App/PagedScreenSample.h"

namespace {

// The sample in a key window, its first pages loaded.
struct PagedScreenFixture {
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>();
  int loaded = 0;

  PagedScreenFixture() {
    window->setRootViewController(
        PagedScreenSample::makeRootViewController([this](const std::string& line) {
          if (line.rfind("loaded ", 0) == 0) ++loaded;
        }));
    window->makeKeyAndVisible();
    RunLoop::main().runUntil([this] { return loaded >= 6; });
    RunLoop::main().runUntilIdle();
    window->layoutIfNeeded();
  }
  ~PagedScreenFixture() {
    window->setRootViewController(nullptr);
    RunLoop::main().runUntilIdle();
  }
};

// Draws the window into a surface of its pixels at the scale, once per
// iteration after `step`.
template <class Step>
void drawFrames(benchmark::State& state, UIWindow& window, Step step) {
  const double scale = static_cast<double>(state.range(0));
  const CGRect screen = UIScreen::main().bounds();
  const int width = static_cast<int>(std::lround(screen.width() * scale));
  const int height = static_cast<int>(std::lround(screen.height() * scale));
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  const std::size_t blurs = ViewRenderer::shadowMasksMade();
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
  // Shadows blurred anew per frame (the others are drawn from earlier ones).
  state.counters["blurs"] =
      benchmark::Counter(static_cast<double>(ViewRenderer::shadowMasksMade() - blurs),
                         benchmark::Counter::kAvgIterations);
}

void BM_PagedScreenFrame(benchmark::State& state) {
  PagedScreenFixture fixture;
  drawFrames(state, *fixture.window, [] {});
}
BENCHMARK(BM_PagedScreenFrame)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PagedScreenScrollFrame(benchmark::State& state) {
  PagedScreenFixture fixture;
  auto list = std::dynamic_pointer_cast<UIScrollView>(UITesting::findView(fixture.window, "list"));
  if (!list) {
    state.SkipWithError("no list on screen");
    return;
  }
  const CGFloat top = list->contentOffset().y;
  CGFloat moved = 0;
  drawFrames(state, *fixture.window, [&] {
    // Down the first ten rows and back, 7 points a frame.
    moved = moved >= 700 ? 0 : moved + 7;
    list->setContentOffset({0, top + moved});
    fixture.window->layoutIfNeeded();
  });
}
BENCHMARK(BM_PagedScreenScrollFrame)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

// The layout part of a scrolling frame alone.
void BM_PagedScreenScrollLayout(benchmark::State& state) {
  PagedScreenFixture fixture;
  auto list = std::dynamic_pointer_cast<UIScrollView>(UITesting::findView(fixture.window, "list"));
  if (!list) {
    state.SkipWithError("no list on screen");
    return;
  }
  const CGFloat top = list->contentOffset().y;
  CGFloat moved = 0;
  for (auto _ : state) {
    moved = moved >= 700 ? 0 : moved + 7;
    list->setContentOffset({0, top + moved});
    fixture.window->layoutIfNeeded();
  }
}
BENCHMARK(BM_PagedScreenScrollLayout)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RunLoop::main();  // the main queue is this thread's
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
