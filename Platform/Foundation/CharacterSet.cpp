#include "Platform/Foundation/CharacterSet.h"

#include <unicode/uniset.h>

#include "Platform/Foundation/ICUSupport.h"

namespace {

std::shared_ptr<const icu::UnicodeSet> frozen(icu::UnicodeSet set) {
  set.freeze();
  return std::make_shared<const icu::UnicodeSet>(std::move(set));
}

std::shared_ptr<const icu::UnicodeSet> fromICUPattern(const icu::UnicodeString& pattern) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeSet set(pattern, status);
  if (U_FAILURE(status)) return frozen(icu::UnicodeSet());
  return frozen(std::move(set));
}

// Unreserved characters and sub-delimiters of RFC 3986, and the extra ones
// the URL part allows.
CharacterSet ascii(std::string_view extra) {
  std::string characters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~!$&'()*+,;=";
  characters += extra;
  return CharacterSet::charactersIn(characters);
}

std::unique_ptr<icu::UnicodeSet> thawed(const icu::UnicodeSet& set) {
  return std::unique_ptr<icu::UnicodeSet>(set.cloneAsThawed());
}

}  // namespace

CharacterSet::CharacterSet() : set_(frozen(icu::UnicodeSet())) {}

CharacterSet::CharacterSet(std::shared_ptr<const icu::UnicodeSet> set) : set_(std::move(set)) {}

CharacterSet CharacterSet::charactersIn(std::string_view text) {
  icu::UnicodeSet set;
  set.addAll(toICU(text));
  return CharacterSet(frozen(std::move(set)));
}

CharacterSet CharacterSet::fromPattern(std::string_view pattern) {
  return CharacterSet(fromICUPattern(toICU(pattern)));
}

CharacterSet CharacterSet::alphanumerics() {
  static const CharacterSet set = fromPattern("[\\p{L}\\p{M}\\p{N}]");
  return set;
}
CharacterSet CharacterSet::letters() {
  static const CharacterSet set = fromPattern("[\\p{L}\\p{M}]");
  return set;
}
CharacterSet CharacterSet::decimalDigits() {
  static const CharacterSet set = fromPattern("[\\p{Nd}]");
  return set;
}
CharacterSet CharacterSet::whitespaces() {
  static const CharacterSet set = fromPattern("[\\p{Zs}\\u0009]");
  return set;
}
CharacterSet CharacterSet::newlines() {
  static const CharacterSet set = fromPattern("[\\u000A-\\u000D\\u0085\\u2028\\u2029]");
  return set;
}
CharacterSet CharacterSet::whitespacesAndNewlines() {
  static const CharacterSet set = whitespaces().unioned(newlines());
  return set;
}
CharacterSet CharacterSet::punctuationCharacters() {
  static const CharacterSet set = fromPattern("[\\p{P}]");
  return set;
}
CharacterSet CharacterSet::urlHostAllowed() {
  static const CharacterSet set = ascii(":[]");
  return set;
}
CharacterSet CharacterSet::urlUserAllowed() {
  static const CharacterSet set = ascii("");
  return set;
}
CharacterSet CharacterSet::urlPasswordAllowed() {
  static const CharacterSet set = ascii("");
  return set;
}
CharacterSet CharacterSet::urlPathAllowed() {
  static const CharacterSet set = ascii(":@/");
  return set;
}
CharacterSet CharacterSet::urlQueryAllowed() {
  static const CharacterSet set = ascii(":@/?");
  return set;
}
CharacterSet CharacterSet::urlFragmentAllowed() {
  static const CharacterSet set = ascii(":@/?");
  return set;
}

bool CharacterSet::contains(char32_t codePoint) const {
  return set_->contains(static_cast<UChar32>(codePoint));
}

CharacterSet CharacterSet::unioned(const CharacterSet& other) const {
  auto set = thawed(*set_);
  set->addAll(*other.set_);
  return CharacterSet(frozen(std::move(*set)));
}

CharacterSet CharacterSet::subtracting(const CharacterSet& other) const {
  auto set = thawed(*set_);
  set->removeAll(*other.set_);
  return CharacterSet(frozen(std::move(*set)));
}

CharacterSet CharacterSet::inverted() const {
  auto set = thawed(*set_);
  set->complement();
  return CharacterSet(frozen(std::move(*set)));
}
