/*
 * Checks how a salary range is written as one line of text, and how the record is built from a
 * query result and coded as JSON. The text tests use a fixture that supplies the period names and
 * skips itself outside the locale its expectations were written for. The record test formats
 * nothing, so it stands outside the fixture and runs in any locale.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Platform/Foundation/JSONCoding.h"
#include "Platform/Foundation/Locale.h"
#include "Tests/VellomarMobile/Models/TranslationTable.h"
#include "VellomarMobile/Models/Shared/SalaryRange.h"

// The amounts are written in the device's locale; the expected texts are
// those of English (Australia), in which this folder's tests run.
namespace {

struct FakeSalaryRange {
  double rateLow() const { return 50000; }
  double rateHigh() const { return 60000; }
  std::string ratePer() const { return "YEAR"; }
  std::string currencyCode() const { return "AUD"; }
};

class SalaryRangeTest : public testing::Test {
 protected:
  void SetUp() override {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // en_AU passes with or without a suffix. Skipping in SetUp keeps the test body from running.
    if (Locale::current().identifier().rfind("en_AU", 0) != 0) {
      GTEST_SKIP() << "expectations exist for en_AU, not " << Locale::current().identifier();
    }
  }

  // Being a member, the table is built before each test body and lives until after it; the tests
  // never refer to it by name.
  TranslationTable table_{R"(
"salary-period-hourly" = "per hour";
"salary-period-daily" = "per day";
"salary-period-weekly" = "per week";
"salary-period-monthly" = "per month";
"salary-period-annually" = "per year";
"salary-period-unknown" = "";
)"};
};

TEST_F(SalaryRangeTest, OneLineText) {
  struct Case {
    SalaryRange range;
    const char* defaultCode;
    std::string text;
  };
  // An empty currency code falls back to the default, as in the second row. The third row keeps
  // the plain dollar sign although the default is USD, and the fourth writes the code and a
  // no-break space although the default is AUD. Equal or reversed ends are neither merged nor
  // swapped, and 12.5 is not padded to two decimals.
  const Case cases[] = {
      {{50000, 60000, "YEAR", "AUD"}, "AUD", "$50,000 - $60,000 per year"},
      {{50000, 60000, "YEAR", ""}, "AUD", "$50,000 - $60,000 per year"},
      {{50000, 60000, "YEAR", "AUD"}, "USD", "$50,000 - $60,000 per year"},
      {{50, 60, "hour", "USD"}, "AUD", "USD\u00A050 - USD\u00A060 per hour"},
      {{45000, 45000, "year", "AUD"}, "AUD", "$45,000 - $45,000 per year"},
      {{70000, 60000, "year", "AUD"}, "AUD", "$70,000 - $60,000 per year"},
      {{12.5, 12, "hour", "AUD"}, "AUD", "$12.5 - $12 per hour"},
      {{0, 0, "day", "AUD"}, "AUD", "$0 - $0 per day"},
      {{500, 600, "Week", "AUD"}, "AUD", "$500 - $600 per week"},
      {{5000, 6000, "MONTH", "AUD"}, "AUD", "$5,000 - $6,000 per month"},
  };
  for (const Case& testCase : cases) {
    // The distance from the start of the array is the row number, so a failure names its row.
    SCOPED_TRACE(testing::Message() << "row " << &testCase - cases);
    EXPECT_EQ(testCase.range.value(testCase.defaultCode), testCase.text);
  }
}

TEST_F(SalaryRangeTest, OnlyTheFivePeriodsAreKnown) {
  for (const char* period : {"hour", "Hour", "HOUR"}) {
    EXPECT_EQ((SalaryRange{20, 30, period, "AUD"}.value("AUD")), "$20 - $30 per hour") << period;
  }
  // An unknown period has an empty text here, which is left out.
  for (const char* period : {"hourly", "per hour", ""}) {
    // The space before the period goes too: the text ends right after $30.
    EXPECT_EQ((SalaryRange{20, 30, period, "AUD"}.value("AUD")), "$20 - $30") << period;
  }
}

TEST(SalaryRangeRecordTest, BuiltFromAQueryResultAndCoded) {
  const SalaryRange range = SalaryRange::from(FakeSalaryRange{});
  EXPECT_EQ(range, (SalaryRange{50000, 60000, "YEAR", "AUD"}));
  EXPECT_FALSE(SalaryRange::from(std::optional<FakeSalaryRange>()));

  const std::string text = JSONEncoder().encodeToString(SalaryRange{12.5, 20, "hour", "AUD"});
  // The rates are floating-point numbers, so the whole amount 20 is written as 20.0.
  EXPECT_EQ(text, R"({"rateLow":12.5,"rateHigh":20.0,"ratePer":"hour","currencyCode":"AUD"})");
  EXPECT_EQ(JSONDecoder().decode<SalaryRange>(text), (SalaryRange{12.5, 20, "hour", "AUD"}));
  // Formatting accepts an empty currency code, but decoding does not accept a missing one.
  EXPECT_THROW(JSONDecoder().decode<SalaryRange>(R"({"rateLow":1,"rateHigh":2,"ratePer":"hour"})"),
               DecodingError);
}

}  // namespace
