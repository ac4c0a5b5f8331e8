#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/CodingKey.h"
#include "Platform/Foundation/URL.h"

// A folder of resources shipped with the app. A reference type; thread-safe.
//
// Layout:
//   Info.json                      bundle information: an object with
//                                  "CFBundleIdentifier", "CFBundleDisplayName",
//                                  "CFBundleShortVersionString",
//                                  "CFBundleVersion", "CFBundleDevelopmentRegion"
//   <resource>.<extension>         any resource, found by `url(forResource:)`
//   <lang>.lproj/<Table>.strings   localised string tables (en.lproj,
//                                  fr.lproj, Base.lproj), "Localizable" by
//                                  default
//
// A strings table has one entry per line, `"key" = "text";`, with `//` and
// `/* */` comments and the escapes \" \\ \n \t and \Uxxxx. A line that is not
// an entry or a comment is reported on standard error and skipped.
class Bundle {
 public:
  // The app's bundle: the folder named by $VELLOMAR_BUNDLE, else
  // "Resources" beside the program, else ../share/vellomar beside it, else the
  // source tree's VellomarMobile/Resources.
  static std::shared_ptr<Bundle> main();
  // The bundle in that folder; nullptr when the folder does not exist.
  static std::shared_ptr<Bundle> atPath(const std::filesystem::path& path);

  const std::filesystem::path& bundlePath() const { return path_; }
  URL bundleURL() const;
  std::optional<std::string> bundleIdentifier() const;
  // The whole Info.json object (empty when the file is missing or unreadable).
  const JSON& infoDictionary() const { return *info_; }
  std::optional<JSON> objectForInfoDictionaryKey(std::string_view key) const;
  // The text under the key; none when missing or not a text.
  std::optional<std::string> infoString(std::string_view key) const;

  std::optional<URL> url(std::string_view resource, std::string_view extension,
                         std::string_view subdirectory = {}) const;
  std::optional<std::string> path(std::string_view resource, std::string_view type) const;

  // The languages the bundle has tables for ("Base" left out), sorted.
  std::vector<std::string> localizations() const;
  std::string developmentLocalization() const;
  // The bundle's languages in the user's order of preference, then the
  // development language.
  std::vector<std::string> preferredLocalizations() const;

  // The text of the key in the table, from the first preferred language
  // whose table has it; otherwise `value` when that is not empty, else the
  // key itself.
  std::string localizedString(std::string_view key, std::string_view value = {},
                              std::string_view table = {}) const;

  explicit Bundle(std::filesystem::path path);

  // Reads a strings table's text; bad lines are reported with `source`.
  static std::map<std::string, std::string> parseStringsTable(std::string_view text,
                                                              std::string_view source);

 private:
  const std::map<std::string, std::string>& table(const std::string& language,
                                                  const std::string& name) const;

  std::filesystem::path path_;
  std::shared_ptr<const JSON> info_;  // never null
  mutable std::mutex mutex_;
  mutable std::optional<std::vector<std::string>> languages_;  // searched in this order
  mutable std::map<std::string, std::map<std::string, std::string>> tables_;
};
