// The time the desktop window takes for one frame of the sample paged
// screen (`vellomar-samples --sample paged-screen`): a header card, the tab bar and
// a list page of cards under a navigation bar. Drawn as it stands, and
// while the list scrolls (each frame moves it, lays it out, brings rows in
// and out of their reuse queue, then draws), in an image of the window's
// pixels. A frame has 8 ms to be smooth at 120 Hz.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>

#include "Benchmarks/WindowFrames.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UIViewController.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Samples/PagedScreenSample.h"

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

// Frames of the window, once per iteration after `step`; also counts the
// shadows blurred anew per frame (the others are drawn from earlier ones).
template <class Step>
void drawFrames(benchmark::State& state, UIWindow& window, Step step) {
  const std::size_t blurs = ViewRenderer::shadowMasksMade();
  drawWindowFrames(state, window, step);
  setFrameBudget(state);
  state.counters["blurs"] =
      benchmark::Counter(static_cast<double>(ViewRenderer::shadowMasksMade() - blurs),
                         benchmark::Counter::kAvgIterations);
}

// Moves the list on screen down its first ten rows and back, 7 points at a
// time, and lays the window out.
class ListScroller {
 public:
  explicit ListScroller(PagedScreenFixture& fixture)
      : window_(*fixture.window),
        list_(std::dynamic_pointer_cast<UIScrollView>(UITesting::findView(fixture.window, "list"))),
        top_(list_ ? list_->contentOffset().y : 0) {}

  explicit operator bool() const { return list_ != nullptr; }
  void step() {
    moved_ = moved_ >= 700 ? 0 : moved_ + 7;
    list_->setContentOffset({0, top_ + moved_});
    window_.layoutIfNeeded();
  }

 private:
  UIWindow& window_;
  std::shared_ptr<UIScrollView> list_;
  CGFloat top_;
  CGFloat moved_ = 0;
};

void BM_PagedScreenFrame(benchmark::State& state) {
  PagedScreenFixture fixture;
  drawFrames(state, *fixture.window, [] {});
}
BENCHMARK(BM_PagedScreenFrame)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PagedScreenScrollFrame(benchmark::State& state) {
  PagedScreenFixture fixture;
  ListScroller scroller(fixture);
  if (!scroller) return state.SkipWithError("no list on screen");
  drawFrames(state, *fixture.window, [&] { scroller.step(); });
}
BENCHMARK(BM_PagedScreenScrollFrame)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

// The layout part of a scrolling frame alone.
void BM_PagedScreenScrollLayout(benchmark::State& state) {
  PagedScreenFixture fixture;
  ListScroller scroller(fixture);
  if (!scroller) return state.SkipWithError("no list on screen");
  for (auto _ : state) scroller.step();
  // A share of a frame at 2x.
  setBudget(state, 8);
}
BENCHMARK(BM_PagedScreenScrollLayout)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return runWindowFrameBenchmarks(argc, argv);
}
