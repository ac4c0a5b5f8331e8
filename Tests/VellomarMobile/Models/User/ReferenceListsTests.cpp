#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "Platform/Foundation/JSONCoding.h"
#include "VellomarMobile/Models/User/AttachmentCategory.h"
#include "VellomarMobile/Models/User/SupportCenter.h"
#include "VellomarMobile/Models/User/WorkType.h"
#include "VellomarMobile/Models/User/Workflow.h"

namespace {

using VellomarAPI::PlacementTypeEnum;
using VellomarAPI::SalaryRateTypeEnum;

struct FakeSupportCenter {
  std::string center() const { return "Australia"; }
  std::string flag() const { return "\U0001F1E6\U0001F1FA"; }
  std::string phone() const { return "+61 2 5550 4477"; }
};

struct FakeWorkType {
  std::string salaryRate;
  std::string placement;

  std::string name() const { return "Contract"; }
  GraphQLEnum<SalaryRateTypeEnum> salaryRateTypeEnum() const {
    return GraphQLEnum<SalaryRateTypeEnum>(salaryRate);
  }
  GraphQLEnum<PlacementTypeEnum> placementTypeEnum() const {
    return GraphQLEnum<PlacementTypeEnum>(placement);
  }
};

struct FakeReferenceCategory {
  std::string category() const { return "Resume"; }
};

TEST(SupportCenterTest, MenuTextKeepsEveryPartAndSeparator) {
  struct Case {
    SupportCenter center;
    std::string menuText;
  };
  const Case cases[] = {
      {SupportCenter::from(FakeSupportCenter()), "\U0001F1E6\U0001F1FA Australia: +61 2 5550 4477"},
      {{"Australia", "", "+61 2 5550 4477"}, " Australia: +61 2 5550 4477"},
      {{"Australia", "AU", ""}, "AU Australia: "},
      {{"", "", ""}, " : "},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.menuText);
    EXPECT_EQ(testCase.center.menuText(), testCase.menuText);
  }
}

TEST(SupportCenterTest, EqualOnlyWhenAllThreeTextsAre) {
  const SupportCenter center{"Australia", "AU", "+61 2 5550 4477"};
  EXPECT_EQ(center, (SupportCenter{"Australia", "AU", "+61 2 5550 4477"}));
  EXPECT_NE(center, (SupportCenter{"Australia", "AU", "+61 2 5550 4478"}));
  EXPECT_NE(center, (SupportCenter{"australia", "AU", "+61 2 5550 4477"}));
}

TEST(AttachmentCategoryTest, TheTextIsTheIdentity) {
  const AttachmentCategory resume{"Resume"};
  EXPECT_EQ(resume, AttachmentCategory::from(FakeReferenceCategory()));
  EXPECT_EQ(std::hash<AttachmentCategory>()(resume),
            std::hash<AttachmentCategory>()(AttachmentCategory::from(FakeReferenceCategory())));
  EXPECT_NE(resume, AttachmentCategory{"resume"});

  EXPECT_EQ(AttachmentCategory::from(std::optional(FakeReferenceCategory())), resume);
  EXPECT_FALSE(AttachmentCategory::from(std::optional<FakeReferenceCategory>()));
}

TEST(WorkTypeTest, EnumsAreReadByTheirWireValues) {
  struct Case {
    std::string salaryRate, placement;
    SalaryRateTypeEnum salaryType;
    PlacementTypeEnum placementType;
  };
  const Case cases[] = {
      {"HOUR", "CONTRACT", SalaryRateTypeEnum::hour, PlacementTypeEnum::contract},
      {"YEAR", "PERMANENT", SalaryRateTypeEnum::year, PlacementTypeEnum::permanent},
      {"NOT_SPECIFIED", "CREDIT", SalaryRateTypeEnum::notSpecified, PlacementTypeEnum::credit},
      // Values the service added after this app: kept as a work type with
      // no period and no kind.
      {"FORTNIGHT", "SECONDMENT", SalaryRateTypeEnum::notSpecified, PlacementTypeEnum::undefined},
      {"hour", "contract", SalaryRateTypeEnum::notSpecified, PlacementTypeEnum::undefined},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.salaryRate);
    const WorkType workType = WorkType::from(FakeWorkType{testCase.salaryRate, testCase.placement});
    EXPECT_EQ(workType.name, "Contract");
    EXPECT_EQ(workType.salaryType, testCase.salaryType);
    EXPECT_EQ(workType.placementType, testCase.placementType) << testCase.placement;
  }
}

TEST(WorkTypeTest, OptionalSourceGivesOptionalWorkType) {
  EXPECT_FALSE(WorkType::from(std::optional<FakeWorkType>()));
  const std::optional<WorkType> workType =
      WorkType::from(std::optional(FakeWorkType{"DAY", "TEMPORARY"}));
  ASSERT_TRUE(workType);
  EXPECT_EQ(workType->salaryType, SalaryRateTypeEnum::day);
  EXPECT_EQ(workType->placementType, PlacementTypeEnum::temporary);
}

TEST(WorkTypeTest, CodedWithTheRecordsKeysAndWireValues) {
  const WorkType workType = WorkType::from(FakeWorkType{"HOUR", "CONTRACT"});
  const std::string text = JSONEncoder().encodeToString(workType);
  EXPECT_EQ(text, R"({"name":"Contract","salaryType":"HOUR","placementType":"CONTRACT"})");
  const WorkType read = JSONDecoder().decode<WorkType>(text);
  EXPECT_EQ(read.name, "Contract");
  EXPECT_EQ(read.salaryType, SalaryRateTypeEnum::hour);
  EXPECT_EQ(read.placementType, PlacementTypeEnum::contract);

  for (const char* bad : {
           R"({"name":"Contract","salaryType":"hour","placementType":"CONTRACT"})",
           R"({"name":"Contract","salaryType":"HOUR","placementType":"SECONDMENT"})",
           R"({"name":"Contract","salaryRateTypeEnum":"HOUR","placementType":"CONTRACT"})",
           R"({"name":"Contract","salaryType":"HOUR"})",
       }) {
    EXPECT_THROW(JSONDecoder().decode<WorkType>(std::string(bad)), DecodingError) << bad;
  }
}

TEST(WorkflowTest, IdsKeepTheirFullRangeThroughTheCodedForm) {
  for (std::int64_t id : {std::numeric_limits<std::int64_t>::max(), std::int64_t{-42}}) {
    const Workflow read = JSONDecoder().decode<Workflow>(
        JSONEncoder().encodeToString(Workflow{id, "Permanent recruitment"}));
    EXPECT_EQ(read.id, id);
    EXPECT_EQ(read.name, "Permanent recruitment");
  }
  EXPECT_THROW(JSONDecoder().decode<Workflow>(std::string(R"({"id":1})")), DecodingError);
  EXPECT_THROW(JSONDecoder().decode<Workflow>(std::string(R"({"id":"1","name":"x"})")),
               DecodingError);
}

TEST(ReferenceListCodingTest, CategoriesAndCentresRoundTrip) {
  const SupportCenter center = SupportCenter::from(FakeSupportCenter());
  EXPECT_EQ(JSONDecoder().decode<SupportCenter>(JSONEncoder().encodeToString(center)), center);
  EXPECT_EQ(JSONEncoder().encodeToString(AttachmentCategory{"Resume"}), R"({"category":"Resume"})");
  EXPECT_THROW(JSONDecoder().decode<SupportCenter>(std::string(R"({"center":"a","flag":"b"})")),
               DecodingError);
}

}  // namespace
