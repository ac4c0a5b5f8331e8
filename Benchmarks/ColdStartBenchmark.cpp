// The app's cold start: the `vellomar` program started headless on a fresh
// profile, running until it is idle with its first screen laid out and
// drawn into a PNG, then ending. Wall time per start, the process's start-up
// and the dynamic loader included.
//   BM_LoaderPeerStart          the loader peer: a program that loads the
//                               app's shared libraries and ends at once
//   BM_AppColdStart             the app to its first screen's PNG
//   BM_AppColdStartToIdle       the app to its first screen, laid out and
//                               idle, without writing a PNG
//   BM_AppColdStartVsLoaderPeer the peer and the app in turn; `ratio` is the
//                               app's time over the peer's (and
//                               `ratioToIdle` the same without the PNG)
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

// The environment of a first start: a home folder of its own, no display, a
// service address nothing answers at (the first screen needs no answer).
std::vector<std::string> coldStartEnvironment(const std::filesystem::path& home) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry; ++entry) {
    const std::string variable = *entry;
    const std::string name = variable.substr(0, variable.find('='));
    if (name == "HOME" || name == "DISPLAY" || name == "WAYLAND_DISPLAY" ||
        name.rfind("XDG_", 0) == 0 || name.rfind("VELLOMAR_", 0) == 0) {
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

// Runs the program once; its exit status, or -1 when it could not start.
int coldStartRun(const std::vector<std::string>& arguments,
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
  if (failed) return -1;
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
    return {arguments, coldStartEnvironment(home)};
  }

 private:
  std::filesystem::path base_;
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

std::pair<std::vector<std::string>, std::vector<std::string>> loaderPeerRun() {
  return {{VELLOMAR_LOADER_PEER_PATH}, coldStartEnvironment("/nonexistent")};
}

void BM_LoaderPeerStart(benchmark::State& state) {
  const auto run = loaderPeerRun();
  for (auto _ : state) {
    if (coldStartRun(run.first, run.second) != 0) {
      state.SkipWithError("the loader peer did not start and end cleanly");
      break;
    }
  }
}
BENCHMARK(BM_LoaderPeerStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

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
}

void BM_AppColdStart(benchmark::State& state) {
  appColdStart(state, true);
}
BENCHMARK(BM_AppColdStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_AppColdStartToIdle(benchmark::State& state) {
  appColdStart(state, false);
}
BENCHMARK(BM_AppColdStartToIdle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// The peer, the app to its PNG and the app to idle in turn, so that the
// machine's load weighs on each alike.
void BM_AppColdStartVsLoaderPeer(benchmark::State& state) {
  ColdStartProfiles profiles;
  const auto peer = loaderPeerRun();
  double peerTotal = 0, appTotal = 0, idleTotal = 0;
  for (auto _ : state) {
    const auto app = profiles.next(true);
    const auto idle = profiles.next(false);
    const double peerTime = timedRun(peer);
    const double appTime = timedRun(app);
    const double idleTime = timedRun(idle);
    if (peerTime < 0 || appTime < 0 || idleTime < 0) {
      state.SkipWithError("a program did not start and end cleanly");
      return;
    }
    peerTotal += peerTime;
    appTotal += appTime;
    idleTotal += idleTime;
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["peer_ms"] = peerTotal / runs;
  state.counters["app_ms"] = appTotal / runs;
  state.counters["appToIdle_ms"] = idleTotal / runs;
  state.counters["ratio"] = appTotal / peerTotal;
  state.counters["ratioToIdle"] = idleTotal / peerTotal;
}
BENCHMARK(BM_AppColdStartVsLoaderPeer)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
