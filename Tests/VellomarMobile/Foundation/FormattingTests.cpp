/*
 * Covers the parts of Formatting and SalaryFormatter whose results can be checked in any locale:
 * which formatters are shared, the ISO forms in UTC, and the mapping from period codes to
 * localized texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Foundation/Date.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/SalaryFormatter.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

TEST(Formatting, SharedFormattersAreMadeOnce) {
  EXPECT_EQ(Formatting::taskEntryDateFormatter(), Formatting::taskEntryDateFormatter());
  EXPECT_EQ(Formatting::timeFormatter(), Formatting::timeFormatter());
  EXPECT_NE(Formatting::timeFormatter(), Formatting::longYearDateFormatter());
  EXPECT_EQ(Formatting::iso8601(), Formatting::iso8601());
  EXPECT_EQ(Formatting::fullNameFormatter(), Formatting::fullNameFormatter());
  // Number formatters are made per call.
  EXPECT_NE(Formatting::percentValueFormatter(), Formatting::percentValueFormatter());
}

TEST(Formatting, IsoFormsInUtc) {
  // A quarter second is exact in binary, so the parsed date can be compared for equality.
  const Date date = Date::fromTimeIntervalSince1970(1709647620.25);  // 2024-03-05 14:07:00.250 UTC
  EXPECT_EQ(Formatting::iso8601FractionalSeconds()->string(date), "2024-03-05T14:07:00.250Z");
  EXPECT_EQ(Formatting::iso8601()->string(date), "2024-03-05T14:07:00Z");
  EXPECT_EQ(Formatting::iso8601FractionalSeconds()->date("2024-03-05T16:07:00.250+02:00"), date);
  // The form without fractions refuses text that has them instead of dropping them.
  EXPECT_EQ(Formatting::iso8601()->date("2024-03-05T14:07:00.250Z"), std::nullopt);
}

TEST(SalaryFormatter, PeriodsInAnyLetterCase) {
  const struct {
    const char* period;
    const char* key;
  } cases[] = {
      {"HOUR", "salary-period-hourly"},   {"day", "salary-period-daily"},
      {"Week", "salary-period-weekly"},   {"MONTH", "salary-period-monthly"},
      {"YEAR", "salary-period-annually"}, {"NOT_SPECIFIED", "salary-period-unknown"},
      {"", "salary-period-unknown"},      {"years", "salary-period-unknown"},
  };
  for (const auto& c : cases) {
    // The whole word must match whatever its case, so "years" falls to unknown just as an empty
    // code does.
    EXPECT_EQ(SalaryFormatter::salaryPeriod(c.period), Translatable::localized(c.key)) << c.period;
  }
  // Guards against different keys resolving to one text, which the table alone would not notice.
  EXPECT_NE(SalaryFormatter::salaryPeriod("hour"), SalaryFormatter::salaryPeriod("day"));
}

}  // namespace
