#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Platform/Foundation/JSONCoding.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Models/User/User.h"
#include "VellomarMobile/Models/User/UserDashboard.h"

namespace {

using VellomarAPI::OrganizationRole;

struct FakeAmount {
  double value;
  double amount() const { return value; }
};
struct FakeQuantity {
  std::int64_t value;
  std::int64_t quantity() const { return value; }
};
struct FakeDashboard {
  FakeAmount revenueByDateRange() const { return {-1250.75}; }
  FakeQuantity interviewsByDateRange() const { return {0}; }
  FakeQuantity openJobs() const { return {std::numeric_limits<std::int64_t>::max()}; }
  FakeQuantity placementsByDateRange() const { return {-3}; }
  FakeQuantity pendingRequisitions() const { return {7}; }
};

User sampleUser() {
  return {.id = 101,
          .firstName = "Olivia",
          .lastName = "Bennett",
          .mentionName = "olivia.bennett",
          .mobile = "0491 570 156",
          .phone = "02 5550 0101",
          .email = "Olivia.Bennett@example.com",
          .avatarUrl = "",
          .employerName = "Harbour & Finch",
          .role = "Consultant",
          .culture = "en-AU",
          .currencyCode = "AUD",
          .city = "Sydney",
          .state = "",
          .country = "Australia",
          .countryCode = "AU",
          .timeZone = "Australia/Sydney",
          .organizationRole = OrganizationRole::corporate,
          .isAdmin = true,
          .isTestUser = false,
          .dashboard = UserDashboard::from(FakeDashboard())};
}

JSON userJSON() {
  return JSONEncoder().encodeToJSON(sampleUser());
}

TEST(UserTest, EqualWhenTheIdsAre) {
  User renamed = sampleUser();
  renamed.firstName = "Liv";
  renamed.isAdmin = false;
  EXPECT_EQ(sampleUser(), renamed);

  User other = sampleUser();
  other.id = 102;
  EXPECT_NE(sampleUser(), other);
}

TEST(UserTest, FormatsAsPersonPlaceAndEmptyJob) {
  User user = sampleUser();
  EXPECT_EQ(Formattable::fullName(user), "Olivia Bennett");
  EXPECT_EQ(Formattable::initials(user), "OB");
  EXPECT_EQ(Formattable::cityStateCountry(user), "Sydney, Australia");
  EXPECT_EQ(Formattable::employment(user), "");

  user.firstName = "  Olivia ";
  EXPECT_EQ(user.givenName(), "  Olivia ");
  EXPECT_EQ(user.familyName(), "Bennett");
}

TEST(UserTest, CodedFormHasEveryFieldUnderItsName) {
  const JSON json = userJSON();
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(
      keys,
      (std::vector<std::string>{
          "id",      "firstName",  "lastName",     "mentionName", "mobile",   "phone",
          "email",   "avatarUrl",  "employerName", "role",        "culture",  "currencyCode",
          "city",    "state",      "country",      "countryCode", "timeZone", "organizationRole",
          "isAdmin", "isTestUser", "dashboard"}));
  EXPECT_EQ(json["organizationRole"], "CORPORATE");
  EXPECT_EQ(json["avatarUrl"], "");
  EXPECT_EQ(
      json["dashboard"].dump(),
      R"({"revenueByDateRange":{"amount":-1250.75},"interviewsByDateRange":{"quantity":0},)"
      R"("openJobs":{"quantity":9223372036854775807},"placementsByDateRange":{"quantity":-3},)"
      R"("pendingRequisitions":{"quantity":7}})");

  JSON extra = json;
  extra["organizationType"] = "Recruitment agency";
  const User read = JSONDecoder().decodeFromJSON<User>(extra);
  EXPECT_EQ(JSONEncoder().encodeToJSON(read), json);
}

TEST(UserTest, ReadingRejectsAWrongOrMissingValueWhole) {
  struct Case {
    const char* what;
    std::function<void(JSON&)> change;
  };
  const Case cases[] = {
      {"no dashboard", [](JSON& json) { json.erase("dashboard"); }},
      {"no mention name", [](JSON& json) { json.erase("mentionName"); }},
      {"admin flag as text", [](JSON& json) { json["isAdmin"] = "true"; }},
      {"role in lower case", [](JSON& json) { json["organizationRole"] = "agency"; }},
      {"unknown role", [](JSON& json) { json["organizationRole"] = "PARTNER"; }},
      {"dashboard without requisitions",
       [](JSON& json) { json["dashboard"].erase("pendingRequisitions"); }},
      {"quantity as text", [](JSON& json) { json["dashboard"]["openJobs"]["quantity"] = "12"; }},
  };
  for (const Case& testCase : cases) {
    JSON json = userJSON();
    testCase.change(json);
    EXPECT_THROW(JSONDecoder().decodeFromJSON<User>(json), DecodingError) << testCase.what;
  }
}

TEST(UserDashboardTest, FiguresAreKeptAsTheServiceSendsThem) {
  const UserDashboard dashboard = UserDashboard::from(FakeDashboard());
  EXPECT_EQ(dashboard.revenueByDateRange.amount, -1250.75);
  EXPECT_EQ(dashboard.interviewsByDateRange.quantity, 0);
  EXPECT_EQ(dashboard.openJobs.quantity, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(dashboard.placementsByDateRange.quantity, -3);
  EXPECT_EQ(dashboard.pendingRequisitions.quantity, 7);
}

TEST(UserDashboardTest, EmptyIsAllZeros) {
  EXPECT_EQ(JSONEncoder().encodeToString(UserDashboard::empty()),
            R"({"revenueByDateRange":{"amount":0.0},"interviewsByDateRange":{"quantity":0},)"
            R"("openJobs":{"quantity":0},"placementsByDateRange":{"quantity":0},)"
            R"("pendingRequisitions":{"quantity":0}})");
}

TEST(UserDashboardTest, StoredAnswerNestsTheDashboardUnderDataAndDashboard) {
  const std::string dashboard = JSONEncoder().encodeToString(UserDashboard::from(FakeDashboard()));
  const UserDashboards read =
      JSONDecoder().decode<UserDashboards>(R"({"data":{"dashboard":)" + dashboard + "}}");
  EXPECT_EQ(read.data.dashboard.pendingRequisitions.quantity, 7);
  EXPECT_EQ(read.data.dashboard.revenueByDateRange.amount, -1250.75);

  EXPECT_THROW(JSONDecoder().decode<UserDashboards>(R"({"data":)" + dashboard + "}"),
               DecodingError);
}

}  // namespace
