// The app's cold start: the `vellomar` program started headless on a fresh
// profile, running until it is idle with its first screen laid out and
// drawn into a PNG, then ending. Wall time per start, the process's start-up
// and the dynamic loader included.
//   BM_LoaderPeerStart          the loader peer, the start's floor: a program
//                               that loads the shared libraries the app
//                               loads before its first frame and ends at once
//   BM_AllLibrariesPeerStart    the all-libraries peer: the same, loading
//                               the libraries the app loads when it first
//                               uses them as well
//   BM_AppColdStart             the app to its first screen's PNG
//   BM_AppColdStartToIdle       the app to its first screen, laid out and
//                               idle, without writing a PNG
//   BM_AppColdStartVsLoaderPeer the peers and the app in turn; `ratio` is the
//                               app's time over the floor's (and
//                               `ratioToIdle` the same without the PNG),
//                               the median of the runs' paired ratios;
//                               `…ToAllLibrariesPeer` the same over the
//                               all-libraries peer's; `own_ms` and
//                               `ownToIdle_ms` the app's own part (its time
//                               minus the floor's, median)
//   BM_AppWindowFirstFrame      with a display (DISPLAY, e.g. Xvfb): the
//                               window peer (Benchmarks/WindowPeer.c: linked as
//                               the loader peer, an SDL2 window of the
//                               app's size, one frame drawn), its
//                               all-libraries twin, the loader peer and the
//                               app in its window at scale 1 to its first
//                               frame (the PNG that --screenshot writes once
//                               the first frame is shown, after which it is
//                               sent SIGTERM and must end with status 0) in
//                               turn; `ratio` is the median of the app's time
//                               over the window peer's, `ratioToAllLibrariesPeer`
//                               over its twin's, `ratioToLoaderPeer` over the
//                               loader peer's, `own_ms` the app's time minus
//                               the window peer's
//
// The app names some shared libraries to the dynamic loader and loads others
// when it first uses them (libcurl and OpenSSL, poppler-glib, pocketsphinx
// and sphinxbase, libasound: the list in cmake/LoadedWhenUsed.cmake, which
// gives the app's sources their file names too). Its first frame needs none
// of the latter, so the floor of its start is a program that maps only the
// former: the ratios and budgets are taken against that peer. The
// all-libraries peers, which load the latter at start too, show beside it
// what loading them when first used saves. scripts/bench.sh runs them all in
// a desktop session's bus, with the Secret Service on it.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Benchmarks/Median.h"

extern char** environ;

namespace {

// The app's start over its peers' (the counters `…_budget` beside the
// figures, which scripts/bench.sh sums up), set from the figures measured on
// two processors of a loaded shared machine, in runs whose spells ran the
// host's own loop up to 1.8 times slower than the fastest: about a fifth
// above the highest, so that a regression shows. Headless against the floor
// 2.4 to 2.75 times its time to the PNG, 2.1 to 2.45 to idle; against the
// all-libraries peer 1.13 to 1.36 and 1.06 to 1.28. In its window 1.29 to
// 1.43 times the window peer's, 0.77 to 0.89 times its all-libraries twin's,
// 2.6 to 3.9 times the loader peer's (the window peer's own window and
// present take about twice the loader's time).
constexpr double kPngRatioBudget = 3.2;
constexpr double kIdleRatioBudget = 2.9;
constexpr double kPngToAllLibrariesRatioBudget = 1.55;
constexpr double kIdleToAllLibrariesRatioBudget = 1.5;
constexpr double kWindowRatioBudget = 1.65;
constexpr double kWindowToAllLibrariesRatioBudget = 1.05;
constexpr double kWindowToLoaderRatioBudget = 4.6;
// The app's own part, in milliseconds, moves with the spell as the floor's
// time does (27 to 52 ms to the PNG, 23 to 48 ms to idle, 15 to 63 ms in the
// window, the floor's 16 to 42 ms and 55 to 113 ms): its budget is the part
// that the ratio's budget leaves over the floor's time in the same turns.
double ownBudgetMs(double ratioBudget, double floorMs) {
  return (ratioBudget - 1) * floorMs;
}
// A start alone, and the peer's: within a first frame's budget.
constexpr double kStartBudgetMs = 100;

void setStartBudget(benchmark::State& state) {
  state.counters["budget_ms"] = kStartBudgetMs;
}

// Twenty starts, each timed alone (a repetition of one): the figure held
// to the budget is their median (scripts/bench-budgets.py), which a few
// starts slowed by a neighbour on the processors do not move, as they
// moved a mean of twenty to 172.7 ms beside a CI run whose paired starts'
// medians read 41.2 ms.
void startsTimedAlone(benchmark::internal::Benchmark* starts) {
  starts->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(1)
      ->Repetitions(20)
      ->ReportAggregatesOnly(true);
}

// The environment of a first start: a home folder of its own, no display, a
// service address nothing answers at (the first screen needs no answer). The
// session's runtime folder stays, as a desktop session's programs all share
// it (without one, a window's start tries Wayland and prints an error).
std::vector<std::string> coldStartEnvironment(const std::filesystem::path& home) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry; ++entry) {
    const std::string variable = *entry;
    const std::string name = variable.substr(0, variable.find('='));
    if (name == "HOME" || name == "DISPLAY" || name == "WAYLAND_DISPLAY" ||
        (name.rfind("XDG_", 0) == 0 && name != "XDG_RUNTIME_DIR") ||
        name.rfind("VELLOMAR_", 0) == 0) {
      continue;
    }
    variables.push_back(variable);
  }
  variables.push_back("HOME=" + home.string());
  variables.push_back("XDG_CONFIG_HOME=" + (home / ".config").string());
  variables.push_back("XDG_DATA_HOME=" + (home / ".local/share").string());
  variables.push_back("XDG_CACHE_HOME=" + (home / ".cache").string());
  variables.push_back("VELLOMAR_API_HOST=127.0.0.1:9");
  return variables;
}

// Starts the program; its process id, or -1 when it could not start.
pid_t coldStartSpawn(const std::vector<std::string>& arguments,
                     const std::vector<std::string>& environment) {
  std::vector<char*> argv, envp;
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

// Runs the program once; its exit status, or -1 when it could not start.
int coldStartRun(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment) {
  const pid_t pid = coldStartSpawn(arguments, environment);
  if (pid < 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Fresh profiles for the starts of one benchmark, removed at its end.
class ColdStartProfiles {
 public:
  ColdStartProfiles()
      : base_(std::filesystem::temp_directory_path() /
              ("vellomar-cold-start-" + std::to_string(getpid()))) {}
  ~ColdStartProfiles() { std::filesystem::remove_all(base_); }

  // The app's arguments and environment of its next start: headless, and
  // with `png` writing its first screen there.
  std::pair<std::vector<std::string>, std::vector<std::string>> next(bool png) {
    const std::filesystem::path home = base_ / std::to_string(run_++);
    std::filesystem::create_directories(home);
    std::vector<std::string> arguments{VELLOMAR_APP_PATH, "--headless"};
    if (png) {
      arguments.push_back("--screenshot");
      arguments.push_back((home / "first-screen.png").string());
    }
    home_ = home;
    return {arguments, coldStartEnvironment(home)};
  }
  // The home folder of the last start next() made.
  const std::filesystem::path& lastHome() const { return home_; }

 private:
  std::filesystem::path base_;
  std::filesystem::path home_;
  int run_ = 0;
};

using StartClock = std::chrono::steady_clock;

// One run's wall time in milliseconds, or a negative number when it failed.
double timedRun(const std::pair<std::vector<std::string>, std::vector<std::string>>& run) {
  const auto start = StartClock::now();
  const int status = coldStartRun(run.first, run.second);
  const auto end = StartClock::now();
  if (status != 0) return -1;
  return std::chrono::duration<double, std::milli>(end - start).count();
}

// A peer's run, headless unless `display` names one.
std::pair<std::vector<std::string>, std::vector<std::string>> peerRun(
    const char* path, const char* display = nullptr) {
  auto environment = coldStartEnvironment("/nonexistent");
  if (display) environment.push_back(std::string("DISPLAY=") + display);
  return {{path}, environment};
}

void peerStart(benchmark::State& state, const char* path) {
  const auto run = peerRun(path);
  for (auto _ : state) {
    if (coldStartRun(run.first, run.second) != 0) {
      state.SkipWithError("the peer did not start and end cleanly");
      break;
    }
  }
  state.counters["peer"] = 1;
}

void BM_LoaderPeerStart(benchmark::State& state) {
  peerStart(state, VELLOMAR_LOADER_PEER_PATH);
}
BENCHMARK(BM_LoaderPeerStart)->Apply(startsTimedAlone);

void BM_AllLibrariesPeerStart(benchmark::State& state) {
  peerStart(state, VELLOMAR_ALL_LIBRARIES_PEER_PATH);
}
BENCHMARK(BM_AllLibrariesPeerStart)->Apply(startsTimedAlone);

void appColdStart(benchmark::State& state, bool png) {
  ColdStartProfiles profiles;
  for (auto _ : state) {
    state.PauseTiming();
    const auto run = profiles.next(png);
    state.ResumeTiming();
    if (coldStartRun(run.first, run.second) != 0) {
      state.SkipWithError("vellomar did not start and end cleanly");
      break;
    }
  }
  setStartBudget(state);
}

void BM_AppColdStart(benchmark::State& state) {
  appColdStart(state, true);
}
BENCHMARK(BM_AppColdStart)->Apply(startsTimedAlone);

void BM_AppColdStartToIdle(benchmark::State& state) {
  appColdStart(state, false);
}
BENCHMARK(BM_AppColdStartToIdle)->Apply(startsTimedAlone);

// A start's figures against the floor's peer and the all-libraries peer, the
// medians of each turn's: ratios and the app's own part, which a slow spell
// moves less than the times.
struct AgainstPeers {
  std::vector<double> floors, allLibraries, apps, ratios, allLibrariesRatios, own;

  void add(double floor, double all, double app) {
    floors.push_back(floor);
    allLibraries.push_back(all);
    apps.push_back(app);
    ratios.push_back(app / floor);
    allLibrariesRatios.push_back(app / all);
    own.push_back(app - floor);
  }

  // The floor's median time.
  double floorMs() const { return medianOf(floors); }

  // The medians as counters, their names telling the start by `start`
  // ("" or "ToIdle": `ratio…`, `app…_ms`, `own…_ms`), and the peers' times.
  void report(benchmark::UserCounters& counters, const std::string& start) const {
    if (start.empty()) {
      counters["peer_ms"] = floorMs();
      counters["allLibrariesPeer_ms"] = medianOf(allLibraries);
    }
    counters["app" + start + "_ms"] = medianOf(apps);
    counters["ratio" + start] = medianOf(ratios);
    counters["ratio" + start + "ToAllLibrariesPeer"] = medianOf(allLibrariesRatios);
    counters["own" + start + "_ms"] = medianOf(own);
  }
};

// The peers, the app to its PNG and the app to idle in turn, so that the
// machine's load weighs on each alike.
void BM_AppColdStartVsLoaderPeer(benchmark::State& state) {
  ColdStartProfiles profiles;
  const auto floorPeer = peerRun(VELLOMAR_LOADER_PEER_PATH);
  const auto allPeer = peerRun(VELLOMAR_ALL_LIBRARIES_PEER_PATH);
  AgainstPeers png, idle;
  for (auto _ : state) {
    const auto app = profiles.next(true);
    const auto idleApp = profiles.next(false);
    const double floorTime = timedRun(floorPeer);
    const double allTime = timedRun(allPeer);
    const double appTime = timedRun(app);
    const double idleTime = timedRun(idleApp);
    if (floorTime < 0 || allTime < 0 || appTime < 0 || idleTime < 0) {
      state.SkipWithError("a program did not start and end cleanly");
      return;
    }
    png.add(floorTime, allTime, appTime);
    idle.add(floorTime, allTime, idleTime);
  }
  auto& counters = state.counters;
  png.report(counters, "");
  idle.report(counters, "ToIdle");
  counters["ratio_budget"] = kPngRatioBudget;
  counters["ratioToIdle_budget"] = kIdleRatioBudget;
  counters["ratioToAllLibrariesPeer_budget"] = kPngToAllLibrariesRatioBudget;
  counters["ratioToIdleToAllLibrariesPeer_budget"] = kIdleToAllLibrariesRatioBudget;
  counters["own_ms_budget"] = ownBudgetMs(kPngRatioBudget, png.floorMs());
  counters["ownToIdle_ms_budget"] = ownBudgetMs(kIdleRatioBudget, idle.floorMs());
}
BENCHMARK(BM_AppColdStartVsLoaderPeer)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(30);

// The app in its window on the display the benchmark was given, at scale 1,
// until `png` is written: the milliseconds from its start, or a negative
// number when it failed. The app is then sent SIGTERM, and fails unless it
// ends with status 0.
double timedWindowStart(const std::filesystem::path& home, const std::string& display) {
  const std::filesystem::path png = home / "first-screen.png";
  const int watch = inotify_init1(IN_CLOEXEC);
  if (watch < 0 || inotify_add_watch(watch, home.c_str(), IN_CLOSE_WRITE) < 0) {
    if (watch >= 0) close(watch);
    return -1;
  }
  auto environment = coldStartEnvironment(home);
  environment.push_back("DISPLAY=" + display);
  const std::vector<std::string> arguments{VELLOMAR_APP_PATH, "--scale", "1", "--screenshot",
                                           png.string()};
  const auto start = StartClock::now();
  const pid_t pid = coldStartSpawn(arguments, environment);
  double elapsed = -1;
  while (pid > 0) {
    pollfd ready{watch, POLLIN, 0};
    if (poll(&ready, 1, 10000) <= 0) break;
    alignas(inotify_event) char events[4096];
    const ssize_t length = read(watch, events, sizeof events);
    bool written = false;
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      if (event->len && std::strcmp(event->name, "first-screen.png") == 0) written = true;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    if (written) {
      elapsed = std::chrono::duration<double, std::milli>(StartClock::now() - start).count();
      break;
    }
  }
  close(watch);
  if (pid > 0) {
    kill(pid, SIGTERM);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      return -1;
    }
  }
  return elapsed;
}

void BM_AppWindowFirstFrame(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("needs a display (DISPLAY, e.g. an Xvfb server)");
    return;
  }
  ColdStartProfiles profiles;
  const auto windowPeer = peerRun(VELLOMAR_WINDOW_PEER_PATH, display);
  const auto allWindowPeer = peerRun(VELLOMAR_ALL_LIBRARIES_WINDOW_PEER_PATH, display);
  const auto loaderPeer = peerRun(VELLOMAR_LOADER_PEER_PATH);
  AgainstPeers window;
  std::vector<double> loaderRatios;
  for (auto _ : state) {
    profiles.next(false);
    const std::filesystem::path home = profiles.lastHome();
    const double peerTime = timedRun(windowPeer);
    const double allTime = timedRun(allWindowPeer);
    const double loaderTime = timedRun(loaderPeer);
    const double appTime = timedWindowStart(home, display);
    if (peerTime < 0 || allTime < 0 || loaderTime < 0 || appTime < 0) {
      state.SkipWithError("a program did not start, draw and end cleanly");
      return;
    }
    window.add(peerTime, allTime, appTime);
    loaderRatios.push_back(appTime / loaderTime);
  }
  auto& counters = state.counters;
  window.report(counters, "");
  counters["ratioToLoaderPeer"] = medianOf(loaderRatios);
  counters["ratio_budget"] = kWindowRatioBudget;
  counters["ratioToAllLibrariesPeer_budget"] = kWindowToAllLibrariesRatioBudget;
  counters["ratioToLoaderPeer_budget"] = kWindowToLoaderRatioBudget;
  counters["own_ms_budget"] = ownBudgetMs(kWindowRatioBudget, window.floorMs());
}
BENCHMARK(BM_AppWindowFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
