#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Foundation/JSONCoding.h"
#include "Tests/VellomarAPI/Operations/OperationTestSupport.h"
#include "VellomarAPI/Sources/Operations/Queries/CurrentUserQuery.graphql.h"
#include "VellomarMobile/Models/User/CurrentUser.h"

namespace {

using VellomarAPI::CurrentUserQuery;
using VellomarAPI::OrganizationRole;
using VellomarAPI::PlacementTypeEnum;
using VellomarAPI::SalaryRateTypeEnum;
using VellomarAPI::SearchRecordType;

// The stand-in service's answer to the current-user query, read strictly as
// the client reads it, after `change` has edited its "data".
CurrentUser currentUserFromStandIn(const std::function<void(nlohmann::json&)>& change = {}) {
  nlohmann::json data = operationtests::standInData("CurrentUser");
  if (change) change(data["currentUser"]);
  return CurrentUser::from(operationtests::read<CurrentUserQuery>(data).currentUser());
}

std::vector<std::string> texts(const std::vector<AttachmentCategory>& categories) {
  std::vector<std::string> result;
  for (const AttachmentCategory& category : categories) result.push_back(category.category);
  return result;
}

const char* const listKeys[] = {"supportCenters",
                                "workTypes",
                                "workflows",
                                "candidateAttachmentCategories",
                                "contactAttachmentCategories",
                                "companyAttachmentCategories",
                                "jobAttachmentCategories",
                                "jobApplicationAttachmentCategories",
                                "placementAttachmentCategories"};

TEST(CurrentUserTest, BuiltFromTheCurrentUserAnswer) {
  const CurrentUser currentUser = currentUserFromStandIn();

  const User& user = currentUser.user;
  EXPECT_EQ(user.id, 101);
  EXPECT_EQ(user.firstName, "Olivia");
  EXPECT_EQ(user.lastName, "Bennett");
  EXPECT_EQ(user.mentionName, "olivia.bennett");
  EXPECT_EQ(user.email, "olivia.bennett@harbourfinch.example");
  EXPECT_EQ(user.employerName, "Harbour & Finch Recruitment");
  EXPECT_EQ(user.currencyCode, "GBP");
  EXPECT_EQ(user.countryCode, "GB");
  EXPECT_EQ(user.timeZone, "Europe/London");
  EXPECT_EQ(user.organizationRole, OrganizationRole::agency);
  EXPECT_FALSE(user.isAdmin);
  EXPECT_FALSE(user.isTestUser);

  EXPECT_EQ(user.dashboard.revenueByDateRange.amount, 17500.0);
  EXPECT_EQ(user.dashboard.interviewsByDateRange.quantity, 2);
  EXPECT_EQ(user.dashboard.openJobs.quantity, 2);
  EXPECT_EQ(user.dashboard.placementsByDateRange.quantity, 1);
  EXPECT_EQ(user.dashboard.pendingRequisitions.quantity, 1);

  ASSERT_EQ(currentUser.supportCenters.size(), 3u);
  EXPECT_EQ(currentUser.supportCenters[0],
            (SupportCenter{"United Kingdom", "\U0001F1EC\U0001F1E7", "+44 20 7946 0958"}));
  EXPECT_EQ(currentUser.supportCenters[2].center, "United States");

  ASSERT_EQ(currentUser.workTypes.size(), 3u);
  EXPECT_EQ(currentUser.workTypes[1].name, "Contract");
  EXPECT_EQ(currentUser.workTypes[1].salaryType, SalaryRateTypeEnum::day);
  EXPECT_EQ(currentUser.workTypes[1].placementType, PlacementTypeEnum::contract);
  EXPECT_EQ(currentUser.workTypes[2].salaryType, SalaryRateTypeEnum::hour);

  ASSERT_EQ(currentUser.workflows.size(), 2u);
  EXPECT_EQ(currentUser.workflows[1].id, 2);
  EXPECT_EQ(currentUser.workflows[1].name, "Contract recruitment");

  EXPECT_EQ(texts(currentUser.candidateAttachmentCategories),
            (std::vector<std::string>{"Resume", "Cover letter", "Reference", "Right to work"}));
  EXPECT_EQ(texts(currentUser.jobApplicationAttachmentCategories),
            std::vector<std::string>{"Interview notes"});
  EXPECT_EQ(texts(currentUser.placementAttachmentCategories),
            (std::vector<std::string>{"Contract", "Timesheet"}));
}

TEST(CurrentUserTest, EnumValuesUnknownToTheAppAreMappedNotFatal) {
  const CurrentUser currentUser = currentUserFromStandIn([](nlohmann::json& answer) {
    answer["user"]["organizationRole"] = "PARTNER";
    answer["workTypes"][0]["salaryRateTypeEnum"] = "FORTNIGHT";
    answer["workTypes"][0]["placementTypeEnum"] = "SECONDMENT";
  });
  EXPECT_EQ(currentUser.user.organizationRole, OrganizationRole::agency);
  EXPECT_EQ(currentUser.workTypes[0].name, "Permanent");
  EXPECT_EQ(currentUser.workTypes[0].salaryType, SalaryRateTypeEnum::notSpecified);
  EXPECT_EQ(currentUser.workTypes[0].placementType, PlacementTypeEnum::undefined);
  EXPECT_EQ(currentUser.workTypes[1].placementType, PlacementTypeEnum::contract);

  // What is kept is a value the app can store and read again.
  const JSON json = JSONEncoder().encodeToJSON(currentUser);
  EXPECT_EQ(json["user"]["organizationRole"], "AGENCY");
  EXPECT_EQ(json["workTypes"][0]["salaryType"], "NOT_SPECIFIED");
  EXPECT_EQ(json["workTypes"][0]["placementType"], "UNDEFINED");
  EXPECT_NO_THROW(JSONDecoder().decodeFromJSON<CurrentUser>(json));

  EXPECT_EQ(currentUserFromStandIn([](nlohmann::json& answer) {
              answer["user"]["organizationRole"] = "CORPORATE";
            }).user.organizationRole,
            OrganizationRole::corporate);
}

TEST(CurrentUserTest, ListsKeepTheAnswersOrderAndCount) {
  const CurrentUser empty = currentUserFromStandIn([](nlohmann::json& answer) {
    for (const char* key : listKeys) answer[key] = nlohmann::json::array();
  });
  EXPECT_TRUE(empty.supportCenters.empty());
  EXPECT_TRUE(empty.workTypes.empty());
  EXPECT_TRUE(empty.workflows.empty());
  for (SearchRecordType kind : allCases<SearchRecordType>()) {
    EXPECT_TRUE(empty.getAttachmentCategories(kind).empty());
  }

  const CurrentUser duplicated = currentUserFromStandIn([](nlohmann::json& answer) {
    nlohmann::json& workTypes = answer["workTypes"];
    workTypes[2]["name"] = workTypes[0]["name"];
    answer["contactAttachmentCategories"].push_back(answer["contactAttachmentCategories"][0]);
  });
  ASSERT_EQ(duplicated.workTypes.size(), 3u);
  EXPECT_EQ(duplicated.workTypes[0].name, "Permanent");
  EXPECT_EQ(duplicated.workTypes[1].name, "Contract");
  EXPECT_EQ(duplicated.workTypes[2].name, "Permanent");
  EXPECT_EQ(duplicated.workTypes[2].placementType, PlacementTypeEnum::temporary);
  EXPECT_EQ(texts(duplicated.contactAttachmentCategories),
            (std::vector<std::string>{"Business card", "Other", "Business card"}));
}

TEST(CurrentUserTest, AttachmentCategoriesOfEachRecordKind) {
  const CurrentUser currentUser{
      .candidateAttachmentCategories = {{"Resume"}},
      .contactAttachmentCategories = {},
      .companyAttachmentCategories = {{"Brochure"}},
      .jobAttachmentCategories = {{"Job description"}, {"Other"}},
      .jobApplicationAttachmentCategories = {{"Interview notes"}},
      .placementAttachmentCategories = {{"Timesheet"}},
  };
  struct Case {
    SearchRecordType kind;
    std::vector<std::string> categories;
  };
  const Case cases[] = {
      {SearchRecordType::candidate, {"Resume"}},
      {SearchRecordType::contact, {}},
      {SearchRecordType::company, {"Brochure"}},
      {SearchRecordType::job, {"Job description", "Other"}},
  };
  for (const Case& testCase : cases) {
    EXPECT_EQ(texts(currentUser.getAttachmentCategories(testCase.kind)), testCase.categories)
        << rawValue(testCase.kind);
  }
}

TEST(CurrentUserCodingTest, WrittenAndReadBackFieldForField) {
  const CurrentUser currentUser = currentUserFromStandIn();
  const JSON json = JSONEncoder().encodeToJSON(currentUser);
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  std::vector<std::string> expected{"user"};
  expected.insert(expected.end(), std::begin(listKeys), std::end(listKeys));
  EXPECT_EQ(keys, expected);

  const CurrentUser read = JSONDecoder().decodeFromJSON<CurrentUser>(json);
  EXPECT_EQ(JSONEncoder().encodeToJSON(read), json);
  EXPECT_EQ(read.user.email, currentUser.user.email);
  EXPECT_EQ(read.user.dashboard.revenueByDateRange.amount, 17500.0);
  EXPECT_EQ(read.supportCenters, currentUser.supportCenters);
  EXPECT_EQ(read.jobAttachmentCategories, currentUser.jobAttachmentCategories);
  EXPECT_EQ(read.workTypes[2].placementType, PlacementTypeEnum::temporary);
}

TEST(CurrentUserCodingTest, ReadingNeedsEveryMemberAndIgnoresOthers) {
  const JSON json = JSONEncoder().encodeToJSON(currentUserFromStandIn());
  for (const char* key : {"user", "workflows", "placementAttachmentCategories"}) {
    JSON missing = json;
    missing.erase(key);
    EXPECT_THROW(JSONDecoder().decodeFromJSON<CurrentUser>(missing), DecodingError) << key;
  }
  JSON extra = json;
  extra["organizationType"] = "Recruitment agency";
  EXPECT_EQ(JSONEncoder().encodeToJSON(JSONDecoder().decodeFromJSON<CurrentUser>(extra)), json);

  // The service's own answer is not the coded form (its work types say
  // "salaryRateTypeEnum"), so it does not read as one.
  EXPECT_THROW(JSONDecoder().decodeFromJSON<CurrentUser>(
                   JSON(operationtests::standInData("CurrentUser")["currentUser"])),
               DecodingError);
}

TEST(CurrentUserCodingTest, StoredAnswerNestsTheUserUnderDataAndCurrentUser) {
  const JSON currentUser = JSONEncoder().encodeToJSON(currentUserFromStandIn());
  const CurrentUserResponse response = JSONDecoder().decodeFromJSON<CurrentUserResponse>(
      JSON{{"data", JSON{{"currentUser", currentUser}}}});
  EXPECT_EQ(JSONEncoder().encodeToJSON(response.data.currentUser), currentUser);
  EXPECT_EQ(JSONEncoder().encodeToJSON(response),
            (JSON{{"data", JSON{{"currentUser", currentUser}}}}));

  EXPECT_THROW(JSONDecoder().decodeFromJSON<CurrentUserResponse>(currentUser), DecodingError);
  EXPECT_THROW(JSONDecoder().decodeFromJSON<CurrentUserResponse>(JSON{{"data", currentUser}}),
               DecodingError);
}

}  // namespace
