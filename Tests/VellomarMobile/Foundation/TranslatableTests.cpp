#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Platform/Foundation/Bundle.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

// The flag as the process started with it, before any test could change it.
const bool corporateAtStart = Translatable::isCorporate;

class TranslatableTest : public testing::Test {
 protected:
  void SetUp() override {
    directory_ = std::filesystem::temp_directory_path() /
                 ("translatable-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(directory_ / "en.lproj");
    std::ofstream(directory_ / "Info.json") << R"({"CFBundleDevelopmentRegion": "en"})";
    std::ofstream(directory_ / "en.lproj" / "Localizable.strings") << R"(
"both" = "Candidate";
"both-corporate" = "Employee";
"plain-only" = "Placement";
"corporate-only-corporate" = "Hire";
"empty-plain" = "";
"greeting" = "Hello, %@";
"count" = "%d records";
"count-one" = "%d record";
"count-one-corporate" = "%d hire";
"two-values" = "%@ of %@";
"three-values" = "%@, %@ and %@";
"recent" = "Recent %@";
"tab-jobs" = "Jobs";
"tab-jobs-corporate" = "Vacancies";
)";
    Translatable::setBundle(Bundle::atPath(directory_));
    savedFlag_ = Translatable::isCorporate;
  }

  void TearDown() override {
    Translatable::isCorporate = savedFlag_;
    Translatable::setBundle(nullptr);
    std::filesystem::remove_all(directory_);
  }

  std::filesystem::path directory_;
  bool savedFlag_ = true;
};

TEST_F(TranslatableTest, CorporateWordingIsOnBeforeAnyUserIsRegistered) {
  EXPECT_TRUE(corporateAtStart);
}

TEST_F(TranslatableTest, PlainLookup) {
  Translatable::isCorporate = false;
  EXPECT_EQ(Translatable::localized("both"), "Candidate");
  EXPECT_EQ(Translatable::localized("plain-only"), "Placement");
  EXPECT_EQ(Translatable::localized("missing"), "missing");
  // A corporate entry alone is not used without the corporate flag.
  EXPECT_EQ(Translatable::localized("corporate-only"), "corporate-only");
}

TEST_F(TranslatableTest, CorporateLookupPrefersTheCorporateEntry) {
  Translatable::isCorporate = true;
  EXPECT_EQ(Translatable::localized("both"), "Employee");
  EXPECT_EQ(Translatable::localized("plain-only"), "Placement");
  EXPECT_EQ(Translatable::localized("corporate-only"), "Hire");
  // Neither entry: the key itself, not the corporate key.
  EXPECT_EQ(Translatable::localized("missing"), "missing");
  // An empty plain text falls back to the corporate key (the table's rule
  // for a lookup with an empty default).
  EXPECT_EQ(Translatable::localized("empty-plain"), "empty-plain-corporate");
}

TEST_F(TranslatableTest, FlagChangesAffectLaterLookupsOnly) {
  Translatable::isCorporate = true;
  const std::string before = Translatable::localized("both");
  Translatable::isCorporate = false;
  EXPECT_EQ(before, "Employee");
  EXPECT_EQ(Translatable::localized("both"), "Candidate");
}

TEST_F(TranslatableTest, FillsFormatsWithValues) {
  Translatable::isCorporate = false;
  EXPECT_EQ(Translatable::localized("greeting", std::string_view("Ada")), "Hello, Ada");
  // Integers are written without grouping separators.
  EXPECT_EQ(Translatable::localized("count", std::int64_t{1234}), "1234 records");
  EXPECT_EQ(Translatable::localizedWithValues("two-values", {"3", "7"}), "3 of 7");
  // A missing format key is used as the format itself.
  EXPECT_EQ(Translatable::localized("missing %@", std::string_view("x")), "missing x");
}

TEST_F(TranslatableTest, ACountTakesItsLanguagesPluralForm) {
  Translatable::isCorporate = false;
  EXPECT_EQ(Translatable::localized("count", std::int64_t{1}), "1 record");
  for (const std::int64_t other : {0, 2, 11, 21}) {
    EXPECT_EQ(Translatable::localized("count", other), std::to_string(other) + " records");
  }
  Translatable::isCorporate = true;
  EXPECT_EQ(Translatable::localized("count", std::int64_t{1}), "1 hire");
  // Without a plural form the one text serves every count.
  EXPECT_EQ(Translatable::localized("greeting", std::int64_t{1}), "Hello, 1");
}

TEST(TranslatableAppTable, CountedRecordTextsAgreeWithTheirCount) {
  Translatable::setBundle(nullptr);
  const bool corporate = Translatable::isCorporate;
  struct Case {
    const char* key;
    std::int64_t count;
    const char* text;
  };
  for (const bool flag : {false, true}) {
    Translatable::isCorporate = flag;
    for (const Case c : {Case{"detail-view-other-detail-format", 1, "1 field"},
                         Case{"detail-view-other-detail-format", 2, "2 fields"},
                         Case{"detailskills-count-skills-listed", 1, "1 skill listed"},
                         Case{"detailskills-count-skills-listed", 3, "3 skills listed"},
                         Case{"detail-view-company-detail-format", 1, "1 subsidiary"},
                         Case{"detail-view-company-detail-format", 4, "4 subsidiaries"}}) {
      EXPECT_EQ(Translatable::localized(c.key, c.count), c.text) << c.key << " " << c.count;
    }
  }
  Translatable::isCorporate = corporate;
}

TEST_F(TranslatableTest, ValueKeysAreResolvedWithTheSameRules) {
  Translatable::isCorporate = true;
  EXPECT_EQ(Translatable::localizedWithValueKey("recent", "tab-jobs"), "Recent Vacancies");
  // A value key the table lacks fills in its own text.
  EXPECT_EQ(Translatable::localizedWithValueKey("recent", "tab-missing"), "Recent tab-missing");
  EXPECT_EQ(Translatable::localizedWithValueKeys("two-values", {"tab-jobs", "both"}),
            "Vacancies of Employee");
}

// Translated formats are not trusted: a format with more placeholders than
// values, or with printf conversions that would read memory, never reads
// beyond the values given.
TEST_F(TranslatableTest, FormatsNeverReadBeyondTheValuesGiven) {
  Translatable::isCorporate = false;
  EXPECT_EQ(Translatable::localizedWithValues("three-values", {"a"}), "a, %@ and %@");
  EXPECT_EQ(Translatable::localizedWithValues("greeting", {}), "Hello, %@");
  EXPECT_EQ(Translatable::localized("%s%s%n%p", std::string_view("x")), "x%s%n%p");
  // Values beyond the placeholders are ignored.
  EXPECT_EQ(Translatable::localizedWithValues("greeting", {"Ada", "Lovelace"}), "Hello, Ada");
}

}  // namespace
