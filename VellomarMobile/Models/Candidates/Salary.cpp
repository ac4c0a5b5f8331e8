#include "VellomarMobile/Models/Candidates/Salary.h"

#include "VellomarMobile/Foundation/SalaryFormatter.h"

std::string Salary::value(std::string_view defaultCurrencyCode) const {
  return SalaryFormatter::salary(rate, currencyCode, ratePer, defaultCurrencyCode);
}
