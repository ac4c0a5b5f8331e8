#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A language and region setting named by an identifier such as "en_US",
// "de_DE", "fr_FR" or "en_US_POSIX" (the fixed locale for machine formats).
// A value type.
class Locale {
 public:
  // The locale named by the identifier; hyphens ("en-AU") are accepted too.
  // An identifier that names nothing known still makes a locale: formatting
  // then uses the root data.
  explicit Locale(std::string_view identifier);

  // The device's locale, from LC_ALL, LC_MESSAGES or LANG ("C" and "POSIX"
  // give en_US_POSIX), read once per process.
  static Locale current();
  // The user's preferred languages ("en-AU", "en"), most preferred first,
  // from LANGUAGE and the device locale.
  static std::vector<std::string> preferredLanguages();
  static std::vector<std::string> availableIdentifiers();

  const std::string& identifier() const { return identifier_; }
  std::optional<std::string> languageCode() const;
  std::optional<std::string> regionCode() const;
  std::optional<std::string> scriptCode() const;
  // The region's ISO 4217 currency, and its symbol in this locale.
  std::optional<std::string> currencyCode() const;
  std::optional<std::string> currencySymbol() const;
  std::string decimalSeparator() const;
  std::string groupingSeparator() const;
  // The plural category ("zero", "one", "two", "few", "many" or "other") of
  // a count in this locale's language, by the CLDR cardinal rules: "one" for
  // 1 in English, "few" for 3 in Russian, "other" for every count in
  // Japanese. "other" when the language has no rules.
  std::string pluralCategory(std::int64_t count) const;

  // Display names in this locale's language; none when the data knows no
  // name ("Australian Dollar" for "AUD" in English).
  std::optional<std::string> localizedStringForCurrencyCode(std::string_view code) const;
  std::optional<std::string> localizedStringForCurrencySymbol(std::string_view code) const;
  std::optional<std::string> localizedStringForLanguageCode(std::string_view code) const;
  std::optional<std::string> localizedStringForRegionCode(std::string_view code) const;
  std::optional<std::string> localizedStringForIdentifier(std::string_view identifier) const;

  friend bool operator==(const Locale& a, const Locale& b) {
    return a.identifier_ == b.identifier_;
  }

 private:
  std::string identifier_;
};
