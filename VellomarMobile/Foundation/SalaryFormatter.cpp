/*
 * Builds pay and fee texts by formatting amounts in a currency and joining the pieces with single
 * spaces. Amounts pass through one helper, which first settles the currency code and then asks for
 * that currency's formatter, so the fallback to the default code is the same in single amounts,
 * ranges and fees. Period words are looked up as localised texts and appended last. Nothing is
 * kept between calls here.
 */
#include "VellomarMobile/Foundation/SalaryFormatter.h"

#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/String.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace SalaryFormatter {
namespace {

// Returns a view of one of the two arguments, not a copy, so the result is valid only as long as
// that argument's text.
std::string_view chosenCode(std::string_view currencyCode, std::string_view defaultCurrencyCode) {
  return currencyCode.empty() ? defaultCurrencyCode : currencyCode;
}

std::string amountText(double amount, std::string_view currencyCode,
                       std::string_view defaultCurrencyCode) {
  return Formatting::format(
      amount, *Formatting::salaryValueFormatter(chosenCode(currencyCode, defaultCurrencyCode)));
}

}  // namespace

// An empty or unfamiliar period still adds a word, because salaryPeriod answers with the unknown
// text instead of nothing.
std::string salary(double amount, std::string_view currencyCode, std::string_view period,
                   std::string_view defaultCurrencyCode) {
  return Formattable::joinNonEmpty(
      {amountText(amount, currencyCode, defaultCurrencyCode), salaryPeriod(period)}, " ");
}

std::string salaryPeriod(std::string_view period) {
  // Lowercasing first lets "Hour" and "HOUR" match. The comparison is then exact, so "hourly"
  // falls through to the unknown text.
  const std::string lowered = lowercased(period);
  if (lowered == "hour") return Translatable::localized("salary-period-hourly");
  if (lowered == "day") return Translatable::localized("salary-period-daily");
  if (lowered == "week") return Translatable::localized("salary-period-weekly");
  if (lowered == "month") return Translatable::localized("salary-period-monthly");
  if (lowered == "year") return Translatable::localized("salary-period-annually");
  return Translatable::localized("salary-period-unknown");
}

std::string salaryRange(double from, double to, std::string_view currencyCode,
                        std::string_view period, std::string_view defaultCurrencyCode) {
  return Formattable::joinNonEmpty(
      {amountText(from, currencyCode, defaultCurrencyCode), "-",
       amountText(to, currencyCode, defaultCurrencyCode), salaryPeriod(period)},
      " ");
}

std::string payRate(double from, double to, std::string_view currencyCode,
                    std::string_view defaultCurrencyCode) {
  // Compares the raw amounts before formatting: 50 and 50 give one amount, 50 and 60 give both
  // with a dash.
  if (from == to) return amountText(from, currencyCode, defaultCurrencyCode);
  return Formattable::joinNonEmpty({amountText(from, currencyCode, defaultCurrencyCode), "-",
                                    amountText(to, currencyCode, defaultCurrencyCode)},
                                   " ");
}

std::string feePercent(double percent) {
  return Formatting::format(percent, *Formatting::percentValueFormatter());
}

std::string feeRate(double amount, std::string_view currencyCode,
                    std::string_view defaultCurrencyCode) {
  return amountText(amount, currencyCode, defaultCurrencyCode);
}

std::string getCurrencySymbol(std::string_view currencyCode, std::string_view defaultCurrencyCode) {
  // Same fallback as for amounts, so an empty record code gives the default currency's symbol.
  const std::string_view code = chosenCode(currencyCode, defaultCurrencyCode);
  return Locale(code).localizedStringForCurrencySymbol(code).value_or("");
}

}  // namespace SalaryFormatter
