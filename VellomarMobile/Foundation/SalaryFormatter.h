#pragma once

#include <string>
#include <string_view>

// The one-line pay and fee texts of candidate and job records. A record
// carries its own ISO 4217 currency code, which may be empty: the default
// code stands in for an empty one. Amounts are written in the current
// locale's currency form with up to two fraction digits.
namespace SalaryFormatter {

// "A$85,000 per year": the amount and the period text.
std::string salary(double amount, std::string_view currencyCode, std::string_view period,
                   std::string_view defaultCurrencyCode);
// The localised text of a pay period ("hour", "day", "week", "month" or
// "year", in any letter case); any other period has the text of
// "salary-period-unknown".
std::string salaryPeriod(std::string_view period);
// "A$80,000 - A$90,000 per year", both amounts even when they are equal.
std::string salaryRange(double from, double to, std::string_view currencyCode,
                        std::string_view period, std::string_view defaultCurrencyCode);
// "A$50 - A$60", or one amount when both are equal; no period.
std::string payRate(double from, double to, std::string_view currencyCode,
                    std::string_view defaultCurrencyCode);
// The percentage as plain digits with up to two fraction digits, no sign.
std::string feePercent(double percent);
std::string feeRate(double amount, std::string_view currencyCode,
                    std::string_view defaultCurrencyCode);
// The currency's symbol ("A$" for "AUD"), or the empty text.
std::string getCurrencySymbol(std::string_view currencyCode, std::string_view defaultCurrencyCode);

}  // namespace SalaryFormatter
