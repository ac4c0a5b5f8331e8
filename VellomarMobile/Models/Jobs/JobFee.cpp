/*
 * Builds the texts of a job's fee rows, choosing between percentage and money by the fee type and
 * leaving number and currency formatting to SalaryFormatter. Each money text passes on both the
 * fee's own currency code and the caller's default.
 */
#include "VellomarMobile/Models/Jobs/JobFee.h"

#include "VellomarMobile/Foundation/SalaryFormatter.h"
#include "VellomarMobile/Foundation/Translatable.h"

std::string JobFee::amountTitle(std::string_view defaultCurrencyCode) const {
  if (rateTypeEnum == VellomarAPI::FeeRateTypeEnum::percentage) {
    // Unlike the other branch, this returns an unlocalised key, so the caller must still look it
    // up.
    return "jobdetailview-detail-fee-percent-title";
  }
  return Translatable::localized(
      "jobdetailview-detail-fee-amount-title",
      SalaryFormatter::getCurrencySymbol(currencyCode, defaultCurrencyCode));
}

std::string JobFee::amountValue(std::string_view defaultCurrencyCode) const {
  if (rateTypeEnum == VellomarAPI::FeeRateTypeEnum::percentage) {
    return SalaryFormatter::feePercent(rate);
  }
  return SalaryFormatter::feeRate(rate, currencyCode, defaultCurrencyCode);
}

std::string JobFee::estimatedFeePerJob(std::string_view defaultCurrencyCode) const {
  return SalaryFormatter::feeRate(estimatedTotal, currencyCode, defaultCurrencyCode);
}

std::string JobFee::estimatedTotalValue(std::int64_t numberOfJobs,
                                        std::string_view defaultCurrencyCode) const {
  // The count is converted first so that the product is computed in double: 3 jobs at 1500.5 give
  // 4501.5.
  return SalaryFormatter::feeRate(static_cast<double>(numberOfJobs) * estimatedTotal, currencyCode,
                                  defaultCurrencyCode);
}

std::string JobFee::chargeRateValue(double payRate, std::string_view defaultCurrencyCode) const {
  // Only an exact zero gives no text; a rate of 5 with a pay rate of 20 is formatted as 25.
  if (rate == 0.0) return {};
  return SalaryFormatter::feeRate(rate + payRate, currencyCode, defaultCurrencyCode);
}
