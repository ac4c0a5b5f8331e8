#include "Platform/Foundation/String.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uniset.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "Platform/Foundation/ICUSupport.h"

namespace {

// The byte offsets at which the text's characters begin, and its end.
std::vector<std::size_t> characterBoundaries(std::string_view text) {
  thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    return std::unique_ptr<icu::BreakIterator>(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  }();
  std::vector<std::size_t> boundaries;
  UErrorCode status = U_ZERO_ERROR;
  UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
  if (U_FAILURE(status) || !iterator) {
    utext_close(utext);
    for (std::size_t i = 0; i <= text.size(); ++i) boundaries.push_back(i);
    return boundaries;
  }
  iterator->setText(utext, status);
  for (int32_t boundary = iterator->first(); boundary != icu::BreakIterator::DONE;
       boundary = iterator->next()) {
    boundaries.push_back(static_cast<std::size_t>(boundary));
  }
  // Let go of the text before it is closed.
  iterator->setText(icu::UnicodeString());
  utext_close(utext);
  return boundaries;
}

std::string caseMapped(std::string_view text, const icu::Locale& locale, bool upper) {
  icu::UnicodeString unicode = toICU(text);
  if (upper) {
    unicode.toUpper(locale);
  } else {
    unicode.toLower(locale);
  }
  return fromICU(unicode);
}

icu::Locale icuLocale(const Locale& locale) {
  return icu::Locale(locale.identifier().c_str());
}

// Reads one code point at `i`; -1 for an invalid sequence.
UChar32 nextCodePoint(std::string_view text, int32_t& i) {
  UChar32 c;
  U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), i, static_cast<int32_t>(text.size()), c);
  return c;
}

}  // namespace

std::size_t characterCount(std::string_view text) {
  if (text.empty()) return 0;
  return characterBoundaries(text).size() - 1;
}

std::vector<std::string> characters(std::string_view text) {
  std::vector<std::string> result;
  if (text.empty()) return result;
  auto boundaries = characterBoundaries(text);
  for (std::size_t i = 0; i + 1 < boundaries.size(); ++i) {
    result.emplace_back(text.substr(boundaries[i], boundaries[i + 1] - boundaries[i]));
  }
  return result;
}

std::string prefixCharacters(std::string_view text, std::size_t count) {
  if (text.empty()) return {};
  auto boundaries = characterBoundaries(text);
  if (count + 1 >= boundaries.size()) return std::string(text);
  return std::string(text.substr(0, boundaries[count]));
}

std::string suffixCharacters(std::string_view text, std::size_t count) {
  if (text.empty()) return {};
  auto boundaries = characterBoundaries(text);
  if (count + 1 >= boundaries.size()) return std::string(text);
  return std::string(text.substr(boundaries[boundaries.size() - 1 - count]));
}

std::string uppercased(std::string_view text) {
  return caseMapped(text, icu::Locale::getRoot(), true);
}
std::string uppercased(std::string_view text, const Locale& locale) {
  return caseMapped(text, icuLocale(locale), true);
}
std::string lowercased(std::string_view text) {
  return caseMapped(text, icu::Locale::getRoot(), false);
}
std::string lowercased(std::string_view text, const Locale& locale) {
  return caseMapped(text, icuLocale(locale), false);
}

std::string capitalized(std::string_view text, const Locale& locale) {
  icu::UnicodeString unicode = toICU(text);
  unicode.toTitle(nullptr, icuLocale(locale));
  return fromICU(unicode);
}

std::string precomposedStringWithCanonicalMapping(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return std::string(text);
  icu::UnicodeString composed = nfc->normalize(toICU(text), status);
  if (U_FAILURE(status)) return std::string(text);
  return fromICU(composed);
}

bool canonicallyEquals(std::string_view a, std::string_view b) {
  return a == b ||
         precomposedStringWithCanonicalMapping(a) == precomposedStringWithCanonicalMapping(b);
}

bool caseInsensitiveEquals(std::string_view a, std::string_view b) {
  return toICU(a).foldCase() == toICU(b).foldCase();
}

bool localizedCaseInsensitiveContains(std::string_view text, std::string_view other) {
  icu::UnicodeString needle = toICU(other).foldCase();
  return toICU(text).foldCase().indexOf(needle) >= 0;
}

std::size_t asciiCaseInsensitiveFind(std::string_view text, std::string_view target,
                                     std::size_t from) {
  if (from > text.size()) return std::string_view::npos;
  const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  const auto found =
      std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), target.begin(),
                  target.end(), [&](char a, char b) { return fold(a) == fold(b); });
  return found == text.end() && !target.empty() ? std::string_view::npos
                                                : static_cast<std::size_t>(found - text.begin());
}

std::string trimmingCharacters(std::string_view text, const CharacterSet& set) {
  auto length = static_cast<int32_t>(text.size());
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  int32_t start = 0;
  while (start < length) {
    int32_t next = start;
    UChar32 c = nextCodePoint(text, next);
    if (c < 0 || !set.contains(static_cast<char32_t>(c))) break;
    start = next;
  }
  int32_t end = length;
  while (end > start) {
    int32_t previous = end;
    UChar32 c;
    U8_PREV(bytes, start, previous, c);
    if (c < 0 || !set.contains(static_cast<char32_t>(c))) break;
    end = previous;
  }
  return std::string(
      text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
}

std::optional<std::string> addingPercentEncoding(std::string_view text,
                                                 const CharacterSet& allowed) {
  if (!isValidUTF8(text)) return std::nullopt;
  return addingPercentEncodingOfBytes(text, allowed);
}

std::string addingPercentEncodingOfBytes(std::string_view text, const CharacterSet& allowed) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string result;
  result.reserve(text.size());
  auto length = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < length;) {
    int32_t start = i;
    UChar32 c = nextCodePoint(text, i);
    if (c >= 0 && allowed.contains(static_cast<char32_t>(c))) {
      result.append(
          text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
      continue;
    }
    for (int32_t b = start; b < i; ++b) {
      auto byte = static_cast<unsigned char>(text[static_cast<std::size_t>(b)]);
      result += '%';
      result += hex[byte >> 4];
      result += hex[byte & 0xF];
    }
  }
  return result;
}

namespace {

// The bytes of "%XX" sequences; with `strict`, none for a malformed one,
// else a malformed one stays as it stands.
std::optional<std::string> percentDecoded(std::string_view text, bool strict) {
  auto hexValue = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      result += text[i];
      continue;
    }
    const int high = i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
    const int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
    if (high < 0 || low < 0) {
      if (strict) return std::nullopt;
      result += text[i];
      continue;
    }
    result += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return result;
}

}  // namespace

std::optional<std::string> removingPercentEncoding(std::string_view text) {
  std::optional<std::string> result = percentDecoded(text, true);
  if (!result || !isValidUTF8(*result)) return std::nullopt;
  return result;
}

std::string removingPercentEncodingOfBytes(std::string_view text) {
  return *percentDecoded(text, false);
}

std::string stringDecodingUTF8(std::string_view bytes) {
  if (isValidUTF8(bytes)) return std::string(bytes);
  std::string result;
  result.reserve(bytes.size() + 8);
  const auto length = static_cast<int32_t>(bytes.size());
  for (int32_t i = 0; i < length;) {
    const int32_t start = i;
    const UChar32 c = nextCodePoint(bytes, i);
    if (c < 0) {
      result += "\uFFFD";
    } else {
      result.append(
          bytes.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
    }
  }
  return result;
}

std::vector<std::string> componentsSeparatedBy(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  if (separator.empty()) {
    parts.emplace_back(text);
    return parts;
  }
  std::size_t start = 0;
  while (true) {
    std::size_t found = text.find(separator, start);
    if (found == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, found - start));
    start = found + separator.size();
  }
}

std::string replacingOccurrences(std::string_view text, std::string_view target,
                                 std::string_view replacement) {
  if (target.empty()) return std::string(text);
  std::string result;
  std::size_t start = 0;
  while (true) {
    std::size_t found = text.find(target, start);
    if (found == std::string_view::npos) break;
    result.append(text.substr(start, found - start));
    result.append(replacement);
    start = found + target.size();
  }
  result.append(text.substr(start));
  return result;
}

bool containsText(std::string_view text, std::string_view other) {
  return text.find(other) != std::string_view::npos;
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string result;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) result.append(separator);
    result.append(parts[i]);
  }
  return result;
}

bool isValidUTF8(std::string_view text) {
  auto length = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < length;) {
    if (nextCodePoint(text, i) < 0) return false;
  }
  return true;
}

// ---- stringWithFormat ----

namespace {

struct Spec {
  std::optional<std::size_t> position;  // 1-based
  bool leftJustify = false;
  bool plus = false;
  bool space = false;
  bool zeroPad = false;
  bool alternate = false;
  std::size_t width = 0;
  std::optional<std::size_t> precision;
  bool wide = false;  // l, ll, q, z, j, t: 64-bit for the unsigned kinds
  char conversion = 0;
};

// Reads the placeholder after a "%" at `i`; none when it is not one.
std::optional<Spec> readSpec(std::string_view format, std::size_t& i) {
  Spec spec;
  auto digits = [&](std::size_t& value) {
    std::size_t start = i;
    value = 0;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9' && i - start < 6) {
      value = value * 10 + static_cast<std::size_t>(format[i] - '0');
      ++i;
    }
    return i > start;
  };
  std::size_t save = i;
  std::size_t number = 0;
  if (digits(number) && i < format.size() && format[i] == '$' && number > 0) {
    spec.position = number;
    ++i;
  } else {
    i = save;
  }
  for (; i < format.size(); ++i) {
    char c = format[i];
    if (c == '-')
      spec.leftJustify = true;
    else if (c == '+')
      spec.plus = true;
    else if (c == ' ')
      spec.space = true;
    else if (c == '0')
      spec.zeroPad = true;
    else if (c == '#')
      spec.alternate = true;
    else if (c == '\'')
      continue;
    else
      break;
  }
  digits(spec.width);
  if (i < format.size() && format[i] == '.') {
    ++i;
    std::size_t precision = 0;
    digits(precision);
    spec.precision = precision;
  }
  while (i < format.size() && std::strchr("hlqLzjt", format[i]) != nullptr) {
    if (format[i] != 'h' && format[i] != 'L') spec.wide = true;
    ++i;
  }
  if (i >= format.size() || std::strchr("@sdiuxXofFeEgGcC", format[i]) == nullptr) {
    return std::nullopt;
  }
  spec.conversion = format[i++];
  return spec;
}

std::string shortestDouble(double value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string textOf(const FormatArgument& argument) {
  return std::visit(
      [](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>)
          return value;
        else if constexpr (std::is_same_v<T, std::int64_t>)
          return std::to_string(value);
        else
          return shortestDouble(value);
      },
      argument.value());
}

std::int64_t integerOf(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (value <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

std::string padded(std::string body, std::string prefix, const Spec& spec, bool numeric) {
  std::size_t length = characterCount(prefix) + characterCount(body);
  if (length >= spec.width) return prefix + body;
  std::string fill(spec.width - length, ' ');
  if (spec.leftJustify) return prefix + body + fill;
  if (numeric && spec.zeroPad) return prefix + std::string(fill.size(), '0') + body;
  return fill + prefix + body;
}

std::string formatInteger(std::int64_t value, const Spec& spec) {
  std::string prefix;
  std::string digits;
  switch (spec.conversion) {
    case 'd':
    case 'i': {
      if (value < 0)
        prefix = "-";
      else if (spec.plus)
        prefix = "+";
      else if (spec.space)
        prefix = " ";
      std::uint64_t magnitude =
          value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
      digits = std::to_string(magnitude);
      break;
    }
    default: {
      std::uint64_t bits =
          spec.wide ? static_cast<std::uint64_t>(value) : static_cast<std::uint32_t>(value);
      int base = spec.conversion == 'u' ? 10 : (spec.conversion == 'o' ? 8 : 16);
      char buffer[32];
      auto result = std::to_chars(buffer, buffer + sizeof buffer, bits, base);
      digits.assign(buffer, result.ptr);
      if (spec.conversion == 'X') {
        for (char& c : digits) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      }
      if (spec.alternate && bits != 0) {
        if (spec.conversion == 'x') prefix = "0x";
        if (spec.conversion == 'X') prefix = "0X";
        if (spec.conversion == 'o') prefix = "0";
      }
      break;
    }
  }
  if (spec.precision && digits.size() < *spec.precision) {
    digits.insert(0, *spec.precision - digits.size(), '0');
  }
  Spec padding = spec;
  if (spec.precision) padding.zeroPad = false;
  return padded(digits, prefix, padding, true);
}

std::string formatDouble(double value, const Spec& spec) {
  std::chars_format kind = std::chars_format::fixed;
  char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(spec.conversion)));
  if (lower == 'e') kind = std::chars_format::scientific;
  if (lower == 'g') kind = std::chars_format::general;
  int precision = static_cast<int>(spec.precision.value_or(6));
  if (lower == 'g' && precision == 0) precision = 1;
  std::string prefix;
  if (std::signbit(value) && !std::isnan(value))
    prefix = "-";
  else if (spec.plus)
    prefix = "+";
  else if (spec.space)
    prefix = " ";
  std::string body;
  if (std::isnan(value)) {
    body = "nan";
  } else if (std::isinf(value)) {
    body = "inf";
  } else {
    // Room for the integer digits of the largest double, the point, the
    // fraction and an exponent; grown should a conversion still not fit.
    body.resize(static_cast<std::size_t>(precision) + 400);
    while (true) {
      auto result =
          std::to_chars(body.data(), body.data() + body.size(), std::fabs(value), kind, precision);
      if (result.ec == std::errc()) {
        body.resize(static_cast<std::size_t>(result.ptr - body.data()));
        break;
      }
      body.resize(body.size() * 2);
    }
  }
  if (spec.conversion == 'F' || spec.conversion == 'E' || spec.conversion == 'G') {
    for (char& c : body) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return padded(body, prefix, spec, std::isfinite(value));
}

std::string codePointText(std::int64_t value) {
  if (value < 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return "\xEF\xBF\xBD";
  icu::UnicodeString text(static_cast<UChar32>(value));
  return fromICU(text);
}

std::string formatOne(const FormatArgument& argument, const Spec& spec) {
  const auto& value = argument.value();
  switch (spec.conversion) {
    case '@':
    case 's': {
      std::string text = textOf(argument);
      if (spec.precision) text = prefixCharacters(text, *spec.precision);
      return padded(text, "", spec, false);
    }
    case 'c':
    case 'C': {
      if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return padded(codePointText(*number), "", spec, false);
      }
      return padded(prefixCharacters(textOf(argument), 1), "", spec, false);
    }
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G': {
      if (const auto* number = std::get_if<double>(&value)) return formatDouble(*number, spec);
      if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return formatDouble(static_cast<double>(*number), spec);
      }
      return padded(std::get<std::string>(value), "", spec, false);
    }
    default: {
      if (const auto* number = std::get_if<std::int64_t>(&value))
        return formatInteger(*number, spec);
      if (const auto* number = std::get_if<double>(&value)) {
        return formatInteger(integerOf(*number), spec);
      }
      return padded(std::get<std::string>(value), "", spec, false);
    }
  }
}

}  // namespace

std::string stringWithFormat(std::string_view format,
                             const std::vector<FormatArgument>& arguments) {
  std::string result;
  result.reserve(format.size());
  std::size_t nextArgument = 0;
  for (std::size_t i = 0; i < format.size();) {
    char c = format[i];
    if (c != '%') {
      result += c;
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      result += '%';
      i += 2;
      continue;
    }
    std::size_t start = i;
    ++i;
    auto spec = readSpec(format, i);
    if (!spec) {
      // Not a placeholder: the "%" stands as written.
      result += '%';
      i = start + 1;
      continue;
    }
    std::size_t index = spec->position ? *spec->position - 1 : nextArgument++;
    if (index >= arguments.size()) {
      result.append(format.substr(start, i - start));
      continue;
    }
    result += formatOne(arguments[index], *spec);
  }
  return result;
}
