#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// A range of UTF-16 units in a text, as the platform's text APIs report it
// (regular-expression matches, attributed-text runs). Texts are UTF-8
// `std::string`s; the helpers below convert between the two.
struct NSRange {
  static constexpr std::int64_t notFound = INT64_MAX;

  std::int64_t location = 0;
  std::int64_t length = 0;

  constexpr std::int64_t upperBound() const { return location + length; }
  constexpr bool contains(std::int64_t index) const {
    return location <= index && index < upperBound();
  }
  friend constexpr bool operator==(const NSRange&, const NSRange&) = default;
};

constexpr NSRange NSMakeRange(std::int64_t location, std::int64_t length) {
  return NSRange{location, length};
}

// The number of UTF-16 units of the UTF-8 text.
std::int64_t utf16Count(std::string_view text);
// The whole text as a range.
inline NSRange fullRange(std::string_view text) {
  return NSRange{0, utf16Count(text)};
}
// The part of the text that a UTF-16 range covers; none when the range lies
// outside the text or splits a character.
std::optional<std::string> substring(std::string_view text, NSRange range);
// The UTF-8 byte offsets [first, second) of a UTF-16 range; none as above.
std::optional<std::pair<std::size_t, std::size_t>> utf8Offsets(std::string_view text,
                                                               NSRange range);
// The UTF-16 range of the UTF-8 bytes [begin, end).
NSRange utf16Range(std::string_view text, std::size_t begin, std::size_t end);
