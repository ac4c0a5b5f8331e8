/*
 * Feeds an APIController fixture answers in which one value has been altered, and checks that the
 * alteration ends the publisher with a failure instead of a record. A table pairs a fixture with a
 * text replacement and the publisher call that reads it. The test runs a row twice, first with the
 * untouched text, so that a failure in the second run can be put down to the replacement. All rows
 * share one root and one canned client, so the answer has to be set before the publisher is
 * called.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "CannedAnswerApollo.h"
#include "Platform/Foundation/Coding.h"
#include "Tests/Support/FakeRoot.h"
#include "Tests/Support/SourceRoot.h"
#include "VellomarMobile/Models/Candidates/Candidate.h"
#include "VellomarMobile/Models/Candidates/DocumentsData.h"
#include "VellomarMobile/Models/Companies/Company.h"
#include "VellomarMobile/Models/Contacts/Contact.h"
#include "VellomarMobile/Models/Jobs/Job.h"

// Answers the service gave that a record refuses reach the caller as the
// publisher's failure: NetworkError::other carrying the DecodingError.

namespace {

using Failure = std::optional<NetworkError>;

// The failure a publisher ended with, or none when it delivered a value.
template <class T>
Failure failureOf(const AnyPublisher<T, NetworkError>& publisher) {
  // Two optionals are nested here: the outer one is empty when no outcome came in time, the inner
  // one when the publisher ended without a failure. Both collapse to nullopt in the result, so
  // this expectation is what tells a silent publisher from a successful one.
  std::optional<Failure> end = cannedAnswerEnd(publisher, std::chrono::seconds(20));
  EXPECT_TRUE(end) << "the publisher gave no outcome";
  return end ? *end : std::nullopt;
}

std::string responseFixture(const std::string& name) {
  // A fixture that can't be opened gives an empty string here, not an error. The test then stops
  // at the latest where it looks for `from` in the text.
  std::ifstream file(testsupport::sourceRoot() / "Tests/VellomarAPI/Operations/Responses" /
                     (name + ".json"));
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

struct RefusedAnswer {
  const char* fixture;
  // The fixture's text with the first `from` replaced by `to`.
  const char* from;
  const char* to;
  // Takes the controller as a parameter, so the table's lambdas need no capture.
  std::function<Failure(APIController&)> call;
};

class APIControllerRefusedAnswersTest : public testing::Test {
 protected:
  void SetUp() override {
    // The canned client goes into the root before the session is registered, because registration
    // is the step that gives the controller its client.
    root_->apollo = apollo_;
    root_->apiController()->registerDataAPI(DataAPI("user", "token", "canned.invalid", std::nullopt,
                                                    "canned.invalid token", Date::now(), 3600,
                                                    "refresh"));
  }
  void TearDown() override { root_->tearDown(); }

  std::shared_ptr<FakeRoot> root_ = std::make_shared<FakeRoot>();
  std::shared_ptr<CannedAnswerApollo> apollo_ = std::make_shared<CannedAnswerApollo>();
};

TEST_F(APIControllerRefusedAnswersTest, EachRecordAnswerWithARefusedValueFailsItsPublisher) {
  const char* folderDate = "\"createdAt\": \"2024-11-12T09:00:00.000Z\"";
  // The replacements keep the answer valid JSON, so the refusal comes from the value and not from
  // broken syntax. The contact fixture has an empty folder list, so its row inserts a whole folder
  // with a bad date.
  const RefusedAnswer cases[] = {
      {"CandidateDetail", folderDate, "\"createdAt\": \"2024-11-12\"",
       [](APIController& api) { return failureOf(api.candidateDetailHomePublisher(2001, true)); }},
      {"CandidateDetail", "\"createdAt\": \"2025-02-20T09:00:00.000Z\"",
       "\"createdAt\": \"20 Feb 2025\"",
       [](APIController& api) { return failureOf(api.candidateDetailHomePublisher(2001, true)); }},
      {"ContactDetail", "\"folders\": []",
       "\"folders\": [{\"__typename\": \"Folder\", \"id\": 1, \"name\": \"A\", "
       "\"createdAt\": \"2024-11-12\", \"updatedAt\": \"2024-11-12T09:00:00.000Z\"}]",
       [](APIController& api) { return failureOf(api.contactDetailHomePublisher(3001, true)); }},
      {"CompanyDetail", "\"createdAt\": \"2024-08-24T08:30:00.000Z\"", "\"createdAt\": \"today\"",
       [](APIController& api) { return failureOf(api.companyDetailHomePublisher(4001, true)); }},
      {"JobDetail", "\"CONTINGENT_EXCLUSIVE\"", "\"FREELANCE\"",
       [](APIController& api) { return failureOf(api.jobDetailHomePublisher(5001, true)); }},
      {"CandidateDocuments", "\"createdAt\": \"2025-02-25T09:30:00.000Z\"",
       "\"createdAt\": \"2025-02-25\"",
       [](APIController& api) {
         return failureOf(api.candidateDetailDocumentsPublisher(2001, 0, 10, true));
       }},
      {"CompanyDocuments", "\"createdAt\": \"2024-09-13T10:00:00.000Z\"",
       "\"createdAt\": \"2024-09-13\"",
       [](APIController& api) {
         return failureOf(api.companyDetailDocumentsPublisher(4001, 0, 10, true));
       }},
      {"ContactDocuments", "\"createdAt\": \"2025-01-11T12:00:00.000Z\"", "\"createdAt\": \"\"",
       [](APIController& api) {
         return failureOf(api.contactDetailDocumentsPublisher(3001, 0, 10, true));
       }},
      {"JobDocuments", "\"createdAt\": \"2025-02-19T10:00:00.000Z\"",
       "\"createdAt\": \"2025-02-19T10:00\"",
       [](APIController& api) {
         return failureOf(api.jobDetailDocumentsPublisher(5001, 0, 10, true));
       }},
  };
  for (const RefusedAnswer& refused : cases) {
    // The replacement is part of the trace because CandidateDetail has two rows, which the fixture
    // name alone would not tell apart.
    SCOPED_TRACE(std::string(refused.fixture) + ": " + refused.to);
    std::string answer = responseFixture(refused.fixture);
    // The untouched answer is read.
    apollo_->answer(answer);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(refused.call(*root_->apiController()));
    std::size_t at = answer.find(refused.from);
    ASSERT_NE(at, std::string::npos);
    // The position was checked above because replace throws when given npos. In the JobDetail row,
    // 22 characters including the quotes give way to 11.
    apollo_->answer(answer.replace(at, std::string(refused.from).size(), refused.to));
    Failure failure = refused.call(*root_->apiController());
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(failure);
    ASSERT_EQ(failure->kind(), NetworkError::Case::other);
    // The kind is asserted first, since `as` is dereferenced here without a check of its own. The
    // cause is an exception pointer, so it has to be rethrown before its type can be seen.
    EXPECT_THROW(std::rethrow_exception(failure->as<NetworkError::Other>()->error), DecodingError);
  }
}

}  // namespace
