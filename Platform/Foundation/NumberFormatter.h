#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Foundation/Locale.h"

// Turns numbers into text and back in a locale (over ICU's number
// formatters). A reference type (std::make_shared<NumberFormatter>());
// thread-safe.
//
// Styles as on the platform: `none` writes plain digits with no grouping and
// no fraction unless fraction digits are set; `decimal` groups and keeps up to
// three fraction digits; `currency` writes the locale's currency form with the
// currency code's symbol; `percent` multiplies by 100.
class NumberFormatter {
 public:
  enum class Style { none, decimal, currency, percent, currencyISOCode, currencyPlural };
  enum class RoundingMode { ceiling, floor, down, up, halfEven, halfDown, halfUp };

  NumberFormatter();
  ~NumberFormatter();
  NumberFormatter(const NumberFormatter&) = delete;
  NumberFormatter& operator=(const NumberFormatter&) = delete;

  Style numberStyle() const;
  // Also resets the digit counts and grouping to the style's own.
  void setNumberStyle(Style style);
  Locale locale() const;
  void setLocale(Locale locale);
  // ISO 4217 code; the locale's currency when not set.
  std::string currencyCode() const;
  void setCurrencyCode(std::string_view code);
  int minimumFractionDigits() const;
  void setMinimumFractionDigits(int digits);
  int maximumFractionDigits() const;
  void setMaximumFractionDigits(int digits);
  int minimumIntegerDigits() const;
  void setMinimumIntegerDigits(int digits);
  bool usesGroupingSeparator() const;
  void setUsesGroupingSeparator(bool uses);
  RoundingMode roundingMode() const;
  void setRoundingMode(RoundingMode mode);

  // None only for a value the formatter cannot write (never for finite ones).
  std::optional<std::string> string(double value) const;
  std::optional<std::string> string(std::int64_t value) const;
  std::optional<std::string> string(int value) const { return string(std::int64_t{value}); }
  // None when the text is not a number in this formatter's form.
  std::optional<double> number(std::string_view text) const;

 private:
  struct Impl;
  mutable std::mutex mutex_;
  std::unique_ptr<Impl> impl_;
};
