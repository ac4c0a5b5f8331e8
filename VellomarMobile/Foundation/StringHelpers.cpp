/*
 * Edits, encodes and inspects texts without changing the caller's copy; results are new strings or
 * optionals. Location handling builds on the other helpers: a meeting link gets its scheme
 * adjusted, while other text is percent-encoded into a maps query. Link and video id searches rely
 * on regular expression classes and turn a construction failure into an absent result, so callers
 * see no exception from it.
 */
#include "VellomarMobile/Foundation/StringHelpers.h"

#include <memory>

#include "Platform/Foundation/CharacterSet.h"
#include "Platform/Foundation/NSRegularExpression.h"
#include "Platform/Foundation/String.h"

namespace String {

bool isNotEmpty(std::string_view text) {
  return !text.empty();
}

std::string withDefault(std::string_view text, std::string_view defaultValue) {
  return std::string(text.empty() ? defaultValue : text);
}

std::string truncated(std::string_view text) {
  return prefixCharacters(text, truncationLimit);
}

std::string replacingFirstOccurrence(std::string_view text, std::string_view target,
                                     std::string_view replacement) {
  auto found = text.find(target);
  // An empty target would be found at position 0 and put the replacement in front of the text, so
  // it returns the text unchanged.
  if (target.empty() || found == std::string_view::npos) return std::string(text);
  std::string result(text.substr(0, found));
  result += replacement;
  result += text.substr(found + target.size());
  return result;
}

std::string filter(std::string_view text, const std::vector<std::string>& removals) {
  std::string result(text);
  // Each pass works on the previous result, so order matters: "abc" with "b" then "ac" ends empty,
  // but with "ac" then "b" it ends as "ac".
  for (const auto& removal : removals) result = replacingOccurrences(result, removal, "");
  return result;
}

std::string quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::string percentEncodeString(std::string_view text) {
  // Built on first use and then shared. A space or "&" is outside the set, so "a b&c" becomes
  // "a%20b%26c".
  static const CharacterSet allowed =
      CharacterSet::alphanumerics().unioned(CharacterSet::charactersIn("-._*"));
  return addingPercentEncoding(text, allowed).value_or(std::string());
}

std::string locationDirection(std::string_view location) {
  if (location.find(zoomHost) == std::string_view::npos &&
      location.find(teamsHost) == std::string_view::npos) {
    return addressDirection(location);
  }
  if (location.starts_with("http://"))
    return replacingFirstOccurrence(location, "http://", "https://");
  if (location.starts_with("https://")) return std::string(location);
  return "https://" + std::string(location);
}

std::string addressDirection(std::string_view address) {
  return std::string(mapsAddress) + percentEncoded(address);
}

std::optional<URL> link(std::string_view text) {
  std::optional<URL> found;
  try {
    NSDataDetector detector(NSTextCheckingResult::CheckingType::link);
    for (const auto& match : detector.matches(text, fullRange(text))) {
      // Later matches overwrite earlier ones, which makes the last link win; a match without a URL
      // leaves the earlier result alone.
      if (match.url) found = match.url;
    }
  } catch (const RegularExpressionError&) {
    return std::nullopt;
  }
  return found;
}

std::optional<std::string> youtubeID(std::string_view text) {
  // Compiled once; on failure the pointer stays null and later calls return none. The lookbehinds
  // keep the marker out of the match, so "youtu.be/abc-12?t=5" gives "abc-12".
  static const std::shared_ptr<NSRegularExpression> expression =
      []() -> std::shared_ptr<NSRegularExpression> {
    try {
      return std::make_shared<NSRegularExpression>(
          R"(((?<=(v|V)/)|(?<=be/)|(?<=watch/)|(?<=(\?|\&)v=)|(?<=embed/)|(?<=shorts/))([\w-]++))",
          NSRegularExpression::Options::caseInsensitive);
    } catch (const RegularExpressionError&) {
      return nullptr;
    }
  }();
  if (!expression) return std::nullopt;
  auto match = expression->firstMatch(text, fullRange(text));
  if (!match) return std::nullopt;
  return substring(text, match->range());
}

}  // namespace String

namespace Optional {

std::string withDefault(const std::optional<std::string>& text, std::string_view defaultValue) {
  return text ? String::withDefault(*text, defaultValue) : std::string(defaultValue);
}

}  // namespace Optional

std::string d1(double value) {
  return stringWithFormat("%.1f", {value});
}
