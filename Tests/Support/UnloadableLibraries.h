#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

// A folder of stand-ins for shared libraries, files of those names that are
// no libraries, named first to the dynamic loader (LD_LIBRARY_PATH) of the
// processes started while it lives: a death test's process started afresh
// (the "threadsafe" style) then fails to load each of them. That process,
// which runs the test again, finds the folder made for it.
class UnloadableLibraries {
 public:
  explicit UnloadableLibraries(const std::vector<std::string>& fileNames) {
    if (const char* made = std::getenv(kFolderVariable)) {
      folder_ = made;
      return;
    }
    owner_ = true;
    folder_ = std::filesystem::temp_directory_path() /
              ("vellomar-unloadable-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    ::setenv(kFolderVariable, folder_.c_str(), 1);
    for (const auto& name : fileNames) std::ofstream(folder_ / name) << "not a library\n";
    const char* before = std::getenv("LD_LIBRARY_PATH");
    if (before) before_ = before;
    hadBefore_ = before != nullptr;
    const std::string path = folder_.string() + (hadBefore_ ? ":" + before_ : "");
    ::setenv("LD_LIBRARY_PATH", path.c_str(), 1);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }
  ~UnloadableLibraries() {
    if (!owner_) return;
    ::unsetenv(kFolderVariable);
    if (hadBefore_) {
      ::setenv("LD_LIBRARY_PATH", before_.c_str(), 1);
    } else {
      ::unsetenv("LD_LIBRARY_PATH");
    }
    std::filesystem::remove_all(folder_);
  }
  UnloadableLibraries(const UnloadableLibraries&) = delete;
  UnloadableLibraries& operator=(const UnloadableLibraries&) = delete;

  // The stand-in of that name, as a loader's reason names it.
  std::string path(const std::string& fileName) const { return (folder_ / fileName).string(); }

 private:
  static constexpr const char* kFolderVariable = "VELLOMAR_UNLOADABLE_LIBRARIES";
  bool owner_ = false;
  std::filesystem::path folder_;
  std::string before_;
  bool hadBefore_ = false;
};

}  // namespace testsupport
