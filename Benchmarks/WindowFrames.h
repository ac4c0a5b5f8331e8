#pragma once

#include <benchmark/benchmark.h>

#include <cairo.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/Render/FrameRasterizer.h"
#include "Platform/UI/UIApplication.h"
#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UIWindow.h"
#include "Platform/Window/DesktopWindowHost.h"

// The budgets a benchmark prints beside its figure (`budget_ms`, which
// scripts/bench.sh sums up): a first frame has 100 ms, a frame 8 ms at 2x
// and 12 ms at 3x (the scale, the benchmark's first argument).
constexpr double kFirstFrameBudget = 100;
inline double frameBudget(const benchmark::State& state) {
  return state.range(0) >= 3 ? 12 : 8;
}
inline void setBudget(benchmark::State& state, double budget) {
  state.counters["budget_ms"] = budget;
}
// A frame's budget at the benchmark's scale.
inline void setFrameBudget(benchmark::State& state) {
  setBudget(state, frameBudget(state));
}
// A list's frames are flat at any depth: the figures of one benchmark and
// scale from different depths (its last argument) lie within a fifth of
// the fastest (`flat_pct`).
inline void setFlatOverDepths(benchmark::State& state) {
  state.counters["flat_pct"] = 20;
}

// While alive, a profiler started on the program samples it: with
// VELLOMAR_PERF_CONTROL naming the control FIFO of a `perf record -D -1
// --control fifo:...` run (scripts/profile-frames.sh), only the timed frames
// are profiled, not the fixtures made before them.
class ProfiledFrames {
 public:
  ProfiledFrames() {
    if (const char* fifo = std::getenv("VELLOMAR_PERF_CONTROL")) fd_ = ::open(fifo, O_WRONLY);
    say("enable\n");
  }
  ~ProfiledFrames() {
    say("disable\n");
    if (fd_ >= 0) ::close(fd_);
  }
  ProfiledFrames(const ProfiledFrames&) = delete;
  ProfiledFrames& operator=(const ProfiledFrames&) = delete;

 private:
  void say(const std::string& command) const {
    if (fd_ < 0) return;
    [[maybe_unused]] const ssize_t written = ::write(fd_, command.data(), command.size());
  }
  int fd_ = -1;
};

// Paints the frames recorded here into their pixels, as the window host's
// rasterizer does: on a thread of its own, while the next frame is made.
inline FrameRasterizer& windowFrameRasterizer() {
  static FrameRasterizer rasterizer;
  return rasterizer;
}

// An image of the window's pixels at `scale` pixels per point.
inline cairo_surface_t* makeWindowFrameSurface(double scale) {
  const CGRect screen = UIScreen::main().bounds();
  return cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                    static_cast<int>(std::lround(screen.width() * scale)),
                                    static_cast<int>(std::lround(screen.height() * scale)));
}
// Lets go of an image made above once the frames painted into it are in.
inline void destroyWindowFrameSurface(cairo_surface_t* target) {
  windowFrameRasterizer().finish();
  cairo_surface_destroy(target);
}

// A benchmark's lists are each in a window of their own, all shown, and the
// host draws the windows in front of the one it is given over it: a frame
// of one list is made with its window alone on screen, as the app shows
// one, the others hidden meanwhile (so that none is drawn over it).
class OnlyWindowShown {
 public:
  explicit OnlyWindowShown(const UIWindow& window) {
    for (const auto& shown : UIApplication::shared()->windows()) {
      if (shown.get() == &window || shown->isHidden()) continue;
      shown->setHidden(true);
      hidden_.push_back(shown);
    }
  }
  ~OnlyWindowShown() {
    for (const auto& window : hidden_) window->setHidden(false);
  }
  OnlyWindowShown(const OnlyWindowShown&) = delete;
  OnlyWindowShown& operator=(const OnlyWindowShown&) = delete;

 private:
  std::vector<std::shared_ptr<UIWindow>> hidden_;
};

// Draws the window whole as the desktop window host draws a first frame
// (the view tree and the status area) into `target`, an image made at
// `scale`: recorded, and painted by the rasterizer; back when the pixels
// are in.
inline void drawWindowFrame(UIWindow& window, cairo_surface_t* target, double scale) {
  const OnlyWindowShown alone(window);
  WindowFrameChanges first;
  DesktopWindowHost::recordFrameIfNeeded(windowFrameRasterizer(), target, scale, &window, first);
  windowFrameRasterizer().finish();
}

// As the window host makes a frame: the window laid out, and a frame
// recorded for `target` only when anything it shows changed since the
// frame `changes` last saw drawn, painted by the rasterizer while the
// caller goes on (the next frame handed over waits for it). True when it
// recorded one.
inline bool drawWindowFrameIfNeeded(UIWindow& window, cairo_surface_t* target, double scale,
                                    WindowFrameChanges& changes) {
  const OnlyWindowShown alone(window);
  return DesktopWindowHost::recordFrameIfNeeded(windowFrameRasterizer(), target, scale, &window,
                                                changes)
      .has_value();
}

// Prints the mean time the rasterizer took over a frame painted since
// `before` (`raster_ms`), but for the frames and time `leftOut` counts,
// beside the frame budget: painted on a thread of its own, the frames
// handed over are painted within it as well.
inline void setRasterFigure(benchmark::State& state, const FrameRasterizer::Painted& before,
                            const FrameRasterizer::Painted& leftOut = {}) {
  windowFrameRasterizer().finish();
  const FrameRasterizer::Painted after = windowFrameRasterizer().painted();
  const long frames = after.frames - before.frames - leftOut.frames;
  if (frames <= 0) return;
  state.counters["raster_ms"] = (after.milliseconds - before.milliseconds - leftOut.milliseconds) /
                                static_cast<double>(frames);
  state.counters["raster_ms_budget"] = frameBudget(state);
}

// Draws frames of the window at `state.range(0)` pixels per point, once per
// iteration after `step()`, whether anything changed or not; counts the
// frames per second.
template <class Step>
void drawWindowFrames(benchmark::State& state, UIWindow& window, Step step) {
  const double scale = static_cast<double>(state.range(0));
  cairo_surface_t* target = makeWindowFrameSurface(scale);
  for (auto _ : state) {
    step();
    drawWindowFrame(window, target, scale);
  }
  destroyWindowFrameSurface(target);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// First frames at `state.range(0)` pixels per point: each iteration makes a
// fixture with `make()` untimed, shows it with `show(fixture)`, which gives
// the window, and draws that window once; the fixture goes untimed.
template <class Make, class Show>
void drawFirstFrames(benchmark::State& state, Make make, Show show) {
  const double scale = static_cast<double>(state.range(0));
  cairo_surface_t* target = makeWindowFrameSurface(scale);
  for (auto _ : state) {
    state.PauseTiming();
    auto fixture = make();
    state.ResumeTiming();
    UIWindow& window = show(*fixture);
    drawWindowFrame(window, target, scale);
    state.PauseTiming();
    fixture.reset();
    state.ResumeTiming();
  }
  destroyWindowFrameSurface(target);
}

// Makes frames of the window at `state.range(0)` pixels per point as the
// window host does, once per iteration after `step()`: a frame is recorded
// only when anything on screen changed, and painted by the rasterizer
// while the next step runs. An iteration's time is the main thread's, with
// any wait for the rasterizer to take the frame (it paints one at a time),
// so that it is the time between frames that come one after another; the
// rasterizer's own time a frame is `raster_ms`. Counts the frames per
// second and the share of them drawn ("drawn").
template <class Step>
void hostWindowFrames(benchmark::State& state, UIWindow& window, Step step) {
  const double scale = static_cast<double>(state.range(0));
  cairo_surface_t* target = makeWindowFrameSurface(scale);
  WindowFrameChanges changes;
  drawWindowFrameIfNeeded(window, target, scale, changes);
  std::int64_t drawn = 0;
  windowFrameRasterizer().finish();
  const FrameRasterizer::Painted before = windowFrameRasterizer().painted();
  {
    const ProfiledFrames profiled;
    for (auto _ : state) {
      step();
      if (drawWindowFrameIfNeeded(window, target, scale, changes)) ++drawn;
    }
  }
  setRasterFigure(state, before);
  destroyWindowFrameSurface(target);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["drawn"] =
      benchmark::Counter(static_cast<double>(drawn) /
                         static_cast<double>(std::max<std::int64_t>(state.iterations(), 1)));
}

// The figures of `drawDepthsInTurn` from each depth's time (`ms`), time on
// the processors (`work`) and frames drawn.
inline void setDepthFigures(benchmark::State& state, const std::vector<std::int64_t>& screens,
                            const std::vector<double>& ms, const std::vector<double>& work,
                            const std::vector<std::int64_t>& drawn) {
  const std::size_t depths = screens.size();
  double fastest = 0;
  double slowest = 0;
  double leastWork = 0;
  double mostWork = 0;
  std::int64_t allDrawn = 0;
  for (std::size_t i = 0; i < depths; ++i) {
    if (drawn[i] == 0) return state.SkipWithError("a depth drew no frame");
    const double mean = ms[i] / static_cast<double>(drawn[i]);
    const double meanWork = work[i] / static_cast<double>(drawn[i]);
    const std::string name = "screen_" + std::to_string(screens[i]) + "_ms";
    state.counters[name] = mean;
    state.counters[name + "_budget"] = frameBudget(state);
    fastest = i == 0 ? mean : std::min(fastest, mean);
    slowest = std::max(slowest, mean);
    leastWork = i == 0 ? meanWork : std::min(leastWork, meanWork);
    mostWork = std::max(mostWork, meanWork);
    allDrawn += drawn[i];
  }
  state.counters["depth_spread_pct"] = (slowest / fastest - 1) * 100;
  state.counters["depth_spread_pct_budget"] = 20;
  // What neighbours take of the processors lengthens some frames and not
  // others, and spreads the depths by chance where frames are short; the
  // work a frame takes does not.
  if (leastWork > 0) state.counters["depth_work_spread_pct"] = (mostWork / leastWork - 1) * 100;
  state.counters["drawn"] = static_cast<double>(allDrawn) /
                            static_cast<double>(std::max<std::int64_t>(state.iterations(), 1) *
                                                static_cast<std::int64_t>(depths));
}

// Each depth's frames of `drawDepthsInTurn`, timed as the rasterizer tells
// them painted: a frame handed over is timed once it is known painted, as
// the longer of the main thread's time on it and the rasterizer's.
struct DepthTimes {
  DepthTimes(std::size_t depths, const FrameRasterizer::Painted& before)
      : ms(depths, 0), work(depths, 0), drawn(depths, 0), seen(before) {}

  // Each depth's time, the same on the processors alone (the main thread's
  // time on one, or the rasterizer's, where that is longer), and its
  // frames drawn.
  std::vector<double> ms;
  std::vector<double> work;
  std::vector<std::int64_t> drawn;
  // The frames handed over and not known painted yet, oldest first: their
  // depths and the main thread's time on them, and on a processor. At most
  // two: handing one over waits for the one before.
  struct Unpainted {
    std::size_t depth;
    double mainMilliseconds;
    double mainProcessorMilliseconds;
  };
  std::vector<Unpainted> unpainted;
  // What the rasterizer had painted when last asked.
  FrameRasterizer::Painted seen;

  // Times the frames painted since the rasterizer was last asked.
  void settle(const FrameRasterizer::Painted& now) {
    const long newly = now.frames - seen.frames;
    for (long k = 0; k < newly && !unpainted.empty(); ++k) {
      // The last painted took `lastMilliseconds`; one before it, the rest.
      const bool last = k + 1 == newly;
      const double raster =
          last ? now.lastMilliseconds : now.milliseconds - seen.milliseconds - now.lastMilliseconds;
      const double rasterProcessor = last ? now.lastProcessorMilliseconds
                                          : now.processorMilliseconds - seen.processorMilliseconds -
                                                now.lastProcessorMilliseconds;
      ms[unpainted.front().depth] += std::max(unpainted.front().mainMilliseconds, raster);
      work[unpainted.front().depth] +=
          std::max(unpainted.front().mainProcessorMilliseconds, rasterProcessor);
      unpainted.erase(unpainted.begin());
    }
    seen = now;
  }
};

// Frames of one list at several depths taken over the same moments: lists
// scrolled to each of `screens`, and a frame of each depth drawn in turn
// every iteration, each round starting with the next depth, so that none
// is always the one drawn after another's. The machine's share of its
// processors changes within a minute: depths timed one after another moved
// by up to 1.9x from run to run while their work was level.
//
// `make(d)` makes a list at depth d (null, having said why with
// `state.SkipWithError`, when it cannot), whose `frame()` makes its next
// frame, its scroll and its drawing, and answers whether the window host
// drew it; only the frames drawn count. After `framesPerList` frames the
// next list at that depth takes over, made (and the one before let go of)
// between the timed frames, with what it paints on its way to its screen
// left out: one list cannot give many frames at its depth before it passes
// deeper screens or comes round to its top, and a depth's figure is a mean
// over its frames, which neighbours on the processors lengthen some of and
// not others. Over thirty frames a depth, with the processors' time halved,
// the depths' means came out 10-30 % apart while their work stayed within
// 4 %.
//
// A depth's frames follow another depth's, so each is timed as its own: the
// main thread's time on it, without the wait for the frame before to be
// painted, or the rasterizer's time on it where that is longer (the two run
// side by side, so frames like it follow one another at the slower of the
// two). Prints each depth's mean frame (`screen_N_ms`) with the frame
// budget, the depths' spread over the fastest (`depth_spread_pct`, within a
// fifth), the same spread of the frames' time on the processors
// (`depth_work_spread_pct`), the rasterizer's time a frame (`raster_ms`),
// the share of frames drawn (`drawn`) and the lists a depth took.
template <class Make>
void drawDepthsInTurn(benchmark::State& state, const std::vector<std::int64_t>& screens,
                      std::size_t framesPerList, Make make) {
  using List = typename std::invoke_result_t<Make&, std::size_t>::element_type;
  const std::size_t depths = screens.size();
  std::vector<std::unique_ptr<List>> lists;
  // The windows go last first, each emptying the main loop.
  const auto letGo = [&] {
    while (!lists.empty()) lists.pop_back();
  };
  for (std::size_t d = 0; d < depths; ++d) {
    lists.push_back(make(d));
    if (!lists.back()) return letGo();
  }
  // The frames asked of each depth, and the lists it took.
  std::vector<std::size_t> asked(depths, 0);
  std::size_t listsMade = depths;
  std::size_t first = 0;
  FrameRasterizer& rasterizer = windowFrameRasterizer();
  rasterizer.finish();
  const FrameRasterizer::Painted before = rasterizer.painted();
  // What the lists made after the first painted on their way.
  FrameRasterizer::Painted leftOut;
  DepthTimes times(depths, before);
  // The next list at depth i, once its list has given its frames: the
  // frames handed over are painted first (the list's window goes, and a
  // window going drops every timer of the main loop, which would be
  // other lists' too), and what the new one paints is left out.
  const auto takeOver = [&](std::size_t i) {
    if (asked[i] == 0 || asked[i] % framesPerList != 0) return true;
    rasterizer.finish();
    times.settle(rasterizer.painted());
    // Only what the list left running counts: the Tasks tab's turn of the
    // day waits for midnight, hours past anything a list shows.
    if (RunLoop::main().scheduledTimerCount(RunLoop::main().now() + SchedulerStride::seconds(60)) >
        0) {
      state.SkipWithError("timers waiting as a list goes");
      return false;
    }
    lists[i].reset();
    lists[i] = make(i);
    ++listsMade;
    rasterizer.finish();
    const FrameRasterizer::Painted now = rasterizer.painted();
    leftOut.frames += now.frames - times.seen.frames;
    leftOut.milliseconds += now.milliseconds - times.seen.milliseconds;
    times.seen = now;
    return lists[i] != nullptr;
  };
  const ProfiledFrames profiled;
  for (auto _ : state) {
    for (std::size_t n = 0; n < depths; ++n) {
      const std::size_t i = (first + n) % depths;
      if (!takeOver(i)) break;
      ++asked[i];
      const FrameRasterizer::Painted at = rasterizer.painted();
      const auto start = std::chrono::steady_clock::now();
      const double processorStart = FrameRasterizer::threadProcessorMilliseconds();
      if (!lists[i]->frame()) continue;
      const double elapsed =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      const double mainProcessor = FrameRasterizer::threadProcessorMilliseconds() - processorStart;
      const FrameRasterizer::Painted now = rasterizer.painted();
      const double main = elapsed - (now.waitedMilliseconds - at.waitedMilliseconds);
      if (now.handedOver > at.handedOver) {
        times.unpainted.push_back({i, main, mainProcessor});
      } else {
        times.ms[i] += main;  // nothing to paint
        times.work[i] += mainProcessor;
      }
      times.settle(now);
      ++times.drawn[i];
    }
    first = (first + 1) % depths;
  }
  rasterizer.finish();
  times.settle(rasterizer.painted());
  setRasterFigure(state, before, leftOut);
  letGo();
  if (state.error_occurred()) return;
  setDepthFigures(state, screens, times.ms, times.work, times.drawn);
  state.counters["lists_per_depth"] = static_cast<double>(listsMade) / static_cast<double>(depths);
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
