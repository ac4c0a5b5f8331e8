/*
 * Keeps one count per name in a map the three functions share; an entry exists only while its
 * count is at least 1, so lookup tests presence alone.
 */
#include "Platform/UI/ClassRegistry.h"

namespace {

// Each known name with the number of its registrations.
std::map<std::string, int, std::less<>>& knownNames() {
  // Built on first call, so static initialisers elsewhere can register names.
  static std::map<std::string, int, std::less<>> names;
  return names;
}

}  // namespace

bool NSClassFromString(std::string_view name) {
  return knownNames().contains(name);
}

void registerClassName(std::string_view name) {
  auto& names = knownNames();
  const auto found = names.find(name);
  if (found == names.end()) {
    names.emplace(std::string(name), 1);
  } else {
    ++found->second;
  }
}

void unregisterClassName(std::string_view name) {
  auto& names = knownNames();
  const auto found = names.find(name);
  if (found == names.end()) return;
  // After two registrations the count goes 2, 1, 0, and only the second call erases.
  if (--found->second == 0) names.erase(found);
}
