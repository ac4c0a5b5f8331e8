/*
 * Converts between UTF-8 byte offsets and UTF-16 unit positions by walking the text from its
 * start. The public functions hand the walker a visitor, which sees each character boundary as a
 * pair of byte offset and unit count and returns false to stop early.
 */
#include "Platform/Foundation/NSRange.h"

#include <unicode/utf8.h>

namespace {

// Walks the UTF-8 text code point by code point, counting UTF-16 units.
template <typename Visit>
void walk(std::string_view text, Visit visit) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  auto length = static_cast<int32_t>(text.size());
  std::int64_t units = 0;
  for (int32_t i = 0; i < length;) {
    int32_t start = i;
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    if (!visit(static_cast<std::size_t>(start), units)) return;
    // Code points from U+10000 up take a surrogate pair. An ill-formed sequence makes c negative
    // and counts as one unit.
    units += (c >= 0x10000) ? 2 : 1;
  }
  // Reports the end of the text too, so that ranges ending there, and empty texts, find their
  // boundary.
  visit(text.size(), units);
}

}  // namespace

std::int64_t utf16Count(std::string_view text) {
  std::int64_t count = 0;
  walk(text, [&](std::size_t, std::int64_t units) {
    count = units;
    return true;
  });
  return count;
}

std::optional<std::pair<std::size_t, std::size_t>> utf8Offsets(std::string_view text,
                                                               NSRange range) {
  if (range.location < 0 || range.length < 0) return std::nullopt;
  std::optional<std::size_t> begin;
  std::optional<std::size_t> end;
  walk(text, [&](std::size_t offset, std::int64_t units) {
    // Both ends must hit a boundary exactly. For "a", an emoji and "b" the boundaries are units 0,
    // 1, 3, 4 at bytes 0, 1, 5, 6: {1, 2} gives bytes 1 to 5, while {2, 1} starts inside the pair
    // and gives none.
    if (units == range.location) begin = offset;
    if (units == range.upperBound()) {
      end = offset;
      return false;
    }
    return units < range.upperBound();
  });
  if (!begin || !end) return std::nullopt;
  return std::make_pair(*begin, *end);
}

std::optional<std::string> substring(std::string_view text, NSRange range) {
  auto offsets = utf8Offsets(text, range);
  if (!offsets) return std::nullopt;
  return std::string(text.substr(offsets->first, offsets->second - offsets->first));
}

NSRange utf16Range(std::string_view text, std::size_t begin, std::size_t end) {
  std::int64_t location = 0;
  std::int64_t upper = 0;
  bool foundBegin = false;
  walk(text, [&](std::size_t offset, std::int64_t units) {
    // A byte offset inside a character moves on to the next boundary.
    if (!foundBegin && offset >= begin) {
      location = units;
      foundBegin = true;
    }
    if (offset >= end) {
      upper = units;
      return false;
    }
    upper = units;
    return true;
  });
  return NSRange{location, std::max<std::int64_t>(0, upper - location)};
}
