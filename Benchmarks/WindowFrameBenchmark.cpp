// The time the desktop window takes to draw one full frame of the sample
// screen (`vellomar --sample window-test`): the whole view tree and the
// status area, into an image of the window's pixels, as after every change.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cmath>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/CGContext.h"
#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UIViewController.h"
#include "Platform/UI/UIWindow.h"
#include "Platform/Window/DesktopWindowHost.h"
#include "VellomarMobile/App/WindowTestSample.h"

namespace {

void BM_SampleFrame(benchmark::State& state) {
  const double scale = static_cast<double>(state.range(0));
  auto window = std::make_shared<UIWindow>();
  window->setRootViewController(
      WindowTestSample::makeRootViewController([](const std::string&) {}));
  window->makeKeyAndVisible();
  RunLoop::main().runUntilIdle();

  const CGRect screen = UIScreen::main().bounds();
  const int width = static_cast<int>(std::lround(screen.width() * scale));
  const int height = static_cast<int>(std::lround(screen.height() * scale));
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  for (auto _ : state) {
    cairo_t* cr = cairo_create(target);
    cairo_scale(cr, scale, scale);
    {
      CGContext context(cr);
      DesktopWindowHost::drawFrame(context, window.get());
    }
    cairo_destroy(cr);
    cairo_surface_flush(target);
  }
  cairo_surface_destroy(target);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  window->setRootViewController(nullptr);
  RunLoop::main().runUntilIdle();
}
BENCHMARK(BM_SampleFrame)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RunLoop::main();  // the main queue is this thread's
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
