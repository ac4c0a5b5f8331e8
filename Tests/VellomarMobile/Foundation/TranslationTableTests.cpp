#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "Platform/Foundation/Bundle.h"

namespace {

const std::filesystem::path sourceRoot = "VellomarMobile";
const std::filesystem::path englishTable = "VellomarMobile/Resources/en.lproj/Localizable.strings";

std::string contents(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The key literals handed to the localisation calls in the app's sources:
// `localized("key"...)`, `localizedWithValueKey("key", "key")` and the like,
// the Translatable functions as well as the short form on texts.
std::set<std::string> keysUsedInSources() {
  const std::regex firstKey(R"re(\blocalized\w*\(\s*"([^"\\]+)")re");
  const std::regex valueKey(R"re(\blocalizedWithValueKey\(\s*"[^"\\]+"\s*,\s*"([^"\\]+)")re");
  std::set<std::string> keys;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".h" && extension != ".cpp") continue;
    const std::string text = contents(entry.path());
    for (const std::regex& pattern : {firstKey, valueKey}) {
      for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
           it != std::sregex_iterator(); ++it) {
        keys.insert((*it)[1].str());
      }
    }
  }
  return keys;
}

TEST(TranslationTable, HasEveryKeyTheAppUses) {
  ASSERT_TRUE(std::filesystem::exists(englishTable)) << "run from the source tree's root";
  const auto table = Bundle::parseStringsTable(contents(englishTable), englishTable.string());
  const std::set<std::string> used = keysUsedInSources();
  ASSERT_FALSE(used.empty());

  std::string missing;
  for (const std::string& key : used) {
    if (!table.contains(key)) missing += "\n  " + key;
  }
  EXPECT_TRUE(missing.empty()) << "keys the English table lacks:" << missing;
}

}  // namespace
