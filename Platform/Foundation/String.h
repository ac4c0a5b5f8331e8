#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "Platform/Foundation/CharacterSet.h"
#include "Platform/Foundation/Locale.h"

// Text helpers over UTF-8 `std::string`s, with the platform's notion of a
// character: a user-perceived character (an extended grapheme cluster, so
// "é" written with a combining accent and a flag emoji each count as one).

// The number of characters.
std::size_t characterCount(std::string_view text);
// The characters, each as its own text.
std::vector<std::string> characters(std::string_view text);
// The first `count` characters (the whole text when it is shorter).
std::string prefixCharacters(std::string_view text, std::size_t count);
// The last `count` characters.
std::string suffixCharacters(std::string_view text, std::size_t count);

// Case mapping with the locale's rules (Turkish dotted i, German ß); without a
// locale, the language-neutral rules.
std::string uppercased(std::string_view text);
std::string uppercased(std::string_view text, const Locale& locale);
std::string lowercased(std::string_view text);
std::string lowercased(std::string_view text, const Locale& locale);
// Each word's first letter upper-cased, the rest lower-cased.
std::string capitalized(std::string_view text, const Locale& locale);
// Case-insensitive comparisons (full case folding).
bool caseInsensitiveEquals(std::string_view a, std::string_view b);
bool localizedCaseInsensitiveContains(std::string_view text, std::string_view other);
// Where `target` first occurs in `text` at or after `from`, ASCII letters
// matched in either case (as markup's names are); npos when it does not.
// Takes time linear in the text for a short target and copies nothing.
std::size_t asciiCaseInsensitiveFind(std::string_view text, std::string_view target,
                                     std::size_t from = 0);

// The text in Unicode normalisation form C (canonical composition): "e" and
// a combining acute accent become the one letter "é". Two texts are
// canonically equivalent exactly when their precomposed forms are equal.
std::string precomposedStringWithCanonicalMapping(std::string_view text);
bool canonicallyEquals(std::string_view a, std::string_view b);

// The text without leading and trailing characters of the set.
std::string trimmingCharacters(std::string_view text, const CharacterSet& set);

// Every character outside `allowed` written as "%" and two upper-case hex
// digits per UTF-8 byte. None when the text is not valid UTF-8.
std::optional<std::string> addingPercentEncoding(std::string_view text,
                                                 const CharacterSet& allowed);
// "%XX" sequences decoded; none when one is malformed or the result is not
// valid UTF-8.
std::optional<std::string> removingPercentEncoding(std::string_view text);
// For bytes that need not be text (a file system path): every character
// outside `allowed`, and every byte of no valid UTF-8 character, written as
// "%XX"; and back, "%XX" decoded to its byte whatever the bytes make, a "%"
// without two hex digits left as it stands.
std::string addingPercentEncodingOfBytes(std::string_view bytes, const CharacterSet& allowed);
std::string removingPercentEncodingOfBytes(std::string_view text);
// The text of UTF-8 bytes with each ill-formed sequence replaced by U+FFFD,
// so that bytes that are not text can still be shown (the platform's
// `String(decoding:as: UTF8.self)`).
std::string stringDecodingUTF8(std::string_view bytes);

// Plain-text edits.
std::vector<std::string> componentsSeparatedBy(std::string_view text, std::string_view separator);
std::string replacingOccurrences(std::string_view text, std::string_view target,
                                 std::string_view replacement);
bool containsText(std::string_view text, std::string_view other);
std::string joined(const std::vector<std::string>& parts, std::string_view separator);
// True for valid UTF-8.
bool isValidUTF8(std::string_view text);

// One value for `stringWithFormat`: a text (for %@ and %s), an integer (%d,
// %ld, %lld, %i, %u, %x, %o) or a floating-point number (%f, %e, %g).
class FormatArgument {
 public:
  FormatArgument(std::string_view text) : value_(std::string(text)) {}  // NOLINT
  FormatArgument(const std::string& text) : value_(text) {}             // NOLINT
  FormatArgument(const char* text) : value_(std::string(text)) {}       // NOLINT
  template <typename T>
  requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)FormatArgument(T number)
      : value_(static_cast<std::int64_t>(number)) {}                     // NOLINT
  FormatArgument(double number) : value_(number) {}                      // NOLINT
  FormatArgument(float number) : value_(static_cast<double>(number)) {}  // NOLINT

  const std::variant<std::string, std::int64_t, double>& value() const { return value_; }

 private:
  std::variant<std::string, std::int64_t, double> value_;
};

// The platform's `String(format:)` done by a substitution of our own: the
// format text may come from a translation table and never reaches printf.
//
// Understood: %@ %s %d %i %ld %lld %u %lu %llu %x %X %o %f %e %g %c %%, with
// positions ("%2$@"), flags (- + space 0 #), width and precision. A value of
// another kind than its placeholder is converted (a text for %d is written
// as the text, a number for %@ as its digits). Numbers are written without a
// locale: no grouping, a point as decimal separator. A placeholder without a
// value, and anything that is not a placeholder, is written as it stands;
// values beyond the placeholders are ignored.
std::string stringWithFormat(std::string_view format, const std::vector<FormatArgument>& arguments);
inline std::string stringWithFormat(std::string_view format,
                                    std::initializer_list<FormatArgument> arguments) {
  return stringWithFormat(format, std::vector<FormatArgument>(arguments));
}
