/*
 * Checks the smaller parts that make up a job: salary, fee, duration, start, work shift,
 * qualifiers, skill tags and classification. For most of them it tests the text shown to the user
 * and the JSON form, and for some the conversion from a query result. Tests of translated labels
 * first set up a table from one shared set of strings, and amounts are compared through a helper
 * that uses the app's own formatter. Two rules recur: absent optional parts are left out of the
 * JSON, and conversion from a query tolerates unknown values that decoding refuses.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Foundation/JSONCoding.h"
#include "Tests/VellomarMobile/Models/TranslationTable.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/SalaryFormatter.h"
#include "VellomarMobile/Models/Jobs/Job.h"

namespace {

using VellomarAPI::FeeRateTypeEnum;
using VellomarAPI::JobDurationUnitEnum;
using VellomarAPI::PlacementTypeEnum;
using VellomarAPI::SalaryRateTypeEnum;
using Json = nlohmann::json;

// The raw string needs its own delimiter because the text contains a bracket followed by a quote,
// as in "Fee Amount (%@)", which would end a plain raw string.
constexpr const char* jobStrings = R"strings("salary-rate-type-enum-hour-value" = "Hourly";
"salary-rate-type-enum-day-value" = "Daily";
"salary-rate-type-enum-year-value" = "Annual";
"fee-rate-type-enum-fixed-fee-value" = "Fixed Fee";
"jobdetailview-detail-unit-hours-per-unit-title" = "Hours per %@";
"jobdetailview-detail-unit-days-per-unit-title" = "Days per %@";
"jobduration-per-unit-day" = "Day";
"jobduration-per-unit-week" = "Week";
"jobdetailview-detail-fee-amount-title" = "Fee Amount (%@)";
"job-duration-weeks-value-format" = "%d weeks";
"detailview-detail-skills-all" = "Match all skills";
"detailview-detail-skills-any" = "Match any skill";)strings";

// An amount as money in pounds, in the device's locale.
std::string money(double amount) {
  // How money is written depends on the locale, so expected amounts go through the same formatter
  // instead of being spelled out.
  return SalaryFormatter::feeRate(amount, "GBP", "");
}

// The shape of the work-shift selection set.
struct FakeWorkShift {
  std::optional<std::vector<int>> days;
  std::optional<std::string> startTime() const { return "09:00:00"; }
  std::optional<std::string> formattedStartTime() const { return "9:00 AM"; }
  std::optional<std::string> endTime() const { return std::nullopt; }
  std::optional<std::string> formattedEndTime() const { return std::nullopt; }
  std::optional<std::vector<std::string>> weekDays() const {
    // Not a real day, so it would show if the displayed days were taken from these names. They
    // come from the numbers instead.
    return std::vector<std::string>{"Funday"};
  }
  std::optional<std::vector<int>> numberedWeekDays() const { return days; }
};

TEST(JobSalaryTest, LabelsTheRateAndTheWorkingTime) {
  TranslationTable table(jobStrings);
  // A permanent placement is paid yearly whatever the period says.
  EXPECT_EQ(displayValue(SalaryRateTypeEnum::hour, PlacementTypeEnum::permanent), "Annual");
  // An unspecified period is labelled just for a permanent placement; the next two checks show it
  // empty without one.
  EXPECT_EQ(displayValue(SalaryRateTypeEnum::notSpecified, PlacementTypeEnum::permanent), "Annual");
  EXPECT_EQ(displayValue(SalaryRateTypeEnum::notSpecified, std::nullopt), "");
  EXPECT_EQ(displayValue(SalaryRateTypeEnum::notSpecified, PlacementTypeEnum::contract), "");
  EXPECT_EQ(displayValue(SalaryRateTypeEnum::hour, PlacementTypeEnum::contract), "Hourly");

  JobSalary salary{.rateLow = 80000,
                   .rateHigh = 95000,
                   .ratePerEnum = SalaryRateTypeEnum::hour,
                   .timePerWeek = 5};
  // The time is shown with two decimals, even for a whole number.
  EXPECT_EQ(salary.timePerWeekValue(), "5.00");
  salary.timePerWeek = 37.5;
  EXPECT_EQ(salary.timePerWeekValue(), "37.50");
  // The pay period picks "Hours" or "Days", and the duration unit fills the part after "per". An
  // hourly rate with a unit of days therefore reads "Hours per Day".
  EXPECT_EQ(salary.timePerWeekTitle(JobDurationUnitEnum::days), "Hours per Day");
  salary.ratePerEnum = SalaryRateTypeEnum::day;
  EXPECT_EQ(salary.timePerWeekTitle(JobDurationUnitEnum::weeks), "Days per Week");
  // Periods other than hour and day have no title. The loop ends on the yearly one, which is why
  // "YEAR" appears in the encoded text further down.
  for (SalaryRateTypeEnum other : {SalaryRateTypeEnum::notSpecified, SalaryRateTypeEnum::week,
                                   SalaryRateTypeEnum::month, SalaryRateTypeEnum::year}) {
    salary.ratePerEnum = other;
    EXPECT_EQ(salary.timePerWeekTitle(JobDurationUnitEnum::days), "");
  }

  // The first currency is empty, so the second is used.
  EXPECT_EQ(salary.payRate("", "GBP"), money(80000) + " - " + money(95000));
  // A low rate above the high one is shown in the order given, without swapping.
  EXPECT_EQ((JobSalary{.rateLow = 50, .rateHigh = 40}).payRate("", "GBP"),
            money(50) + " - " + money(40));
  // Equal ends collapse to one amount. The first currency is given here, so "AUD" is ignored.
  EXPECT_EQ((JobSalary{.rateLow = 50, .rateHigh = 50}).payRate("GBP", "AUD"), money(50));

  const std::string text = JSONEncoder().encodeToString(salary);
  // Whole amounts are written with a decimal part, as 80000.0, and an empty currency code is still
  // written.
  EXPECT_EQ(
      text,
      R"({"rateLow":80000.0,"rateHigh":95000.0,"ratePerEnum":"YEAR","currencyCode":"","timePerWeek":37.5})");
  // timePerWeek is missing, and this key is required.
  EXPECT_THROW(JSONDecoder().decode<JobSalary>(
                   R"({"rateLow":1,"rateHigh":2,"ratePerEnum":"HOUR","currencyCode":""})"),
               DecodingError);
}

TEST(JobFeeTest, ShowsTheFeeAsAPercentageOrMoney) {
  TranslationTable table(jobStrings);
  const JobFee percent{
      .rateTypeEnum = FeeRateTypeEnum::percentage, .rate = 20, .estimatedTotal = 1000};
  // The strings hold no entry for this key, so the key itself comes back as the title.
  EXPECT_EQ(percent.amountTitle("AUD"), "jobdetailview-detail-fee-percent-title");
  EXPECT_EQ(percent.amountValue("AUD"), "20");
  EXPECT_EQ(percent.estimatedFeePerJob("GBP"), money(1000));
  // The estimate is for one job and is multiplied by the number of jobs: 3 times 1000 is 3000. No
  // jobs give zero as money, not an empty text.
  EXPECT_EQ(percent.estimatedTotalValue(3, "GBP"), money(3000));
  EXPECT_EQ(percent.estimatedTotalValue(0, "GBP"), money(0));
  EXPECT_EQ(percent.chargeRateValue(40, "GBP"), money(60));

  // The fee's own currency wins over the default one.
  const JobFee fixed{.rateTypeEnum = FeeRateTypeEnum::fixedFee, .rate = 0, .currencyCode = "GBP"};
  EXPECT_EQ(fixed.amountTitle("AUD"),
            "Fee Amount (" + SalaryFormatter::getCurrencySymbol("GBP", "") + ")");
  // A fee of zero is still shown as an amount, here in the fee's own pounds.
  EXPECT_EQ(fixed.amountValue("AUD"), money(0));
  // With no rate to add there is no charge rate to show, so the text is empty.
  EXPECT_EQ(fixed.chargeRateValue(40, "AUD"), "");
  // Negative zero compares equal to zero, so it gives the same empty text.
  EXPECT_EQ((JobFee{.rate = -0.0}).chargeRateValue(40, "AUD"), "");
  EXPECT_EQ(displayValue(FeeRateTypeEnum::fixedFee), "Fixed Fee");
  EXPECT_EQ(displayValue(FeeRateTypeEnum::notSpecified), "");
  EXPECT_FALSE(isTypeMargin(FeeRateTypeEnum::fixedFee));
  EXPECT_TRUE(isTypeMargin(FeeRateTypeEnum::weeklyMargin));
  // "TIP" is no known rate type, and decoding refuses it instead of choosing a fallback.
  EXPECT_THROW(JSONDecoder().decode<JobFee>(
                   R"({"rateTypeEnum":"TIP","rate":1,"estimatedTotal":2,"currencyCode":""})"),
               DecodingError);
}

TEST(JobDurationTest, ShowsThePeriodInItsUnitOrAlone) {
  TranslationTable table(jobStrings);
  EXPECT_EQ((JobDuration{1, JobDurationUnitEnum::weeks}).value(), "1 weeks");
  // Without a unit the number stands alone.
  EXPECT_EQ((JobDuration{6, std::nullopt}).value(), "6");
  EXPECT_EQ(perUnitValue(JobDurationUnitEnum::weeks), "Week");

  struct Source {
    std::optional<GraphQLEnum<JobDurationUnitEnum>> unit;
    std::int64_t period() const { return 6; }
    std::optional<GraphQLEnum<JobDurationUnitEnum>> unitEnum() const { return unit; }
  };
  // The query side can hold a unit that the schema does not know; the conversion turns it into no
  // unit and keeps the period.
  EXPECT_EQ(JobDuration::from(Source{GraphQLEnum<JobDurationUnitEnum>("FORTNIGHTS")}).unitEnum,
            std::nullopt);
  EXPECT_EQ(JobDuration::from(Source{GraphQLEnum<JobDurationUnitEnum>("MONTHS")}).unitEnum,
            JobDurationUnitEnum::months);
  EXPECT_EQ(JSONEncoder().encodeToString(JobDuration{6, std::nullopt}), R"({"period":6})");
}

TEST(JobStartTest, ShowsItsDateWhateverElseItHolds) {
  const Date date = *toIsoDate("2025-04-09T12:00:00.000Z");
  // Noon UTC is far from midnight, so the calendar date stays the same in most time zones.
  const JobStart immediate{.isImmediate = true, .startDate = date};
  const JobStart later{.relativeDuration = JobDuration{2, JobDurationUnitEnum::weeks},
                       .startDate = date};
  // The day comes before the month: 9 April 2025.
  EXPECT_EQ(immediate.startDateValue(), "9/4/25");
  EXPECT_EQ(later.startDateValue(), immediate.startDateValue());

  JSONEncoder encoder;
  // Both sides need the same date strategy. This one has no fractional seconds, and the date is a
  // whole second, so nothing is lost.
  encoder.dateEncodingStrategy = DateEncodingStrategy::iso8601();
  JSONDecoder decoder;
  decoder.dateDecodingStrategy = DateDecodingStrategy::iso8601();
  const JobStart read = decoder.decode<JobStart>(encoder.encodeToString(later));
  EXPECT_EQ(read.startDate, date);
  ASSERT_TRUE(read.relativeDuration);
  EXPECT_EQ(read.relativeDuration->unitEnum, JobDurationUnitEnum::weeks);
  EXPECT_EQ(Json::parse(encoder.encodeToString(immediate)).count("relativeDuration"), 0u);
}

TEST(JobWorkShiftTest, ShowsTheNumberedDaysInTheServicesOrder) {
  // Days are numbered from 0 for Sunday to 6 for Saturday. The service's order is kept, so the 0
  // at the end puts Sunday last.
  const JobWorkShift week = JobWorkShift::from(FakeWorkShift{std::vector{1, 2, 3, 4, 5, 6, 0}});
  ASSERT_TRUE(week.numberedWeekDays);
  EXPECT_EQ(week.numberedWeekDays->back(), JobWeekDay::Sun);
  EXPECT_EQ(week.daysOfWeek(), "Mon, Tue, Wed, Thur, Fri, Sat, Sun");
  EXPECT_EQ(JobWorkShift::from(FakeWorkShift{std::vector{4}}).daysOfWeek(), "Thur");
  // A repeated day is shown twice; the list is not reduced to distinct days.
  EXPECT_EQ(JobWorkShift::from(FakeWorkShift{std::vector{1, 1}}).daysOfWeek(), "Mon, Mon");
  // A number that names no day is left out.
  EXPECT_EQ(JobWorkShift::from(FakeWorkShift{std::vector{7, 1, -1}}).daysOfWeek(), "Mon");
  // A missing list and an empty one show the same text but stay distinct in JSON: the first leaves
  // the key out, the second writes [].
  const JobWorkShift none = JobWorkShift::from(FakeWorkShift{std::nullopt});
  const JobWorkShift empty = JobWorkShift::from(FakeWorkShift{std::vector<int>{}});
  EXPECT_EQ(none.daysOfWeek(), "");
  EXPECT_EQ(empty.daysOfWeek(), "");
  EXPECT_EQ(JSONEncoder().encodeToString(none),
            R"({"startTime":"09:00:00","formattedStartTime":"9:00 AM","weekDays":["Funday"]})");
  EXPECT_EQ(
      JSONEncoder().encodeToString(empty),
      R"({"startTime":"09:00:00","formattedStartTime":"9:00 AM","weekDays":["Funday"],"numberedWeekDays":[]})");

  EXPECT_EQ(JSONDecoder().decode<JobWorkShift>(R"({"numberedWeekDays":[0,6]})").daysOfWeek(),
            "Sun, Sat");
  EXPECT_FALSE(JSONDecoder().decode<JobWorkShift>(R"({"numberedWeekDays":null})").numberedWeekDays);
  // Decoding is stricter than the conversion above: 7 makes it fail, where from() drops the
  // number.
  EXPECT_THROW(JSONDecoder().decode<JobWorkShift>(R"({"numberedWeekDays":[7]})"), DecodingError);
  EXPECT_THROW(JSONDecoder().decode<JobWorkShift>(R"({"startTime":9})"), DecodingError);
  EXPECT_FALSE(jobWeekDay(7));
  EXPECT_FALSE(jobWeekDay(-1));
}

TEST(JobQualifierTest, TitlesMarkMandatoryRequirements) {
  EXPECT_EQ((JobAttachmentQualifier{"License", true}).mandatory(), "License*");
  EXPECT_EQ((JobAttachmentQualifier{"License", false}).mandatory(), "License");
  // The star is added even to an empty title.
  EXPECT_EQ((JobAttachmentQualifier{"", true}).mandatory(), "*");
  EXPECT_EQ((JobAttachmentQualifier{"", false}).mandatory(), "");

  JobCustomFieldQualifier field{.id = 1,
                                .name = "Stack",
                                .isMandatory = true,
                                .requiredValues = std::vector<std::string>{"HTML", "Css"}};
  EXPECT_EQ(field.mandatory(), "Stack*");
  EXPECT_EQ(field.requiredText(), "HTML, Css");
  JobCustomFieldQualifier absent = field;
  // Both variants show an empty text, yet they must not compare equal, since one has no list and
  // the other a list of nothing.
  absent.requiredValues.reset();
  JobCustomFieldQualifier empty = field;
  empty.requiredValues = std::vector<std::string>{};
  EXPECT_EQ(absent.requiredText(), "");
  EXPECT_EQ(empty.requiredText(), "");
  EXPECT_NE(absent, empty);
  // Four insertions with one duplicate leave three elements. This relies on equal qualifiers
  // having equal hashes, and on equality telling an absent list from an empty one.
  std::unordered_set<JobCustomFieldQualifier> set{field, absent, empty, field};
  EXPECT_EQ(set.size(), 3u);

  EXPECT_EQ(JSONEncoder().encodeToString(JobQualifier{}), "{}");
  // Empty lists are written, while the default qualifier above has neither list and encodes to an
  // empty object.
  EXPECT_EQ(JSONEncoder().encodeToString(JobQualifier{std::vector<JobAttachmentQualifier>{},
                                                      std::vector<JobCustomFieldQualifier>{}}),
            R"({"attachmentQualifiers":[],"customFieldQualifiers":[]})");
  // requiredValues may be missing and reads as none, whereas the missing id below is refused.
  EXPECT_FALSE(JSONDecoder()
                   .decode<JobCustomFieldQualifier>(R"({"id":1,"name":"A","isMandatory":false})")
                   .requiredValues);
  EXPECT_THROW(JSONDecoder().decode<JobCustomFieldQualifier>(R"({"name":"A","isMandatory":false})"),
               DecodingError);
}

TEST(JobSkillTagsTest, ListsTheTagsThatAreNotEmpty) {
  TranslationTable table(jobStrings);
  EXPECT_EQ((JobSkillTags{{"Design", "Code", "Swim"}, true}).list(), "Design, Code, Swim");
  // An empty tag is dropped together with its separator.
  EXPECT_EQ((JobSkillTags{{"Design", "", "Swim"}, false}).list(), "Design, Swim");
  EXPECT_EQ((JobSkillTags{{"", ""}, false}).list(), "");
  // A single space counts as text, because tags are not trimmed before the check.
  EXPECT_EQ((JobSkillTags{{" "}, false}).list(), " ");
  // The flag alone picks the wording, so a match type is given even when there are no tags.
  EXPECT_EQ((JobSkillTags{{}, true}).matchType(), "Match all skills");
  EXPECT_EQ((JobSkillTags{{"Go"}, false}).matchType(), "Match any skill");
}

TEST(JobClassificationTest, NestedPartsAreLeftOutWhenAbsent) {
  const JobCategory category{71, "IT", std::nullopt};
  EXPECT_EQ(JSONEncoder().encodeToString(category), R"({"id":71,"name":"IT"})");
  // A null subcategory equals one that was left out.
  EXPECT_EQ(JSONDecoder().decode<JobCategory>(R"({"id":71,"name":"IT","subcategory":null})"),
            category);
  // This id does not fit in 32 bits, so the round trip shows that ids keep their full 64-bit
  // range.
  const JobLocation location{5000000000LL, "", JobArea{1, "North"}};
  EXPECT_EQ(JSONDecoder().decode<JobLocation>(JSONEncoder().encodeToString(location)), location);
  EXPECT_THROW(JSONDecoder().decode<JobStage>(R"({"id":1})"), DecodingError);

  const JobInterviewEvaluationTemplate evaluation{"1", "Panel", false};
  EXPECT_EQ(JSONEncoder().encodeToString(evaluation),
            R"({"templateId":"1","name":"Panel","isUserTemplate":false})");
  // The template's id is text even though it looks like a number, so a bare 1 is refused.
  EXPECT_THROW(JSONDecoder().decode<JobInterviewEvaluationTemplate>(
                   R"({"templateId":1,"name":"Panel","isUserTemplate":false})"),
               DecodingError);
  EXPECT_THROW(
      JSONDecoder().decode<JobInterviewEvaluationTemplate>(R"({"templateId":"1","name":"P"})"),
      DecodingError);
}

}  // namespace
