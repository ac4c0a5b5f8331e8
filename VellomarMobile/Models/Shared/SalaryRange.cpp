#include "VellomarMobile/Models/Shared/SalaryRange.h"

#include "VellomarMobile/Foundation/SalaryFormatter.h"

std::string SalaryRange::value(std::string_view defaultCurrencyCode) const {
  return SalaryFormatter::salaryRange(rateLow, rateHigh, currencyCode, ratePer,
                                      defaultCurrencyCode);
}
