/*
 * Finds a folder of app resources and answers from it: information values, resource files and
 * localised text. Info.json is read once, at construction, while file lookups go to the disk at
 * each call. Localised text goes from localizedString() through the list of preferred languages to
 * table(), which has StringsReader parse a strings file the first time it is asked for. That list
 * and the parsed tables are kept for the life of the bundle under one mutex, so later changes to
 * the files or to the user's languages do not show in it.
 */
#include "Platform/Foundation/Bundle.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include <unicode/unistr.h>

#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/ICUSupport.h"
#include "Platform/Foundation/JSONCoding.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/String.h"

namespace fs = std::filesystem;

namespace {

// The folder the running executable is in, read from Linux's /proc link; an empty path when the
// link cannot be read.
fs::path programFolder() {
  std::error_code error;
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : program.parent_path();
}

// The error_code overload keeps a path that cannot be examined from throwing: it just counts as no
// folder.
bool isFolder(const fs::path& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(path, error);
}

// "en_AU" and "en-au" name the same language.
std::string normalisedLanguage(std::string_view language) {
  std::string text = lowercased(language);
  std::replace(text.begin(), text.end(), '_', '-');
  return text;
}

// Reads a strings table: `"key" = "text";` entries with comments.
class StringsReader {
 public:
  // Both views are kept without copying, so the text and the source name must outlive the reader.
  StringsReader(std::string_view text, std::string_view source) : text_(text), source_(source) {}

  // Each pass reads one entry as key, '=', value and ';', with spaces and comments allowed in
  // between; `ok` skips the remaining parts once one has failed. The position never goes back, so
  // a reader is good for one read.
  std::map<std::string, std::string> read() {
    std::map<std::string, std::string> entries;
    while (skipSpaceAndComments()) {
      // Remembered before parsing, since an entry may run over several lines and the message names
      // the one it began on.
      std::size_t line = line_;
      auto key = quoted();
      bool ok = key.has_value();
      std::optional<std::string> value;
      if (ok) {
        skipSpaceAndComments();
        ok = take('=');
      }
      if (ok) {
        skipSpaceAndComments();
        value = quoted();
        ok = value.has_value();
      }
      if (ok) {
        skipSpaceAndComments();
        ok = take(';');
      }
      if (!ok) {
        std::cerr << source_ << ":" << line << ": not a \"key\" = \"text\"; entry, skipped\n";
        skipLine();
        continue;
      }
      // A key that appears twice keeps its last text.
      entries[*key] = *value;
    }
    return entries;
  }

 private:
  bool atEnd() const { return position_ >= text_.size(); }
  char current() const { return text_[position_]; }
  void advance() {
    if (current() == '\n') ++line_;
    ++position_;
  }
  bool take(char c) {
    if (atEnd() || current() != c) return false;
    advance();
    return true;
  }
  void skipLine() {
    while (!atEnd() && current() != '\n') advance();
  }
  // False at the end of the text.
  bool skipSpaceAndComments() {
    while (!atEnd()) {
      char c = current();
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        advance();
      } else if (text_.substr(position_).starts_with("//")) {
        skipLine();
      } else if (text_.substr(position_).starts_with("/*")) {
        auto end = text_.find("*/", position_ + 2);
        while (!atEnd() && position_ < (end == std::string_view::npos ? text_.size() : end + 2)) {
          advance();
        }
      } else if (text_.substr(position_).starts_with("\xEF\xBB\xBF")) {
        position_ += 3;  // a byte-order mark
      } else {
        return true;
      }
    }
    return false;
  }
  // Returns the text between two quotes with its escapes resolved; none when there is no opening
  // quote, or when the line or the text ends before the closing one.
  std::optional<std::string> quoted() {
    if (!take('"')) return std::nullopt;
    std::string result;
    while (!atEnd()) {
      char c = current();
      // The newline stays unread, so the skipLine() that read() calls next stops right here and
      // the following line is still tried as an entry.
      if (c == '\n') return std::nullopt;
      advance();
      if (c == '"') return result;
      if (c != '\\') {
        result += c;
        continue;
      }
      if (atEnd()) return std::nullopt;
      char escaped = current();
      advance();
      switch (escaped) {
        case 'n':
          result += '\n';
          break;
        case 't':
          result += '\t';
          break;
        case 'r':
          result += '\r';
          break;
        case 'U':
        case 'u': {
          // Takes the next four characters as one hexadecimal number, and strtol() must use up all
          // four. `\U00e9` gives 0xE9, which is é.
          if (text_.size() - position_ < 4) return std::nullopt;
          std::string hex(text_.substr(position_, 4));
          char* end = nullptr;
          long value = std::strtol(hex.c_str(), &end, 16);
          if (end != hex.c_str() + 4) return std::nullopt;
          for (int i = 0; i < 4; ++i) advance();
          result += fromICU(icu::UnicodeString(static_cast<UChar32>(value)));
          break;
        }
        default:
          // Any other escaped character stands for itself, which covers the quote and the
          // backslash.
          result += escaped;
          break;
      }
    }
    return std::nullopt;
  }

  std::string_view text_;
  std::string_view source_;
  std::size_t position_ = 0;
  std::size_t line_ = 1;
};

}  // namespace

// info_ starts as an empty object and is replaced only by a parsed object. A missing file, a
// syntax error or a top-level array therefore leaves an empty dictionary, never a null one.
Bundle::Bundle(fs::path path)
    : path_(std::move(path)), info_(std::make_shared<const JSON>(JSON::object())) {
  if (auto text = FileManager::readString(path_ / "Info.json")) {
    try {
      JSON info = JSONDecoder::parse(*text);
      if (info.is_object()) {
        info_ = std::make_shared<const JSON>(std::move(info));
      } else {
        std::cerr << (path_ / "Info.json").string() << ": not a JSON object, ignored\n";
      }
    } catch (const DecodingError& error) {
      std::cerr << (path_ / "Info.json").string() << ": " << error.what() << "\n";
    }
  }
}

std::shared_ptr<Bundle> Bundle::main() {
  // Chosen on the first call and shared from then on; a later change of the environment variable
  // has no effect.
  static const std::shared_ptr<Bundle> bundle = [] {
    std::vector<fs::path> candidates;
    if (const char* folder = std::getenv("VELLOMAR_BUNDLE")) candidates.emplace_back(folder);
    fs::path program = programFolder();
    if (!program.empty()) {
      candidates.push_back(program / "Resources");
      candidates.push_back(program / ".." / "share" / "vellomar");
    }
    candidates.emplace_back(VELLOMAR_SOURCE_BUNDLE);
    for (const auto& candidate : candidates) {
      // The first candidate that is an existing folder wins. weakly_canonical() also takes the
      // `..` out of the share path.
      if (isFolder(candidate)) return std::make_shared<Bundle>(fs::weakly_canonical(candidate));
    }
    // Without any folder a bundle is still made, so main() never returns null.
    return std::make_shared<Bundle>(fs::path(VELLOMAR_SOURCE_BUNDLE));
  }();
  return bundle;
}

std::shared_ptr<Bundle> Bundle::atPath(const fs::path& path) {
  if (!isFolder(path)) return nullptr;
  return std::make_shared<Bundle>(path);
}

URL Bundle::bundleURL() const {
  return URL::fileURLWithPath(path_.string(), true);
}

std::optional<std::string> Bundle::bundleIdentifier() const {
  return infoString("CFBundleIdentifier");
}

std::optional<JSON> Bundle::objectForInfoDictionaryKey(std::string_view key) const {
  auto it = info_->find(std::string(key));
  if (it == info_->end()) return std::nullopt;
  return *it;
}

std::optional<std::string> Bundle::infoString(std::string_view key) const {
  auto it = info_->find(std::string(key));
  if (it == info_->end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::optional<URL> Bundle::url(std::string_view resource, std::string_view extension,
                               std::string_view subdirectory) const {
  std::string name(resource);
  // An empty extension adds no dot, so "logo.png" with "" and "logo" with "png" name the same
  // file.
  if (!extension.empty()) name += "." + std::string(extension);
  // A resource name never leaves the bundle.
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
    return std::nullopt;
  }
  fs::path folder = path_;
  if (!subdirectory.empty()) {
    fs::path sub(subdirectory);
    for (const auto& part : sub) {
      // An absolute path has to be refused as well as `..`, because `/=` with an absolute path
      // replaces the folder instead of adding to it.
      if (part == ".." || sub.is_absolute()) return std::nullopt;
    }
    folder /= sub;
  }
  fs::path file = folder / name;
  std::error_code error;
  if (!fs::exists(file, error)) return std::nullopt;
  return URL::fileURLWithPath(file.string(), fs::is_directory(file, error));
}

// Looks in the bundle's top folder only, as it passes no subdirectory.
std::optional<std::string> Bundle::path(std::string_view resource, std::string_view type) const {
  auto found = url(resource, type);
  if (!found) return std::nullopt;
  return found->path();
}

std::vector<std::string> Bundle::localizations() const {
  std::vector<std::string> languages;
  std::error_code error;
  // When the folder cannot be opened the iterator is at its end at once, and the list stays empty.
  for (const auto& entry : fs::directory_iterator(path_, error)) {
    if (!entry.is_directory() || entry.path().extension() != ".lproj") continue;
    std::string name = entry.path().stem().string();
    if (name != "Base") languages.push_back(name);
  }
  std::sort(languages.begin(), languages.end());
  return languages;
}

std::string Bundle::developmentLocalization() const {
  return infoString("CFBundleDevelopmentRegion").value_or("en");
}

// For each wanted language an exact match comes before the plain language: with "fr_CA" wanted and
// folders fr and fr-CA, the result begins fr-CA, fr. A wanted "fr" does not pick up fr-CA. Names
// are returned as the folders spell them, since table() builds its path from them.
std::vector<std::string> Bundle::preferredLocalizations() const {
  auto available = localizations();
  std::vector<std::string> result;
  auto add = [&](const std::string& language) {
    if (std::find(result.begin(), result.end(), language) == result.end()) {
      result.push_back(language);
    }
  };
  for (const auto& wanted : Locale::preferredLanguages()) {
    std::string tag = normalisedLanguage(wanted);
    std::string base = tag.substr(0, tag.find('-'));
    for (const auto& language : available) {
      if (normalisedLanguage(language) == tag) add(language);
    }
    for (const auto& language : available) {
      if (normalisedLanguage(language) == base) add(language);
    }
  }
  std::string development = developmentLocalization();
  for (const auto& language : available) {
    if (normalisedLanguage(language) == normalisedLanguage(development)) add(language);
  }
  return result;
}

// The caller must hold mutex_, as localizedString() does. A missing file is cached as an empty
// table, so it is not tried again at each lookup. The returned reference stays valid while other
// tables are added, because a std::map does not move its elements.
const std::map<std::string, std::string>& Bundle::table(const std::string& language,
                                                        const std::string& name) const {
  std::string cacheKey = language + "/" + name;
  auto it = tables_.find(cacheKey);
  if (it != tables_.end()) return it->second;
  fs::path file = path_ / (language + ".lproj") / (name + ".strings");
  std::map<std::string, std::string> entries;
  if (auto text = FileManager::readString(file)) entries = parseStringsTable(*text, file.string());
  return tables_.emplace(cacheKey, std::move(entries)).first->second;
}

std::string Bundle::localizedString(std::string_view key, std::string_view value,
                                    std::string_view tableName) const {
  std::string name = tableName.empty() ? std::string("Localizable") : std::string(tableName);
  std::string wanted(key);
  {
    std::lock_guard lock(mutex_);
    // Worked out at the first lookup only. Base goes last, so it serves the keys that no preferred
    // language has.
    if (!languages_) {
      languages_ = preferredLocalizations();
      languages_->push_back("Base");
    }
    for (const auto& language : *languages_) {
      const auto& entries = table(language, name);
      if (auto found = entries.find(wanted); found != entries.end()) return found->second;
    }
  }
  return value.empty() ? wanted : std::string(value);
}

std::map<std::string, std::string> Bundle::parseStringsTable(std::string_view text,
                                                             std::string_view source) {
  return StringsReader(text, source).read();
}
