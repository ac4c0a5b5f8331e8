/*
 * Parses a hex colour by normalising it to eight lowercase characters, reading them into one
 * integer and splitting that into four channels. For "#FF8000" the digits become "ff8000ff",
 * giving red 1, green 128/255, blue 0 and alpha 1.
 */
#include "VellomarMobile/Configuration/UIColorHex.h"

#include <cstdint>
#include <string>

#include "Platform/Foundation/String.h"

std::optional<UIColor> colorFromHex(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  std::string digits = lowercased(text.substr(1));
  if (characterCount(digits) == 6) digits += "ff";
  if (characterCount(digits) != 8) return std::nullopt;

  std::uint64_t value = 0;
  std::size_t read = 0;
  for (const char c : digits) {
    int digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else {
      break;
    }
    value = value * 16 + static_cast<std::uint64_t>(digit);
    ++read;
  }
  // Without this check, text with no leading hex digit would leave `value` at 0 and yield a fully
  // transparent black.
  if (read == 0) return std::nullopt;

  const auto byte = [value](int shift) {
    return static_cast<double>((value >> shift) & 0xFF) / 255;
  };
  return UIColor(byte(24), byte(16), byte(8), byte(0));
}
