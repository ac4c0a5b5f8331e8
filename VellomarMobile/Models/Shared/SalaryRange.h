#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"

// What a record of the service must offer to be read as a salary range. The
// salary-range selection sets of a candidate's employment types offer it as
// they are.
template <class Source>
concept SalaryRangeProtocol = requires(const Source& source) {
  { source.rateLow() } -> std::convertible_to<double>;
  { source.rateHigh() } -> std::convertible_to<double>;
  { source.ratePer() } -> std::convertible_to<std::string>;
  { source.currencyCode() } -> std::convertible_to<std::string>;
};

// The pay a candidate wants for one employment type. Nothing checks that
// the low end is not above the high end. Coded as {"rateLow", "rateHigh",
// "ratePer", "currencyCode"}, all required.
struct SalaryRange {
  // Amounts in the currency's main unit.
  double rateLow = 0;
  double rateHigh = 0;
  // The pay period as the service sends it ("hour", "day", "week", "month",
  // "year" in any letter case; anything else is an unknown period).
  std::string ratePer{};
  // May be empty.
  std::string currencyCode{};

  template <SalaryRangeProtocol Source>
  static SalaryRange from(const Source& source) {
    return {source.rateLow(), source.rateHigh(), source.ratePer(), source.currencyCode()};
  }
  template <SalaryRangeProtocol Source>
  static std::optional<SalaryRange> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  // The range on one line, "$50,000 - $60,000 per year": both amounts in
  // stored order (also when equal) in the range's currency, or the default
  // one when the range has none, and the period's localised text.
  std::string value(std::string_view defaultCurrencyCode) const;

  static auto codingKeys() {
    return std::tuple{CodingKey{"rateLow", &SalaryRange::rateLow},
                      CodingKey{"rateHigh", &SalaryRange::rateHigh},
                      CodingKey{"ratePer", &SalaryRange::ratePer},
                      CodingKey{"currencyCode", &SalaryRange::currencyCode}};
  }

  friend bool operator==(const SalaryRange&, const SalaryRange&) = default;
};
