#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "Platform/Foundation/Bundle.h"
#include "VellomarMobile/Foundation/Translatable.h"

// While alive, texts are resolved from a strings table of the test's own,
// with the ordinary (not corporate) wording; afterwards from the app's bundle
// again, with the wording as it was.
class TranslationTable {
 public:
  explicit TranslationTable(std::string_view entries)
      : directory_(std::filesystem::temp_directory_path() /
                   ("models-strings-" + std::to_string(::getpid()))),
        wasCorporate_(Translatable::isCorporate) {
    std::filesystem::create_directories(directory_ / "en.lproj");
    std::ofstream(directory_ / "Info.json") << R"({"CFBundleDevelopmentRegion": "en"})";
    std::ofstream(directory_ / "en.lproj" / "Localizable.strings") << entries;
    Translatable::setBundle(Bundle::atPath(directory_));
    Translatable::isCorporate = false;
  }

  ~TranslationTable() {
    Translatable::isCorporate = wasCorporate_;
    Translatable::setBundle(nullptr);
    std::filesystem::remove_all(directory_);
  }

  TranslationTable(const TranslationTable&) = delete;
  TranslationTable& operator=(const TranslationTable&) = delete;

 private:
  std::filesystem::path directory_;
  bool wasCorporate_;
};
