#pragma once

#include <memory>
#include <string_view>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class UnicodeSet;
U_NAMESPACE_END

// A set of Unicode code points (over ICU's UnicodeSet). A value type; copies
// share the frozen set, so it can be used from any thread.
class CharacterSet {
 public:
  // The empty set.
  CharacterSet();
  // Exactly the characters of the text.
  static CharacterSet charactersIn(std::string_view text);
  // A set written as an ICU set pattern: "[\\p{L}\\p{M}\\p{N}-._*]". None of
  // the app's patterns is malformed; a malformed one gives the empty set.
  static CharacterSet fromPattern(std::string_view pattern);

  // Letters, marks and digits of all scripts (categories L, M and N).
  static CharacterSet alphanumerics();
  static CharacterSet letters();
  static CharacterSet decimalDigits();
  static CharacterSet whitespaces();
  static CharacterSet newlines();
  static CharacterSet whitespacesAndNewlines();
  static CharacterSet punctuationCharacters();
  // ASCII sets that may stand unencoded in a URL part (RFC 3986).
  static CharacterSet urlHostAllowed();
  static CharacterSet urlUserAllowed();
  static CharacterSet urlPasswordAllowed();
  static CharacterSet urlPathAllowed();
  static CharacterSet urlQueryAllowed();
  static CharacterSet urlFragmentAllowed();

  bool contains(char32_t codePoint) const;
  CharacterSet unioned(const CharacterSet& other) const;
  CharacterSet subtracting(const CharacterSet& other) const;
  CharacterSet inverted() const;

  // The ICU set, for the other Foundation types.
  const icu::UnicodeSet& icuSet() const { return *set_; }

 private:
  explicit CharacterSet(std::shared_ptr<const icu::UnicodeSet> set);
  std::shared_ptr<const icu::UnicodeSet> set_;
};
