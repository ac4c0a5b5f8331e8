// The app's cold start: the `vellomar` program started headless on a fresh
// profile, running until it is idle with its first screen laid out and
// drawn into a PNG, then ending. Wall time per start, the process's start-up
// and the dynamic loader included.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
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

void BM_AppColdStart(benchmark::State& state) {
  const std::filesystem::path base =
      std::filesystem::temp_directory_path() / ("vellomar-cold-start-" + std::to_string(getpid()));
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::filesystem::path home = base / std::to_string(run++);
    std::filesystem::create_directories(home);
    const auto environment = coldStartEnvironment(home);
    const std::vector<std::string> arguments{VELLOMAR_APP_PATH, "--headless", "--screenshot",
                                             (home / "first-screen.png").string()};
    state.ResumeTiming();
    if (coldStartRun(arguments, environment) != 0) {
      state.SkipWithError("vellomar did not start and end cleanly");
      break;
    }
  }
  std::filesystem::remove_all(base);
}
BENCHMARK(BM_AppColdStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
