#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "Platform/Foundation/JSONCoding.h"
#include "Tests/VellomarAPI/Operations/OperationTestSupport.h"
#include "Tests/VellomarMobile/Models/TranslationTable.h"
#include "VellomarAPI/Sources/Operations/Queries/JobDetailQuery.graphql.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Models/Jobs/Job.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"

namespace {

using VellomarAPI::JobDetailQuery;
using VellomarAPI::JobTypeEnum;
using Json = nlohmann::json;

// The stand-in's answer for job 5001 (Senior Software Engineer at Atlas
// Digital), read strictly as the client reads it, after `change` has edited
// its "jobDetail".
Job jobFromStandIn(const std::function<void(Json&)>& change = {}) {
  Json data = operationtests::standInData("JobDetail");
  if (change) change(data["jobDetail"]);
  return Job::from(operationtests::read<JobDetailQuery>(data).jobDetail());
}

using operationtests::keysOf;

const char* const optionalJobFields[] = {"stage",
                                         "projectedOwner",
                                         "projectedRecruiters",
                                         "workType",
                                         "projectedContact",
                                         "projectedOtherContacts",
                                         "projectedCompany",
                                         "compliance",
                                         "customFields",
                                         "salary",
                                         "skillTags",
                                         "duration",
                                         "workShift",
                                         "fee",
                                         "start",
                                         "endDate",
                                         "category",
                                         "location",
                                         "folders",
                                         "workplaceAddress",
                                         "interviewEvaluationTemplate",
                                         "jobStatus"};

const std::set<std::string> requiredJobKeys = {"id",
                                               "title",
                                               "description",
                                               "jobTypeEnum",
                                               "numberOfJobs",
                                               "source",
                                               "matchingCandidateCount",
                                               "workflowId"};

TEST(JobTest, TakesTheDetailAnswerWithEveryPart) {
  const Job job = jobFromStandIn();
  EXPECT_EQ(job.id, 5001);
  EXPECT_EQ(job.title, "Senior Software Engineer");
  EXPECT_EQ(job.jobTypeEnum, JobTypeEnum::contingentExclusive);
  EXPECT_EQ(job.numberOfJobs, 2);
  EXPECT_EQ(job.workflowId, 1);
  ASSERT_TRUE(job.stage && job.owner && job.recruiters && job.workType && job.compliance);
  EXPECT_EQ(job.stage->name, "Shortlisting");
  EXPECT_EQ(job.owner->firstName, "Olivia");
  EXPECT_EQ(job.recruiters->size(), 2u);
  EXPECT_EQ(job.workType->placementType, VellomarAPI::PlacementTypeEnum::permanent);
  ASSERT_TRUE(job.projectedContact && job.projectedOtherContacts);
  EXPECT_EQ(job.projectedContact->id, 3001);
  ASSERT_EQ(job.projectedOtherContacts->size(), 1u);
  EXPECT_EQ(job.projectedOtherContacts->front().id, 3004);
  ASSERT_TRUE(job.salary && job.fee && job.start && job.workShift && job.skillTags);
  EXPECT_EQ(job.salary->ratePerEnum, VellomarAPI::SalaryRateTypeEnum::year);
  EXPECT_EQ(job.fee->rateTypeEnum, VellomarAPI::FeeRateTypeEnum::percentage);
  EXPECT_EQ(job.start->startDate, *toIsoDate("2025-04-26T00:00:00.000Z"));
  EXPECT_FALSE(job.start->relativeDuration);
  EXPECT_FALSE(job.duration);
  EXPECT_FALSE(job.endDate);
  EXPECT_EQ(job.workShift->daysOfWeek(), "Mon, Tue, Wed, Thur, Fri");
  ASSERT_TRUE(job.category && job.category->subcategory && job.location && job.location->area);
  EXPECT_EQ(job.category->subcategory->name, "Software engineering");
  EXPECT_EQ(job.location->area->name, "Clerkenwell");
  ASSERT_TRUE(job.interviewEvaluationTemplate && job.jobStatus && job.workplaceAddress);
  EXPECT_EQ(job.interviewEvaluationTemplate->templateId, "tpl-eng-2");
  EXPECT_EQ(job.compliance->attachmentQualifiers->front().mandatory(), "Right to work*");
}

TEST(JobTest, TheSearchRecordTakesItsPlacesFromTheContactNotTheCompany) {
  const Job job = jobFromStandIn([](Json& detail) {
    detail["projectedContact"]["city"] = "Cambridge";
    detail["projectedContact"]["state"] = "";
    detail["projectedContact"]["email"] = "";
  });
  ASSERT_TRUE(job.projectedCompany);
  EXPECT_EQ(job.projectedCompany->city, "London");
  const SearchJob key = job.searchRecord();
  EXPECT_EQ(key.id, 5001);
  EXPECT_EQ(key.jobTitle, "Senior Software Engineer");
  EXPECT_EQ(key.title(), "Senior Software Engineer");
  EXPECT_EQ(key.firstName, "Hannah");
  EXPECT_EQ(key.salutation, "Ms");
  EXPECT_EQ(key.email, "");
  EXPECT_EQ(key.phone, "+44 20 7946 0301");
  EXPECT_EQ(key.city, "Cambridge");
  EXPECT_EQ(key.state, "");
  EXPECT_EQ(key.country, "United Kingdom");
  EXPECT_EQ(key.companyName, "Atlas Digital");
  EXPECT_EQ(key.avatarUrl, job.projectedCompany->avatarUrl);
  EXPECT_EQ(key.resumeUrl, "");
  EXPECT_EQ(key.status, "Open");
  EXPECT_TRUE(key.isStatusActive);

  // Without a contact its nine texts are empty; without a company its two.
  const Job alone = jobFromStandIn([](Json& detail) {
    detail["projectedContact"] = nullptr;
    detail["projectedCompany"] = nullptr;
    detail["jobStatus"] = {{"__typename", "JobStatus"},
                           {"id", 52},
                           {"name", "Closed"},
                           {"isActive", false},
                           {"isDefault", false}};
  });
  const SearchJob bare = alone.searchRecord();
  EXPECT_EQ(bare.firstName + bare.lastName + bare.salutation + bare.email + bare.mobile +
                bare.phone + bare.city + bare.state + bare.country + bare.companyName +
                bare.avatarUrl,
            "");
  EXPECT_EQ(bare.jobTitle, "Senior Software Engineer");
  EXPECT_EQ(bare.status, "Closed");
  EXPECT_FALSE(bare.isStatusActive);
}

TEST(JobTest, EveryOptionalFieldNullGivesAbsentPartsAndOnlyTheRequiredKeys) {
  const Job job = jobFromStandIn([](Json& detail) {
    for (const char* field : optionalJobFields) detail[field] = nullptr;
  });
  EXPECT_FALSE(job.stage || job.owner || job.recruiters || job.workType || job.projectedCompany ||
               job.projectedContact || job.projectedOtherContacts || job.compliance ||
               job.customFields || job.salary || job.skillTags || job.duration || job.workShift ||
               job.fee || job.start || job.endDate || job.category || job.location || job.folders ||
               job.workplaceAddress || job.interviewEvaluationTemplate || job.jobStatus);
  const std::string text = JSONEncoder().encodeToString(job);
  EXPECT_EQ(keysOf(text), requiredJobKeys);
  EXPECT_EQ(JSONEncoder().encodeToString(JSONDecoder().decode<Job>(text)), text);
  const SearchJob key = job.searchRecord();
  EXPECT_FALSE(key.isStatusActive);
  EXPECT_EQ(key.status, "");

  // An empty list stays a list, written as an empty array.
  const Job empty =
      jobFromStandIn([](Json& detail) { detail["projectedRecruiters"] = Json::array(); });
  ASSERT_TRUE(empty.recruiters);
  EXPECT_TRUE(empty.recruiters->empty());
  EXPECT_EQ(Json::parse(JSONEncoder().encodeToString(empty))["recruiters"], Json::array());
}

TEST(JobTest, DatesIdsAndJobTypesAreReadExactlyOrRefused) {
  const Job job = jobFromStandIn([](Json& detail) {
    detail["id"] = 5000000000LL;
    detail["workflowId"] = 5000000001LL;
    detail["endDate"] = "2025-10-31T17:00:00.000+01:00";
  });
  EXPECT_EQ(job.id, 5000000000LL);
  EXPECT_EQ(job.endDate, *toIsoDate("2025-10-31T16:00:00.000Z"));
  const Job decoded = JSONDecoder().decode<Job>(JSONEncoder().encodeToString(job));
  EXPECT_EQ(decoded.id, 5000000000LL);
  EXPECT_EQ(decoded.workflowId, 5000000001LL);
  EXPECT_EQ(decoded.endDate, job.endDate);

  // An end date that is no date is left out; a type this app does not know
  // or a start date that is no date refuses the answer.
  EXPECT_FALSE(jobFromStandIn([](Json& detail) { detail["endDate"] = "soon"; }).endDate);
  EXPECT_THROW(jobFromStandIn([](Json& detail) { detail["jobTypeEnum"] = "TEMP_TO_PERM"; }),
               DecodingError);
  EXPECT_THROW(jobFromStandIn([](Json& detail) { detail["start"]["startDate"] = ""; }),
               DecodingError);
}

TEST(JobCodingTest, RefusesWhatIsMissingOrMistypedAndIgnoresUnknownKeys) {
  const Json stored = Json::parse(JSONEncoder().encodeToString(jobFromStandIn()));
  EXPECT_EQ(stored["jobTypeEnum"], "CONTINGENT_EXCLUSIVE");
  EXPECT_EQ(stored["owner"]["id"], 101);

  Json extra = stored;
  extra["colour"] = "blue";
  extra["stage"] = nullptr;
  const Job read = JSONDecoder().decode<Job>(extra.dump());
  EXPECT_FALSE(read.stage);
  EXPECT_EQ(read.title, "Senior Software Engineer");

  const std::function<void(Json&)> faults[] = {
      [](Json& j) { j["jobTypeEnum"] = "contingent_exclusive"; },
      [](Json& j) { j.erase("workflowId"); },
      [](Json& j) { j["numberOfJobs"] = "2"; },
      [](Json& j) { j["stage"].erase("name"); },
      [](Json& j) {
        j["workShift"]["numberedWeekDays"] = {1, 7};
      },
      [](Json& j) { j["salary"]["ratePerEnum"] = "FORTNIGHT"; },
      [](Json& j) { j["interviewEvaluationTemplate"]["templateId"] = 2; },
  };
  for (const auto& fault : faults) {
    Json broken = stored;
    fault(broken);
    EXPECT_THROW(JSONDecoder().decode<Job>(broken.dump()), DecodingError) << broken.dump();
  }
}

TEST(JobTest, ThePlaceholderIsAContingentJobWithTheIdAlone) {
  EXPECT_EQ(Job::placeholder().id, 1);
  for (std::int64_t id : {42LL, 0LL, -3LL}) {
    const Job job = Job::placeholder(id);
    EXPECT_EQ(job.id, id);
    EXPECT_EQ(job.jobTypeEnum, JobTypeEnum::contingent);
    EXPECT_EQ(keysOf(JSONEncoder().encodeToString(job)), requiredJobKeys);
    EXPECT_FALSE(job.recruiters || job.projectedOtherContacts || job.customFields || job.folders);
    const SearchJob key = job.searchRecord();
    EXPECT_EQ(key.id, id);
    EXPECT_EQ(key.jobTitle + key.firstName + key.companyName + key.city + key.status, "");
    EXPECT_FALSE(key.isStatusActive);
  }
}

TEST(JobTest, JobTypesShowTheirLocalisedNames) {
  TranslationTable table(R"("job-type-enum-retained-value" = "Retained";
"job-type-enum-contingent-value" = "Contingent";
"job-type-enum-contingent-exclusive-value" = "Contingent Exclusive";)");
  EXPECT_EQ(displayValue(JobTypeEnum::retained), "Retained");
  EXPECT_EQ(displayValue(JobTypeEnum::contingent), "Contingent");
  EXPECT_EQ(displayValue(JobTypeEnum::contingentExclusive), "Contingent Exclusive");
}

}  // namespace
