/*
 * Edits a canned CandidateDetail answer as JSON, turns it into a Candidate, and checks its fields,
 * the search record derived from it and its stored JSON form. Candidates come from
 * candidateFromStandIn, where the edited answer passes through the query type first and
 * Candidate::from second, so edits use the service's key names. The coding tests work on the other
 * side of that mapping: they write the model with candidateEncoder, edit the model's own keys and
 * read the text back with candidateDecoder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Platform/Foundation/JSONCoding.h"
#include "Tests/VellomarAPI/Operations/OperationTestSupport.h"
#include "VellomarAPI/Sources/Operations/Queries/CandidateDetailQuery.graphql.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Models/Candidates/Candidate.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"

namespace {

using VellomarAPI::CandidateDetailQuery;
using Json = nlohmann::json;

// The stand-in's answer for candidate 2001, read strictly as the client
// reads it, after `change` has edited its "candidateDetail".
Candidate candidateFromStandIn(const std::function<void(Json&)>& change = {}) {
  // The JSON is held by value, so what one call edits does not reach the next call.
  Json data = operationtests::standInData("CandidateDetail");
  // The default argument is an empty std::function, which tests false here; calling it would throw
  // std::bad_function_call.
  if (change) change(data["candidateDetail"]);
  return Candidate::from(operationtests::read<CandidateDetailQuery>(data).candidateDetail());
}

// These are the service's names, so projectedContact is the key behind Candidate::contact. The
// test that sets them to null checks each model field by hand; a name added here needs its own
// check there.
const char* const optionalDetailFields[] = {
    "otherEmails",     "dateOfBirth",     "availableDate", "candidateStatus", "address",
    "social",          "skillCategories", "recruiters",    "availability",    "salary",
    "idealEmployment", "customFields",    "folders",       "projectedContact"};

// The coders of the design-time candidates: whole seconds and an offset.
JSONEncoder candidateEncoder() {
  // The decoder below must use the same formatter, or the dates written here would not be read
  // back.
  JSONEncoder encoder;
  encoder.dateEncodingStrategy = DateEncodingStrategy::formatted(iso8601WithTimezoneFormatter());
  return encoder;
}
JSONDecoder candidateDecoder() {
  JSONDecoder decoder;
  decoder.dateDecodingStrategy = DateDecodingStrategy::formatted(iso8601WithTimezoneFormatter());
  return decoder;
}

TEST(CandidateTest, TakesTheDetailAnswerWithItsPartsAndTheServiceNames) {
  const Candidate candidate = candidateFromStandIn();
  EXPECT_EQ(candidate.id, 2001);
  EXPECT_EQ(candidate.resumeUrl, "https://127.0.0.1:8443/v1/documents/10001/Daniel_Okafor_CV.pdf");
  EXPECT_EQ(candidate.companyName(), candidate.employerName);
  EXPECT_EQ(candidate.city(), "London");
  EXPECT_TRUE(candidate.dateOfBirth);
  // ASSERT stops the test here, because the lines below dereference the optional and take front()
  // of the list.
  ASSERT_TRUE(candidate.skillCategories && candidate.skillCategories->size() == 1);
  // The service sent "Languages", then "Cloud"; the tree orders them.
  const auto& subcategories = *candidate.skillCategories->front().subcategories;
  EXPECT_EQ(subcategories.front().name, "Cloud");
  // back() is "Languages" after the ordering, so this also shows that the skills moved along with
  // their subcategory.
  EXPECT_EQ(subcategories.back().skills->front().name, "Go");
  ASSERT_TRUE(candidate.idealEmployment && candidate.idealEmployment->otherEmploymentTypes);
  EXPECT_EQ(candidate.idealEmployment->otherEmploymentTypes->front().workType->name, "Contract");
  EXPECT_EQ(candidate.suitability.preferences.size(), 2u);
  EXPECT_EQ(candidate.emergencyContact.name, "Ada Okafor");

  const SearchCandidate key = candidate.searchRecord();
  EXPECT_EQ(key.id, 2001);
  EXPECT_EQ(key.title(), "Mr Daniel Okafor");
  EXPECT_EQ(key.companyName, "Quantum Ledger");
  EXPECT_EQ(key.resumeUrl, candidate.resumeUrl);
  // detail() joins city, state and country with a comma and a space. With all three empty it gives
  // an empty text and no stray commas, as the next test checks.
  EXPECT_EQ(key.detail(), "London, Greater London, United Kingdom");
  EXPECT_TRUE(key.isStatusActive);
  EXPECT_EQ(key.status, "Active");
}

TEST(CandidateTest, EveryOptionalFieldLeftOutStaysAbsentButTheRequiredPartsArePresent) {
  const Candidate candidate = candidateFromStandIn([](Json& detail) {
    for (const char* field : optionalDetailFields) detail[field] = nullptr;
    // The emergency contact is a plain member and not an optional, so it is emptied here instead
    // of being set to null.
    detail["emergencyContact"] = {{"__typename", "EmergencyContact"}, {"name", ""}, {"phone", ""}};
  });
  EXPECT_FALSE(candidate.otherEmails);
  EXPECT_FALSE(candidate.dateOfBirth);
  EXPECT_FALSE(candidate.availableDate);
  EXPECT_FALSE(candidate.candidateStatus);
  EXPECT_FALSE(candidate.address);
  EXPECT_FALSE(candidate.social);
  EXPECT_FALSE(candidate.skillCategories);
  EXPECT_FALSE(candidate.recruiters);
  EXPECT_FALSE(candidate.availability);
  EXPECT_FALSE(candidate.salary);
  EXPECT_FALSE(candidate.idealEmployment);
  EXPECT_FALSE(candidate.customFields);
  EXPECT_FALSE(candidate.folders);
  EXPECT_FALSE(candidate.contact);
  EXPECT_EQ(candidate.emergencyContact.phone, "");
  EXPECT_FALSE(candidate.suitability.preferences.empty());
  // The joined text is empty only if each of the three is, so one check covers them all without an
  // address.
  EXPECT_EQ(candidate.city() + candidate.state() + candidate.country(), "");

  // Without a status the key is inactive with an empty status text.
  const SearchCandidate key = candidate.searchRecord();
  EXPECT_FALSE(key.isStatusActive);
  EXPECT_EQ(key.status, "");
  EXPECT_EQ(key.detail(), "");

  // Empty lists stay empty lists.
  const Candidate empty = candidateFromStandIn([](Json& detail) {
    detail["skillCategories"] = Json::array();
    detail["recruiters"] = Json::array();
  });
  // Absent and empty are different answers: a model that turned an empty list into an absent one
  // would stop here.
  ASSERT_TRUE(empty.skillCategories && empty.recruiters);
  EXPECT_TRUE(empty.skillCategories->empty() && empty.recruiters->empty());
}

// The key takes its text from the status name and its flag from isActive, so an inactive candidate
// still shows "Placed" instead of falling back to the empty text used when there is no status.
TEST(CandidateTest, AnInactiveStatusIsKeptWithItsName) {
  const Candidate candidate = candidateFromStandIn([](Json& detail) {
    detail["candidateStatus"]["name"] = "Placed";
    detail["candidateStatus"]["isActive"] = false;
  });
  EXPECT_FALSE(candidate.searchRecord().isStatusActive);
  EXPECT_EQ(candidate.searchRecord().status, "Placed");
}

TEST(CandidateTest, AnOddOptionalDateIsLeftOutButARequiredOneRefusesTheAnswer) {
  // The service sends birth dates as days.
  const Candidate candidate = candidateFromStandIn([](Json& detail) {
    detail["dateOfBirth"] = "1990-05-17";
    // An empty text is treated like an unreadable one such as "soon" below: the optional date is
    // left out and the rest of the candidate is kept.
    detail["availableDate"] = "";
  });
  ASSERT_TRUE(candidate.dateOfBirth);
  EXPECT_EQ(
      Formatting::format(*candidate.dateOfBirth, *Formatting::shortDateTimeDateOnlyFormatter()),
      "17/5/90");
  EXPECT_FALSE(candidate.availableDate);
  EXPECT_FALSE(
      candidateFromStandIn([](Json& detail) { detail["dateOfBirth"] = "soon"; }).dateOfBirth);

  // createdAt is not optional in a preference, so there is no absent value to fall back on and the
  // whole answer is refused with a DecodingError.
  EXPECT_THROW(candidateFromStandIn([](Json& detail) {
                 detail["projectedSuitability"]["preferences"][0]["createdAt"] = "yesterday";
               }),
               DecodingError);
}

TEST(CandidateTest, SuitabilityEntriesSayWhoMadeThemAndWhen) {
  // The two dates differ so that the text shows which one is used: createdAt gives 6/4/23, day
  // first, while updatedAt would give 1/1/24. Noon UTC is the same calendar day in zones from
  // twelve hours behind to just under twelve hours ahead.
  CandidatePreference preference{.createdByUserName = "Priya Nair",
                                 .createdAt = *toIsoDate("2023-04-06T12:00:00.000Z"),
                                 .updatedAt = *toIsoDate("2024-01-01T12:00:00.000Z")};
  EXPECT_EQ(preference.createdBy(), "Priya Nair on 6/4/23");
  preference.createdByUserName = "";
  // The name is inserted as it is, so an empty one leaves the space before "on".
  EXPECT_EQ(preference.createdBy(), " on 6/4/23");

  // A kind this app does not know is left out rather than shown as either.
  const Candidate candidate = candidateFromStandIn([](Json& detail) {
    detail["projectedSuitability"]["preferences"][0]["suitabilityEnum"] = "MAYBE";
  });
  // The unedited answer has two preferences; dropping the unknown first one leaves the exclusion
  // alone at the front.
  ASSERT_EQ(candidate.suitability.preferences.size(), 1u);
  EXPECT_EQ(candidate.suitability.preferences.front().suitabilityEnum,
            VellomarAPI::SuitabilityEnum::exclusion);
}

// ---- Coding ----------------------------------------------------------------

TEST(CandidateCodingTest, RoundTripsWithTheCodersDateForm) {
  const Candidate candidate = candidateFromStandIn();
  const std::string text = candidateEncoder().encodeToString(candidate);
  // The quote after the colon shows that the date is written as text and not as a number.
  EXPECT_NE(text.find(R"("dateOfBirth":")"), std::string::npos);
  const Candidate decoded = candidateDecoder().decode<Candidate>(text);
  // Texts are compared instead of candidates because the first encoding drops fractions of a
  // second. The decoded candidate can therefore differ from the original, but encoding it again
  // must change nothing.
  EXPECT_EQ(candidateEncoder().encodeToString(decoded), text);
  // A time ending in .750 seconds comes back ending in .000, hence the floor on the original.
  EXPECT_EQ(
      decoded.suitability.preferences.front().createdAt.timeIntervalSince1970(),
      std::floor(candidate.suitability.preferences.front().createdAt.timeIntervalSince1970()));

  const Candidates list = candidateDecoder().decode<Candidates>("{\"data\": [" + text + "]}");
  ASSERT_EQ(list.data.size(), 1u);
  EXPECT_EQ(list.data.front().email, candidate.email);
}

// One edit to a valid stored candidate, with the error kind and coding path it must lead to. The
// name only labels a failure.
struct DecodeFailure {
  const char* name;
  std::function<void(Json&)> change;
  DecodingError::Kind kind;
  std::string path;
};

TEST(CandidateCodingTest, DecodingReportsTheFirstFaultyKeyInFieldOrder) {
  const Json stored = Json::parse(candidateEncoder().encodeToString(candidateFromStandIn()));
  const DecodeFailure failures[] = {
      {"no id and no email",
       [](Json& j) {
         // Both keys are missing, and the expected path "id" shows that id is read before email.
         j.erase("id");
         j.erase("email");
       },
       DecodingError::Kind::keyNotFound, "id"},
      {"FirstName is not firstName",
       [](Json& j) {
         // The value is still present under the other spelling, so this fails only because keys
         // are matched by case.
         j["FirstName"] = j["firstName"];
         j.erase("firstName");
       },
       DecodingError::Kind::keyNotFound, "firstName"},
      {"the service's resume name",
       [](Json& j) {
         // The stored form knows only the model's name, resumeUrl; the value under the service's
         // name does not stand in for it.
         j["latestResumeUrl"] = j["resumeUrl"];
         j.erase("resumeUrl");
       },
       DecodingError::Kind::keyNotFound, "resumeUrl"},
      {"id as text", [](Json& j) { j["id"] = "2001"; }, DecodingError::Kind::typeMismatch, "id"},
      {"a required key null", [](Json& j) { j["email"] = nullptr; },
       DecodingError::Kind::valueNotFound, "email"},
      {"an optional part of the wrong shape", [](Json& j) { j["candidateStatus"] = "Active"; },
       DecodingError::Kind::typeMismatch, "candidateStatus"},
      {"a date of another form", [](Json& j) { j["dateOfBirth"] = "17 May 1990"; },
       DecodingError::Kind::dataCorrupted, "dateOfBirth"},
  };
  for (const DecodeFailure& failure : failures) {
    SCOPED_TRACE(failure.name);
    // Each case edits a fresh copy, so the faults do not add up.
    Json json = stored;
    failure.change(json);
    try {
      candidateDecoder().decode<Candidate>(json.dump());
      // Reached only if decoding did not throw. ADD_FAILURE records the failure without leaving
      // the loop, so the remaining cases still run.
      ADD_FAILURE() << "decoded";
    } catch (const DecodingError& error) {
      EXPECT_EQ(error.kind(), failure.kind);
      EXPECT_EQ(describeCodingPath(error.codingPath()), failure.path);
    }
  }
}

TEST(CandidateCodingTest, ANullOptionalKeyReadsLikeAMissingOneAndIsNotWrittenBack) {
  Json json = Json::parse(candidateEncoder().encodeToString(candidateFromStandIn()));
  json["salary"] = nullptr;
  json.erase("social");
  json["otherEmails"] = Json::array();
  json["currentSalary"] = 78000;  // a whole number reads as the double
  const Candidate candidate = candidateDecoder().decode<Candidate>(json.dump());
  EXPECT_FALSE(candidate.salary);
  EXPECT_FALSE(candidate.social);
  ASSERT_TRUE(candidate.otherEmails);
  EXPECT_TRUE(candidate.otherEmails->empty());
  // Both the null and the erased key became absent optionals, which the encoder leaves out. The
  // empty list is a value and is written as [].
  const Json written = Json::parse(candidateEncoder().encodeToString(candidate));
  EXPECT_FALSE(written.contains("salary"));
  EXPECT_FALSE(written.contains("social"));
  EXPECT_EQ(written["otherEmails"], Json::array());

  // The wrapped candidate and the data list are required, so a null or a missing key throws, while
  // an empty list is accepted.
  EXPECT_THROW(candidateDecoder().decode<CandidateDetail>(R"({"candidateDetail": null})"),
               DecodingError);
  EXPECT_TRUE(candidateDecoder().decode<Candidates>(R"({"data": []})").data.empty());
  EXPECT_THROW(candidateDecoder().decode<Candidates>("{}"), DecodingError);
}

}  // namespace
