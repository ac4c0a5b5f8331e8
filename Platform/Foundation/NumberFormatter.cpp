#include "Platform/Foundation/NumberFormatter.h"

#include <unicode/curramt.h>
#include <unicode/currunit.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/numfmt.h>

#include <cmath>

#include "Platform/Foundation/ICUSupport.h"

namespace number = icu::number;

struct NumberFormatter::Impl {
  Style style = Style::none;
  Locale locale = Locale::current();
  std::string currencyCode;
  int minimumFractionDigits = 0;
  int maximumFractionDigits = 0;
  int minimumIntegerDigits = 1;
  bool usesGroupingSeparator = false;
  RoundingMode roundingMode = RoundingMode::halfEven;
  bool fractionDigitsSet = false;
  std::optional<number::LocalizedNumberFormatter> formatter;

  bool isCurrency() const {
    return style == Style::currency || style == Style::currencyISOCode ||
           style == Style::currencyPlural;
  }

  std::string effectiveCurrency() const {
    if (!currencyCode.empty()) return currencyCode;
    return locale.currencyCode().value_or("XXX");
  }

  void resetForStyle() {
    fractionDigitsSet = false;
    minimumIntegerDigits = 1;
    switch (style) {
      case Style::none:
        minimumFractionDigits = maximumFractionDigits = 0;
        usesGroupingSeparator = false;
        break;
      case Style::decimal:
        minimumFractionDigits = 0;
        maximumFractionDigits = 3;
        usesGroupingSeparator = true;
        break;
      case Style::percent:
        minimumFractionDigits = maximumFractionDigits = 0;
        usesGroupingSeparator = true;
        break;
      case Style::currency:
      case Style::currencyISOCode:
      case Style::currencyPlural: {
        UErrorCode status = U_ZERO_ERROR;
        std::string currency = effectiveCurrency();
        std::u16string code(currency.begin(), currency.end());
        int32_t digits = ucurr_getDefaultFractionDigits(code.c_str(), &status);
        minimumFractionDigits = maximumFractionDigits = U_SUCCESS(status) ? digits : 2;
        usesGroupingSeparator = true;
        break;
      }
    }
  }

  void build() {
    auto settings = number::NumberFormatter::withLocale(icu::Locale(locale.identifier().c_str()))
                        .grouping(usesGroupingSeparator ? UNUM_GROUPING_AUTO : UNUM_GROUPING_OFF)
                        .integerWidth(number::IntegerWidth::zeroFillTo(minimumIntegerDigits))
                        .roundingMode(icuRounding());
    if (isCurrency()) {
      UErrorCode status = U_ZERO_ERROR;
      std::string code = effectiveCurrency();
      std::u16string code16(code.begin(), code.end());
      icu::CurrencyUnit unit(code16.c_str(), status);
      if (U_SUCCESS(status)) {
        settings = settings.unit(unit).unitWidth(style == Style::currencyISOCode
                                                     ? UNUM_UNIT_WIDTH_ISO_CODE
                                                     : (style == Style::currencyPlural
                                                            ? UNUM_UNIT_WIDTH_FULL_NAME
                                                            : UNUM_UNIT_WIDTH_SHORT));
      }
    }
    if (style == Style::percent) {
      settings = settings.unit(icu::NoUnit::percent()).scale(number::Scale::powerOfTen(2));
    }
    settings = settings.precision(number::Precision::minMaxFraction(
        minimumFractionDigits, std::max(minimumFractionDigits, maximumFractionDigits)));
    formatter = settings;
  }

  UNumberFormatRoundingMode icuRounding() const {
    switch (roundingMode) {
      case RoundingMode::ceiling:
        return UNUM_ROUND_CEILING;
      case RoundingMode::floor:
        return UNUM_ROUND_FLOOR;
      case RoundingMode::down:
        return UNUM_ROUND_DOWN;
      case RoundingMode::up:
        return UNUM_ROUND_UP;
      case RoundingMode::halfEven:
        return UNUM_ROUND_HALFEVEN;
      case RoundingMode::halfDown:
        return UNUM_ROUND_HALFDOWN;
      case RoundingMode::halfUp:
        return UNUM_ROUND_HALFUP;
    }
    return UNUM_ROUND_HALFEVEN;
  }
};

NumberFormatter::NumberFormatter() : impl_(std::make_unique<Impl>()) {
  impl_->resetForStyle();
  impl_->build();
}

NumberFormatter::~NumberFormatter() = default;

NumberFormatter::Style NumberFormatter::numberStyle() const {
  std::lock_guard lock(mutex_);
  return impl_->style;
}

void NumberFormatter::setNumberStyle(Style style) {
  std::lock_guard lock(mutex_);
  impl_->style = style;
  impl_->resetForStyle();
  impl_->build();
}

Locale NumberFormatter::locale() const {
  std::lock_guard lock(mutex_);
  return impl_->locale;
}

void NumberFormatter::setLocale(Locale locale) {
  std::lock_guard lock(mutex_);
  impl_->locale = std::move(locale);
  impl_->build();
}

std::string NumberFormatter::currencyCode() const {
  std::lock_guard lock(mutex_);
  return impl_->effectiveCurrency();
}

void NumberFormatter::setCurrencyCode(std::string_view code) {
  std::lock_guard lock(mutex_);
  impl_->currencyCode = std::string(code);
  if (impl_->isCurrency() && !impl_->fractionDigitsSet) impl_->resetForStyle();
  impl_->build();
}

int NumberFormatter::minimumFractionDigits() const {
  std::lock_guard lock(mutex_);
  return impl_->minimumFractionDigits;
}

void NumberFormatter::setMinimumFractionDigits(int digits) {
  std::lock_guard lock(mutex_);
  impl_->minimumFractionDigits = std::clamp(digits, 0, 20);
  if (impl_->maximumFractionDigits < impl_->minimumFractionDigits) {
    impl_->maximumFractionDigits = impl_->minimumFractionDigits;
  }
  impl_->fractionDigitsSet = true;
  impl_->build();
}

int NumberFormatter::maximumFractionDigits() const {
  std::lock_guard lock(mutex_);
  return impl_->maximumFractionDigits;
}

void NumberFormatter::setMaximumFractionDigits(int digits) {
  std::lock_guard lock(mutex_);
  impl_->maximumFractionDigits = std::clamp(digits, 0, 20);
  if (impl_->minimumFractionDigits > impl_->maximumFractionDigits) {
    impl_->minimumFractionDigits = impl_->maximumFractionDigits;
  }
  impl_->fractionDigitsSet = true;
  impl_->build();
}

int NumberFormatter::minimumIntegerDigits() const {
  std::lock_guard lock(mutex_);
  return impl_->minimumIntegerDigits;
}

void NumberFormatter::setMinimumIntegerDigits(int digits) {
  std::lock_guard lock(mutex_);
  impl_->minimumIntegerDigits = std::clamp(digits, 0, 100);
  impl_->build();
}

bool NumberFormatter::usesGroupingSeparator() const {
  std::lock_guard lock(mutex_);
  return impl_->usesGroupingSeparator;
}

void NumberFormatter::setUsesGroupingSeparator(bool uses) {
  std::lock_guard lock(mutex_);
  impl_->usesGroupingSeparator = uses;
  impl_->build();
}

NumberFormatter::RoundingMode NumberFormatter::roundingMode() const {
  std::lock_guard lock(mutex_);
  return impl_->roundingMode;
}

void NumberFormatter::setRoundingMode(RoundingMode mode) {
  std::lock_guard lock(mutex_);
  impl_->roundingMode = mode;
  impl_->build();
}

std::optional<std::string> NumberFormatter::string(double value) const {
  std::lock_guard lock(mutex_);
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString text = impl_->formatter->formatDouble(value, status).toString(status);
  if (U_FAILURE(status)) return std::nullopt;
  return fromICU(text);
}

std::optional<std::string> NumberFormatter::string(std::int64_t value) const {
  std::lock_guard lock(mutex_);
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString text = impl_->formatter->formatInt(value, status).toString(status);
  if (U_FAILURE(status)) return std::nullopt;
  return fromICU(text);
}

std::optional<double> NumberFormatter::number(std::string_view text) const {
  std::lock_guard lock(mutex_);
  if (text.empty()) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale(impl_->locale.identifier().c_str());
  UNumberFormatStyle style = UNUM_DECIMAL;
  if (impl_->isCurrency()) style = UNUM_CURRENCY;
  if (impl_->style == Style::percent) style = UNUM_PERCENT;
  std::unique_ptr<icu::NumberFormat> format(
      icu::NumberFormat::createInstance(locale, style, status));
  if (U_FAILURE(status) || !format) return std::nullopt;
  if (impl_->isCurrency()) {
    std::string code = impl_->effectiveCurrency();
    std::u16string code16(code.begin(), code.end());
    format->setCurrency(code16.c_str(), status);
  }
  format->setGroupingUsed(impl_->usesGroupingSeparator);
  format->setLenient(false);
  icu::UnicodeString input = toICU(text);
  icu::Formattable result;
  icu::ParsePosition position(0);
  format->parse(input, result, position);
  if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) return std::nullopt;
  double value = result.getDouble(status);
  if (U_FAILURE(status)) return std::nullopt;
  return value;
}
