/*
 * Compares formatted dates, amounts, percentages, currency names and salary lines with exact
 * English and German texts. The fixture reads the current locale once per test, and expected()
 * then picks the matching text. Dates are built from local clock fields, so the results do not
 * depend on the device's zone. The escaped spaces are part of the expectations: U+202F stands
 * before PM, and U+00A0 before a German currency sign.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/DateComponents.h"
#include "Platform/Foundation/Locale.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/SalaryFormatter.h"

// Texts that follow the device's locale. The tests run once in American
// English and once in German (see this folder's build file) and hold the
// expected text for both; in any other locale they are skipped.
namespace {

class LocalisedFormatting : public testing::Test {
 protected:
  void SetUp() override {
    locale_ = Locale::current().identifier();
    if (locale_ != "en_US" && locale_ != "de_DE") {
      // A skip in SetUp keeps the test body from running, so expected() only has to tell two
      // locales apart.
      GTEST_SKIP() << "expectations exist for en_US and de_DE, not " << locale_;
    }
  }

  std::string expected(std::string_view english, std::string_view german) const {
    return std::string(locale_ == "de_DE" ? german : english);
  }

  // 5 March 2024, 14:07 on the device's clock.
  static Date sampleDate() {
    // An afternoon hour tells the 12-hour from the 24-hour clock, and a day different from the
    // month shows their order. Seconds are left unset and print as 00.
    return *Calendar::current().dateFrom(
        DateComponents{.year = 2024, .month = 3, .day = 5, .hour = 14, .minute = 7});
  }

  std::string locale_;
};

TEST_F(LocalisedFormatting, DateFormatters) {
  using namespace Formatting;
  struct Case {
    const SharedDateFormatter& formatter;
    std::string_view english;
    std::string_view german;
  };
  // Some patterns are fixed in part: timeFormatter gives 14:07 in English too, and
  // taskDateChangeFormatter pads the day to 05 in both languages.
  const Case cases[] = {
      {shortDateTimeDateFormatter(), "3/5/24, 2:07\u202FPM", "05.03.24, 14:07"},
      {shortDateTimeDateOnlyFormatter(), "3/5/24", "05.03.24"},
      {shortDateTimeTimeOnlyFormatter(), "2:07\u202FPM", "14:07"},
      {mediumDateTimeDateOnlyFormatter(), "Mar 5, 2024", "05.03.2024"},
      {mediumDateTimeTimeOnlyFormatter(), "2:07:00\u202FPM", "14:07:00"},
      {longDateTimeDateOnlyFormatter(), "March 5, 2024", "5. M\u00E4rz 2024"},
      {shortMonthNameDateFormatter(), "Mar", "M\u00E4rz"},
      {longYearDateFormatter(), "2024", "2024"},
      {timeFormatter(), "14:07", "14:07"},
      {calendarTitleDateFormatter(), "Tue, March 5", "Di., 5. M\u00E4rz"},
      {taskEntryDateFormatter(), "Tuesday, March 5, 2024", "Dienstag, 5. M\u00E4rz 2024"},
      {tasksFooterDateFormatter(), "March 5", "5. M\u00E4rz"},
      {taskDateChangeFormatter(), "Mar 05, 2024", "05. M\u00E4rz 2024"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(format(sampleDate(), *c.formatter), expected(c.english, c.german))
        << "pattern " << c.formatter->dateFormat();
  }
}

TEST_F(LocalisedFormatting, AmountsHaveAtMostTwoFractionDigits) {
  using Formatting::format;
  using Formatting::salaryValueFormatter;
  // Without an argument the result is the same currency as with "AUD". Fraction digits appear only
  // when needed: 1500 has none, 1500.5 has one, and 1234567.891 is cut to two.
  EXPECT_EQ(format(1500.0, *salaryValueFormatter()), expected("A$1,500", "1.500\u00A0AU$"));
  EXPECT_EQ(format(1500.5, *salaryValueFormatter("AUD")),
            expected("A$1,500.5", "1.500,5\u00A0AU$"));
  EXPECT_EQ(format(1234567.891, *salaryValueFormatter("EUR")),
            expected("\u20AC1,234,567.89", "1.234.567,89\u00A0\u20AC"));
}

TEST_F(LocalisedFormatting, PercentagesArePlainNumbers) {
  using Formatting::format;
  using Formatting::percentValueFormatter;
  EXPECT_EQ(format(12.5, *percentValueFormatter()), expected("12.5", "12,5"));
  EXPECT_EQ(format(1250, *percentValueFormatter()), "1250");
  // The trailing 5 is not rounded up: 12.345 gives 12.34.
  EXPECT_EQ(format(12.345, *percentValueFormatter()), expected("12.34", "12,34"));
}

TEST_F(LocalisedFormatting, CurrencyNames) {
  // The first code wins, and the second is used only when the first is empty.
  EXPECT_EQ(Formatting::currencyFullName("", "AUD"),
            expected("Australian Dollar", "Australischer Dollar"));
  EXPECT_EQ(Formatting::currencyFullName("EUR", "AUD"), expected("Euro", "Euro"));
  // An unknown code gives no name at all; it does not fall back to the second code.
  EXPECT_EQ(Formatting::currencyFullName("XQQ", "AUD"), std::nullopt);
}

TEST_F(LocalisedFormatting, SalaryLines) {
  // The period text is taken from the formatter, so these lines check its placement and not its
  // wording. It must not be empty, since an empty period is left out along with the space before
  // it.
  const std::string perYear = SalaryFormatter::salaryPeriod("year");
  ASSERT_FALSE(perYear.empty());

  // The record's currency wins; an empty one takes the default.
  EXPECT_EQ(SalaryFormatter::salary(85000, "", "YEAR", "AUD"),
            expected("A$85,000 ", "85.000\u00A0AU$ ") + perYear);
  EXPECT_EQ(SalaryFormatter::salary(85000, "EUR", "year", "AUD"),
            expected("\u20AC85,000 ", "85.000\u00A0\u20AC ") + perYear);
  // An unknown period has an empty text and is left out.
  EXPECT_EQ(SalaryFormatter::salary(85000, "", "NOT_SPECIFIED", "AUD"),
            expected("A$85,000", "85.000\u00A0AU$"));

  // Equal amounts still make a range; a pay rate shows one amount.
  EXPECT_EQ(SalaryFormatter::salaryRange(50, 50, "", "", "AUD"),
            expected("A$50 - A$50", "50\u00A0AU$ - 50\u00A0AU$"));
  // Each amount is formatted on its own, so only the upper one shows a fraction, while the period
  // follows once after the whole range.
  EXPECT_EQ(
      SalaryFormatter::salaryRange(80000, 90000.5, "GBP", "year", "AUD"),
      expected("\u00A380,000 - \u00A390,000.5 ", "80.000\u00A0\u00A3 - 90.000,5\u00A0\u00A3 ") +
          perYear);
  EXPECT_EQ(SalaryFormatter::payRate(45, 45, "", "AUD"), expected("A$45", "45\u00A0AU$"));
  // Two different pay amounts are joined as a range; only equal ones collapse into a single
  // amount.
  EXPECT_EQ(SalaryFormatter::payRate(45, 60.25, "", "AUD"),
            expected("A$45 - A$60.25", "45\u00A0AU$ - 60,25\u00A0AU$"));
  EXPECT_EQ(SalaryFormatter::feeRate(1200, "", "AUD"), expected("A$1,200", "1.200\u00A0AU$"));
  // The percentage comes without a percent sign, leaving it to the caller.
  EXPECT_EQ(SalaryFormatter::feePercent(15), "15");
  EXPECT_EQ(SalaryFormatter::feePercent(12.345), expected("12.34", "12,34"));
  EXPECT_EQ(SalaryFormatter::getCurrencySymbol("", "GBP"), "\u00A3");
}

}  // namespace
