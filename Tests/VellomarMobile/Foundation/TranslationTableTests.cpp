/*
 * Compares the translation keys written in the app's sources with the English strings table and
 * reports those the table lacks. The sources are scanned as plain text: each "localized..." call
 * is found, and its literal key is collected into a set. The paths are relative, so the test must
 * run from the root of the source tree. Keys passed as variables or with escapes are not
 * collected.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "Platform/Foundation/Bundle.h"

namespace {

const std::filesystem::path sourceRoot = "VellomarMobile";
const std::filesystem::path englishTable = "VellomarMobile/Resources/en.lproj/Localizable.strings";

// A file that cannot be opened gives an empty text, not an error.
std::string contents(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

bool isWordCharacter(char c) {
  // The cast matters because std::isalnum is undefined for negative char values, which bytes
  // outside ASCII can be.
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The string literal at `at`, after any spaces, without escapes; `at` moves
// past it. None when something else is there.
std::optional<std::string> literalAt(const std::string& text, std::size_t& at) {
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) ++at;
  if (at >= text.size() || text[at] != '"') return std::nullopt;
  // Stops at the first quote or backslash. A backslash means an escape, and a quote directly after
  // the opening one means an empty literal; both give none.
  const std::size_t end = text.find_first_of("\"\\", at + 1);
  if (end == std::string::npos || text[end] != '"' || end == at + 1) return std::nullopt;
  std::string literal = text.substr(at + 1, end - at - 1);
  at = end + 1;
  return literal;
}

// The key literals handed to the localisation calls in the app's sources:
// `localized("key"...)`, `localizedWithValueKey("key", "key")` and the like,
// the Translatable functions as well as the short form on texts.
std::set<std::string> keysUsedInSources() {
  const std::string call = "localized";
  std::set<std::string> keys;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".h" && extension != ".cpp") continue;
    const std::string text = contents(entry.path());
    for (std::size_t found = text.find(call); found != std::string::npos;
         found = text.find(call, found + call.size())) {
      // A word character just before the match means it is the tail of a longer identifier, as in
      // "unlocalized".
      if (found > 0 && isWordCharacter(text[found - 1])) continue;
      std::size_t at = found + call.size();
      while (at < text.size() && isWordCharacter(text[at])) ++at;
      // Takes in the rest of the identifier, so the match may turn out to be
      // "localizedWithValueKey".
      const std::string name = text.substr(found, at - found);
      if (at >= text.size() || text[at] != '(') continue;
      ++at;
      const auto first = literalAt(text, at);
      if (!first) continue;
      keys.insert(*first);
      // For this call the second argument is a key too and is collected below; for other names the
      // scan stops at the first.
      if (name != "localizedWithValueKey") continue;
      while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) ++at;
      if (at >= text.size() || text[at] != ',') continue;
      ++at;
      if (const auto value = literalAt(text, at)) keys.insert(*value);
    }
  }
  return keys;
}

TEST(TranslationTable, HasEveryKeyTheAppUses) {
  ASSERT_TRUE(std::filesystem::exists(englishTable)) << "run from the source tree's root";
  const auto table = Bundle::parseStringsTable(contents(englishTable), englishTable.string());
  const std::set<std::string> used = keysUsedInSources();
  // An empty set would let the loop below pass without checking anything.
  ASSERT_FALSE(used.empty());

  // Missing keys are gathered before the check, so one run names them all.
  std::string missing;
  for (const std::string& key : used) {
    if (!table.contains(key)) missing += "\n  " + key;
  }
  EXPECT_TRUE(missing.empty()) << "keys the English table lacks:" << missing;
}

}  // namespace
