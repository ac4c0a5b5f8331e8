#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Date.h"

// Facts about the running process and the operating system. A reference
// type; thread-safe.
class ProcessInfo {
 public:
  struct OperatingSystemVersion {
    int majorVersion = 0;
    int minorVersion = 0;
    int patchVersion = 0;
  };

  // The platform's `ProcessInfo.processInfo`.
  static std::shared_ptr<ProcessInfo> processInfo();

  // The environment as it is now.
  std::map<std::string, std::string> environment() const;
  std::optional<std::string> environmentValue(const std::string& name) const;
  std::vector<std::string> arguments() const;
  std::string processName() const;
  int processIdentifier() const;
  std::string hostName() const;
  // A new text unique across processes and time.
  std::string globallyUniqueString() const;

  // The distribution's name ("Debian GNU/Linux"), from /etc/os-release;
  // "Linux" when it names none.
  std::string operatingSystemName() const;
  // The kernel release as numbers (6.1.0 for "6.1.0-18-amd64").
  OperatingSystemVersion operatingSystemVersion() const;
  // A readable line: "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64".
  std::string operatingSystemVersionString() const;
  bool isOperatingSystemAtLeast(const OperatingSystemVersion& version) const;

  int activeProcessorCount() const;
  std::uint64_t physicalMemory() const;
  // Seconds since the system started.
  TimeInterval systemUptime() const;
};
