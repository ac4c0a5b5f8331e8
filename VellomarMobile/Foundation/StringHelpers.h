#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/URL.h"
#include "VellomarMobile/Foundation/Translatable.h"

// Helpers on texts that the screens and formatters share: emptiness and
// defaults, edits, encoding of form values, localisation, and the hand-off
// of locations and links to other apps. A character is a user-perceived
// character (an emoji or a letter with a combining accent counts as one).
// All are pure and may be called from any thread.
namespace String {

// The most characters that `truncated` keeps.
inline std::size_t truncationLimit = 500;
// The text of labels laid out before their data arrives.
inline constexpr std::string_view preLayout = "DUMMY";

// Web host names of the two meeting services, and the maps service's address
// for an address query (the percent-encoded address is appended).
inline constexpr std::string_view zoomHost = "zoom.us";
inline constexpr std::string_view teamsHost = "teams.microsoft.com";
inline constexpr std::string_view mapsAddress = "https://maps.apple.com/?address=";

bool isNotEmpty(std::string_view text);
// The default when the text is empty, else the text.
std::string withDefault(std::string_view text, std::string_view defaultValue);

// The first `truncationLimit` characters.
std::string truncated(std::string_view text);
// The first occurrence of `target` (literal, case-sensitive) replaced.
std::string replacingFirstOccurrence(std::string_view text, std::string_view target,
                                     std::string_view replacement);
// Every occurrence of each listed text removed, the list applied in order.
std::string filter(std::string_view text, const std::vector<std::string>& removals);
// The text between two double quotes.
std::string quoted(std::string_view text);

// Every character percent-encoded except letters, marks and digits of all
// scripts and "-._*": a form or query value. The empty text for text that is
// not valid UTF-8.
std::string percentEncodeString(std::string_view text);
inline std::string percentEncoded(std::string_view text) {
  return percentEncodeString(text);
}

// The text taken as a localisation key.
inline std::string localized(std::string_view key) {
  return Translatable::localized(key);
}

// The address to open for an interview location: a meeting link (given
// "https://") when it names a meeting host, else a maps query.
std::string locationDirection(std::string_view location);
// The maps address for the text.
std::string addressDirection(std::string_view address);
// The URL of the last web link in the text; none when it holds none.
std::optional<URL> link(std::string_view text);
// The video id in a video link ("watch?v=", "youtu.be/", "embed/",
// "shorts/", "v/"); none when there is none.
std::optional<std::string> youtubeID(std::string_view text);

}  // namespace String

namespace Optional {

// The default when the value is absent or empty, else the value.
std::string withDefault(const std::optional<std::string>& text, std::string_view defaultValue);

// True when the value is absent or has no elements.
template <typename Collection>
bool isNilOrEmpty(const std::optional<Collection>& value) {
  return !value || value->empty();
}

}  // namespace Optional

// A number with one digit after a point, rounded ("%.1f"): 2 gives "2.0".
std::string d1(double value);
