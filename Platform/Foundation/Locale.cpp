/*
 * Answers locale questions from ICU data, with a single identifier string as the only state. The
 * constructor puts the identifier into ICU's canonical form, and later queries build short-lived
 * ICU objects from that string, so copies are cheap to reason about and share nothing. Failures
 * reported by ICU never leave as errors: they become no value, an empty string, the input itself
 * or a fixed fallback such as "other".
 */
#include "Platform/Foundation/Locale.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/ucurr.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "Platform/Foundation/ICUSupport.h"

namespace {

// Turns "en-AU" into "en_AU" and lets ICU normalise the rest. When ICU calls the result bogus, the
// text with underscores is kept, so a Locale still has an identifier to work with.
std::string canonicalName(std::string_view identifier) {
  std::string text(identifier);
  std::replace(text.begin(), text.end(), '-', '_');
  icu::Locale locale(text.c_str());
  return locale.isBogus() ? text : std::string(locale.getName());
}

// ICU reports a missing part of a locale as an empty C string; callers get no value instead.
std::optional<std::string> nonEmpty(const char* text) {
  if (text == nullptr || *text == '\0') return std::nullopt;
  return std::string(text);
}

// "en_AU" as a language tag, "en-AU".
std::string languageTag(const std::string& identifier) {
  UErrorCode status = U_ZERO_ERROR;
  std::string tag = icu::Locale(identifier.c_str()).toLanguageTag<std::string>(status);
  // A failed conversion gives back the identifier itself, so the caller still has something to
  // list.
  return U_SUCCESS(status) ? tag : identifier;
}

// Accepts exactly three ASCII letters and raises them to upper case: "aud" gives "AUD", while
// "A1D" and "EURO" give none. ICU is therefore asked about nothing but well-shaped codes.
std::optional<std::u16string> currencyCode16(std::string_view code) {
  if (code.size() != 3) return std::nullopt;
  std::u16string result;
  for (char c : code) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    result.push_back(static_cast<char16_t>(c >= 'a' ? c - 'a' + 'A' : c));
  }
  return result;
}

// Looks up one currency in the naming style asked for; the two public currency lookups differ just
// in that style.
std::optional<std::string> currencyName(const std::string& locale, std::string_view code,
                                        UCurrNameStyle style) {
  auto code16 = currencyCode16(code);
  if (!code16) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  UBool isChoiceFormat = false;
  int32_t length = 0;
  const UChar* name =
      ucurr_getName(code16->c_str(), locale.c_str(), style, &isChoiceFormat, &length, &status);
  if (U_FAILURE(status) || name == nullptr) return std::nullopt;
  // The characters are copied here, since the returned pointer is not ours and may even point into
  // code16.
  icu::UnicodeString result(name, length);
  // ICU falls back to the code itself when it knows no name.
  if (status == U_USING_DEFAULT_WARNING && style == UCURR_LONG_NAME &&
      result == icu::UnicodeString(code16->c_str(), 3)) {
    // Only a long name is rejected for being equal to the code. A symbol that equals its code, as
    // "CHF" often does, is a usable answer.
    return std::nullopt;
  }
  return fromICU(result);
}

// Gives an empty string when ICU cannot load the symbols. The separator methods pass that on, and
// currencySymbol turns it into no value.
std::string symbol(const std::string& identifier,
                   icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
  UErrorCode status = U_ZERO_ERROR;
  icu::DecimalFormatSymbols symbols(icu::Locale(identifier.c_str()), status);
  if (U_FAILURE(status)) return {};
  return fromICU(symbols.getSymbol(which));
}

}  // namespace

Locale::Locale(std::string_view identifier) : identifier_(canonicalName(identifier)) {}

Locale Locale::current() {
  // Initialised on the first call and then fixed: a later change of ICU's default locale is not
  // seen here. Callers get a copy.
  static const Locale device(icu::Locale::getDefault().getName());
  return device;
}

// Collects the LANGUAGE entries first, then the device locale, then its bare language. With
// LANGUAGE "de_AT.UTF-8:en" and device en_US the result is "de-AT", "en", "en-US"; the final "en"
// is already there.
std::vector<std::string> Locale::preferredLanguages() {
  std::vector<std::string> languages;
  auto add = [&](const std::string& identifier) {
    // Skips names that stand for no language, and the empty entries that a doubled colon leaves in
    // LANGUAGE.
    if (identifier.empty() || identifier == "C" || identifier == "POSIX") return;
    std::string tag = languageTag(canonicalName(identifier));
    // "und" is the tag for an undetermined language, which is no preference.
    if (tag.empty() || tag == "und") return;
    // A repeated tag keeps its earlier, more preferred place.
    if (std::find(languages.begin(), languages.end(), tag) == languages.end()) {
      languages.push_back(tag);
    }
  };
  if (const char* list = std::getenv("LANGUAGE")) {
    std::string_view rest(list);
    while (!rest.empty()) {
      auto colon = rest.find(':');
      std::string entry(rest.substr(0, colon));
      // Cuts an encoding suffix such as ".UTF-8"; without a dot, find gives npos and the whole
      // entry stays.
      add(entry.substr(0, entry.find('.')));
      // With no colon left, the rest becomes empty, which ends the loop after the last entry.
      rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
  }
  Locale device = current();
  add(device.identifier());
  if (auto language = device.languageCode()) add(*language);
  // The result is never empty, so a caller may take the first element.
  if (languages.empty()) languages.push_back("en");
  return languages;
}

std::vector<std::string> Locale::availableIdentifiers() {
  int32_t count = 0;
  // The array belongs to ICU; just the names are copied out, and nothing is freed.
  const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
  std::vector<std::string> identifiers;
  identifiers.reserve(static_cast<std::size_t>(count));
  for (int32_t i = 0; i < count; ++i) identifiers.emplace_back(locales[i].getName());
  return identifiers;
}

std::optional<std::string> Locale::languageCode() const {
  return nonEmpty(icu::Locale(identifier_.c_str()).getLanguage());
}

std::optional<std::string> Locale::regionCode() const {
  return nonEmpty(icu::Locale(identifier_.c_str()).getCountry());
}

std::optional<std::string> Locale::scriptCode() const {
  return nonEmpty(icu::Locale(identifier_.c_str()).getScript());
}

std::optional<std::string> Locale::currencyCode() const {
  UErrorCode status = U_ZERO_ERROR;
  // Room for a three-letter code and its terminator.
  UChar buffer[4] = {};
  int32_t length = ucurr_forLocale(identifier_.c_str(), buffer, 4, &status);
  if (U_FAILURE(status) || length != 3) return std::nullopt;
  return fromICU(icu::UnicodeString(buffer, length));
}

std::optional<std::string> Locale::currencySymbol() const {
  std::string text = symbol(identifier_, icu::DecimalFormatSymbols::kCurrencySymbol);
  if (text.empty()) return std::nullopt;
  return text;
}

std::string Locale::decimalSeparator() const {
  return symbol(identifier_, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
}

std::string Locale::groupingSeparator() const {
  return symbol(identifier_, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
}

std::optional<std::string> Locale::localizedStringForCurrencyCode(std::string_view code) const {
  return currencyName(identifier_, code, UCURR_LONG_NAME);
}

// Takes a code of the caller's choice, unlike currencySymbol, which uses the locale's own
// currency: "AUD" is "$" in en_AU but "A$" in en_US.
std::optional<std::string> Locale::localizedStringForCurrencySymbol(std::string_view code) const {
  return currencyName(identifier_, code, UCURR_SYMBOL_NAME);
}

std::optional<std::string> Locale::localizedStringForLanguageCode(std::string_view code) const {
  std::string text(code);
  icu::UnicodeString name;
  icu::Locale(text.c_str()).getDisplayLanguage(icu::Locale(identifier_.c_str()), name);
  std::string result = fromICU(name);
  // ICU hands the code back when it has no name for it, so an unchanged text counts as no name.
  if (result.empty() || result == text) return std::nullopt;
  return result;
}

std::optional<std::string> Locale::localizedStringForRegionCode(std::string_view code) const {
  // The "und_" prefix puts the code in the region position. Alone, "DE" would be read as the
  // language German instead of the country.
  std::string text = "und_" + std::string(code);
  icu::UnicodeString name;
  icu::Locale(text.c_str()).getDisplayCountry(icu::Locale(identifier_.c_str()), name);
  std::string result = fromICU(name);
  if (result.empty() || result == code) return std::nullopt;
  return result;
}

std::optional<std::string> Locale::localizedStringForIdentifier(std::string_view identifier) const {
  // Canonical form first, so "en-AU" and "en_AU" give the same name and the comparison with the
  // result below is made in ICU's spelling.
  std::string text = canonicalName(identifier);
  icu::UnicodeString name;
  icu::Locale(text.c_str()).getDisplayName(icu::Locale(identifier_.c_str()), name);
  std::string result = fromICU(name);
  if (result.empty() || result == text) return std::nullopt;
  return result;
}

std::string Locale::pluralCategory(std::int64_t count) const {
  UErrorCode status = U_ZERO_ERROR;
  // The caller owns the rules ICU returns, so the unique_ptr frees them; they are built anew on
  // each call.
  const std::unique_ptr<icu::PluralRules> rules(
      icu::PluralRules::forLocale(icu::Locale(identifier_.c_str()), status));
  if (U_FAILURE(status) || !rules) return "other";
  return fromICU(rules->select(static_cast<double>(count)));
}
