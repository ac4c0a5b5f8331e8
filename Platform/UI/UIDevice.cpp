/*
 * Reads the machine's model from one file and its system name and version from another in
 * os-release form. What can't be read keeps its default, except the version, which falls back to
 * the kernel's release.
 */
#include "Platform/UI/UIDevice.h"

#include <sys/utsname.h>

#include <fstream>

namespace {

std::string trimmed(std::string text) {
  const char* blanks = " \t\r\n";
  text.erase(0, text.find_first_not_of(blanks));
  text.erase(text.find_last_not_of(blanks) + 1);
  return text;
}

// The value of `key` in an os-release file, without its quotes.
std::string osReleaseValue(const std::string& path, const std::string& key) {
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    // The key must open the line and be followed by "=", so NAME skips PRETTY_NAME="Debian". The
    // first match wins.
    if (line.rfind(key + "=", 0) != 0) continue;
    std::string value = trimmed(line.substr(key.size() + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    return value;
  }
  return {};
}

}  // namespace

UIDevice UIDevice::current() {
  return read("/sys/class/dmi/id/product_name", "/etc/os-release");
}

UIDevice UIDevice::read(const std::string& dmiProductNamePath, const std::string& osReleasePath) {
  UIDevice device;
  std::ifstream dmi(dmiProductNamePath);
  std::string product;
  if (std::getline(dmi, product) && !trimmed(product).empty()) device.model = trimmed(product);

  if (std::string name = osReleaseValue(osReleasePath, "NAME"); !name.empty()) {
    device.systemName = name;
  }
  device.systemVersion = osReleaseValue(osReleasePath, "VERSION_ID");
  // Without a VERSION_ID the kernel release stands in; if uname fails too, the version stays
  // empty.
  if (device.systemVersion.empty()) {
    utsname system{};
    if (uname(&system) == 0) device.systemVersion = system.release;
  }
  return device;
}
