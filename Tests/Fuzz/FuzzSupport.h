#pragma once

#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <sanitizer/common_interface_defs.h>

// Helpers shared by the fuzz targets (scripts/fuzz.sh). A target reports a
// fault by stopping the process, as a sanitizer does, so that libFuzzer keeps
// the input that caused it.
namespace fuzzsupport {

// The input as text.
inline std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Stops with the reason when the condition does not hold.
inline void check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  // Also where the sanitizers report, which stays open when the target's
  // own output is closed (-close_fd_mask).
  __sanitizer_report_error_summary(what);
  std::abort();
}

// The word that stands for a secret in the seeds ("access_token" values, an
// e-mail address): a printed error must never contain it.
inline constexpr std::string_view secretMarker = "S3CR3TMARK";

// Stops when an error's text shows the secret marker.
inline void checkShowsNoSecret(std::string_view message) {
  check(message.find(secretMarker) == std::string_view::npos,
        "an error's text shows a value it was given");
}

// A folder of this process's own for the files a target writes, made once
// and removed at exit.
inline const std::filesystem::path& scratchFolder() {
  static const std::filesystem::path folder = [] {
    auto base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                    : std::filesystem::temp_directory_path();
    auto made = base / ("vellomar-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(made);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(scratchFolder(), ignored);
    });
    return made;
  }();
  return folder;
}

}  // namespace fuzzsupport
