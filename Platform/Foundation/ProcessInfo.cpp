#include "Platform/Foundation/ProcessInfo.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/UUID.h"

extern char** environ;

namespace {

// A value from /etc/os-release ("NAME", "VERSION"), unquoted.
std::optional<std::string> osRelease(const std::string& key) {
  for (const char* file : {"/etc/os-release", "/usr/lib/os-release"}) {
    std::ifstream input(file);
    std::string line;
    while (std::getline(input, line)) {
      if (!line.starts_with(key + "=")) continue;
      std::string value = line.substr(key.size() + 1);
      if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) {
        value = value.substr(1, value.size() - 2);
      }
      return value;
    }
  }
  return std::nullopt;
}

std::string kernelRelease() {
  utsname name{};
  if (::uname(&name) != 0) return {};
  return name.release;
}

}  // namespace

std::shared_ptr<ProcessInfo> ProcessInfo::processInfo() {
  static const auto info = std::make_shared<ProcessInfo>();
  return info;
}

std::map<std::string, std::string> ProcessInfo::environment() const {
  std::map<std::string, std::string> values;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    std::string text(*entry);
    auto equals = text.find('=');
    if (equals == std::string::npos) continue;
    values.emplace(text.substr(0, equals), text.substr(equals + 1));
  }
  return values;
}

std::optional<std::string> ProcessInfo::environmentValue(const std::string& name) const {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::vector<std::string> ProcessInfo::arguments() const {
  std::string text = FileManager::readString("/proc/self/cmdline").value_or("");
  std::vector<std::string> arguments;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\0', start);
    if (end == std::string::npos) end = text.size();
    arguments.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return arguments;
}

std::string ProcessInfo::processName() const {
  std::string name = FileManager::readString("/proc/self/comm").value_or("");
  while (!name.empty() && (name.back() == '\n' || name.back() == '\0')) name.pop_back();
  return name.empty() ? std::string("app") : name;
}

int ProcessInfo::processIdentifier() const {
  return static_cast<int>(::getpid());
}

std::string ProcessInfo::hostName() const {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "localhost";
  return name;
}

std::string ProcessInfo::globallyUniqueString() const {
  static std::atomic<std::uint64_t> counter{0};
  return UUID().uuidString() + "-" + std::to_string(processIdentifier()) + "-" +
         std::to_string(counter.fetch_add(1));
}

std::string ProcessInfo::operatingSystemName() const {
  return osRelease("NAME").value_or("Linux");
}

ProcessInfo::OperatingSystemVersion ProcessInfo::operatingSystemVersion() const {
  OperatingSystemVersion version;
  std::sscanf(kernelRelease().c_str(), "%d.%d.%d", &version.majorVersion, &version.minorVersion,
              &version.patchVersion);
  return version;
}

std::string ProcessInfo::operatingSystemVersionString() const {
  std::string text = operatingSystemName();
  if (auto version = osRelease("VERSION")) text += " " + *version;
  text += ", Linux " + kernelRelease();
  return text;
}

bool ProcessInfo::isOperatingSystemAtLeast(const OperatingSystemVersion& wanted) const {
  auto have = operatingSystemVersion();
  if (have.majorVersion != wanted.majorVersion) return have.majorVersion > wanted.majorVersion;
  if (have.minorVersion != wanted.minorVersion) return have.minorVersion > wanted.minorVersion;
  return have.patchVersion >= wanted.patchVersion;
}

int ProcessInfo::activeProcessorCount() const {
  unsigned count = std::thread::hardware_concurrency();
  return count == 0 ? 1 : static_cast<int>(count);
}

std::uint64_t ProcessInfo::physicalMemory() const {
  struct sysinfo info {};
  if (::sysinfo(&info) != 0) return 0;
  return static_cast<std::uint64_t>(info.totalram) * info.mem_unit;
}

TimeInterval ProcessInfo::systemUptime() const {
  timespec now{};
  ::clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}
