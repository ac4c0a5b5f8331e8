#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"

// What a record of the service must offer to be read as a candidate's
// salary. The salary selection set of the candidate detail query offers it
// as it is.
template <class Source>
concept SalaryProtocol = requires(const Source& source) {
  { source.rate() } -> std::convertible_to<double>;
  { source.ratePer() } -> std::convertible_to<std::string>;
  { source.currencyCode() } -> std::convertible_to<std::string>;
};

// A candidate's pay: the amount per period in a currency. Coded as
// {"rate", "ratePer", "currencyCode"}, all required.
struct Salary {
  double rate = 0;
  // The period as the service words it ("hour", "year" in any letter case).
  std::string ratePer{};
  // May be empty; the display then uses a default currency.
  std::string currencyCode{};

  template <SalaryProtocol Source>
  static Salary from(const Source& source) {
    return {source.rate(), source.ratePer(), source.currencyCode()};
  }
  template <SalaryProtocol Source>
  static std::optional<Salary> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  // "$85,000 per year": the amount in the salary's currency, or the default
  // one when it has none, and the period's localised text.
  std::string value(std::string_view defaultCurrencyCode) const;

  static auto codingKeys() {
    return std::tuple{CodingKey{"rate", &Salary::rate}, CodingKey{"ratePer", &Salary::ratePer},
                      CodingKey{"currencyCode", &Salary::currencyCode}};
  }
};
