// The time the desktop window takes to draw one full frame of the sample
// screen (`vellomar-samples --sample window-test`): the whole view tree and the
// status area, into an image of the window's pixels, as after every change.
#include <benchmark/benchmark.h>

#include "Benchmarks/WindowFrames.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/UIViewController.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Samples/WindowTestSample.h"

namespace {

void BM_SampleFrame(benchmark::State& state) {
  auto window = std::make_shared<UIWindow>();
  window->setRootViewController(
      WindowTestSample::makeRootViewController([](const std::string&) {}));
  window->makeKeyAndVisible();
  RunLoop::main().runUntilIdle();

  drawWindowFrames(state, *window, [] {});
  setFrameBudget(state);
  window->setRootViewController(nullptr);
  RunLoop::main().runUntilIdle();
}
BENCHMARK(BM_SampleFrame)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return runWindowFrameBenchmarks(argc, argv);
}
