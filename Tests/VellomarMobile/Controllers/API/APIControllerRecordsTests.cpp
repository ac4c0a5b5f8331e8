/*
 * Runs the facade's detail, document, keyword search, note and recruiter calls against a test
 * server and checks both ends: the record that comes back and the request the server logged. Most
 * calls exist as a publisher and as an awaitable twin, and outcomeOf turns either into a result
 * that can be inspected. Each test starts signed in, and the ones about a missing session drop it
 * themselves. Publishers that may finish without a value go through immediateOutcome instead,
 * which records only what arrives during the subscription.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FacadeServiceTest.h"
#include "VellomarMobile/Controllers/API/NoSessionError.h"
#include "VellomarMobile/Models/Candidates/Candidate.h"
#include "VellomarMobile/Models/Candidates/CandidateListRows.h"
#include "VellomarMobile/Models/Candidates/DocumentsData.h"
#include "VellomarMobile/Models/Companies/Company.h"
#include "VellomarMobile/Models/Contacts/Contact.h"
#include "VellomarMobile/Models/Jobs/Job.h"
#include "VellomarMobile/Models/Lookup/CandidatesByName.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"

namespace {

using Json = nlohmann::json;

class APIControllerRecordsTest : public FacadeServiceTest {
 protected:
  void SetUp() override {
    FacadeServiceTest::SetUp();
    // A skip in the base SetUp only returns from that function, so it has to be checked here;
    // otherwise the sign-in would still be attempted.
    if (IsSkipped()) return;
    // A fatal failure in SetUp keeps the test body from running, so the tests can take the session
    // for granted.
    ASSERT_TRUE(signIn().isSuccess());
  }

  // The standard output written while `call` runs.
  static std::string printedBy(const std::function<void()>& call) {
    // Googletest allows one stdout capture at a time, so `call` must not use printedBy itself.
    testing::internal::CaptureStdout();
    call();
    return testing::internal::GetCapturedStdout();
  }
};

// What a publisher that may finish without a value delivered during the
// subscription.
template <class T>
struct Immediate {
  std::vector<T> values;
  // Set by either kind of completion; a clean end is `finished` without `failed`.
  bool finished = false;
  bool failed = false;
};
template <class T>
Immediate<T> immediateOutcome(const AnyPublisher<T, NetworkError>& publisher) {
  Immediate<T> outcome;
  // The callbacks refer to the local `outcome`, which is returned straight after subscribing. A
  // publisher that answers later therefore shows up as not finished. The subscription is declared
  // after `outcome` and so is destroyed before it.
  AnyCancellable subscription = publisher.sink(
      [&](const Subscribers::Completion<NetworkError>& completion) {
        outcome.finished = true;
        outcome.failed = completion.isFailure();
      },
      [&](const T& value) { outcome.values.push_back(value); });
  return outcome;
}

TEST_F(APIControllerRecordsTest, EachDetailPublisherPrintsItsLineAndAnswersTheWholeRecord) {
  // The results are optional because they are filled inside the lambda below, while its output is
  // being captured.
  std::optional<Result<Candidate, NetworkError>> candidate;
  std::optional<Result<Contact, NetworkError>> contact;
  std::optional<Result<Company, NetworkError>> company;
  std::optional<Result<Job, NetworkError>> job;
  const std::string printed = printedBy([&] {
    candidate = outcomeOf(api()->candidateDetailHomePublisher(2001, true));
    contact = outcomeOf(api()->contactDetailHomePublisher(3003, true));
    company = outcomeOf(api()->companyDetailHomePublisher(4001, true));
    job = outcomeOf(api()->jobDetailHomePublisher(5001, true));
  });
  // All four calls share one capture, so this fixes the order of the lines as well as their
  // wording, and rules out any other output.
  EXPECT_EQ(printed,
            "APIController CandidateDetailQuery 2001\n"
            "APIController ContactDetailQuery 3003\n"
            "APIController CompanyDetailQuery 4001\n"
            "APIController JobDetailQuery 5001\n");
  // The streamed error() is evaluated only when the assertion fails, that is, when there is an
  // error to read. Stopping here also protects the value() calls further down.
  ASSERT_TRUE(candidate->isSuccess()) << candidate->error().what();
  ASSERT_TRUE(contact->isSuccess()) << contact->error().what();
  ASSERT_TRUE(company->isSuccess()) << company->error().what();
  ASSERT_TRUE(job->isSuccess()) << job->error().what();
  EXPECT_EQ(candidate->value().lastName, "Okafor");
  EXPECT_EQ(contact->value().companyName(), "Brightwave Health");
  EXPECT_EQ(company->value().searchRecord().firstName, "Hannah");
  ASSERT_TRUE(company->value().termsAttachment);
  EXPECT_EQ(job->value().searchRecord().companyName, "Atlas Digital");
  EXPECT_EQ(job->value().workShift->daysOfWeek(), "Mon, Tue, Wed, Thur, Fri");
  for (const auto& [operation, id] :
       std::vector<std::pair<std::string, std::int64_t>>{{"CandidateDetail", 2001},
                                                         {"ContactDetail", 3003},
                                                         {"CompanyDetail", 4001},
                                                         {"JobDetail", 5001}}) {
    // back() is the latest request of that operation. The id is its only variable: the refresh
    // flag passed above steers the client and is not sent. The extra parentheses keep the macro
    // from splitting its arguments at the commas inside the braces.
    EXPECT_EQ(graphQL(operation).back()["variables"], (Json{{"id", id}})) << operation;
  }
}

TEST_F(APIControllerRecordsTest, TheAwaitableTwinsAnswerTheSameRecordsSilently) {
  std::optional<Result<Candidate, NetworkError>> candidate;
  std::optional<Result<Contact, NetworkError>> contact;
  std::optional<Result<Company, NetworkError>> company;
  std::optional<Result<Job, NetworkError>> job;
  const std::string printed = printedBy([&] {
    candidate = outcomeOf(api()->candidateDetailHomeAsync(2001, true));
    contact = outcomeOf(api()->contactDetailHomeAsync(3001, false));
    company = outcomeOf(api()->companyDetailHomeAsync(4002, true));
    job = outcomeOf(api()->jobDetailHomeAsync(5002, false));
  });
  // The capture must be completely empty: unlike the publishers, the twins write no line per
  // query.
  EXPECT_EQ(printed, "");
  ASSERT_TRUE(candidate->isSuccess() && contact->isSuccess() && company->isSuccess() &&
              job->isSuccess());
  EXPECT_EQ(candidate->value().id, 2001);
  EXPECT_EQ(contact->value().id, 3001);
  EXPECT_EQ(company->value().id, 4002);
  EXPECT_EQ(job->value().id, 5002);
}

TEST_F(APIControllerRecordsTest, EachDocumentsPairTellsAMissingListFromAnEmptyOne) {
  struct Kind {
    std::string operation;
    // One record id for each state of the list. The numbers follow no common pattern: the
    // candidate without a list is 2003 and the one with an empty list 2005, but for contacts these
    // are 3003 and 3002.
    std::int64_t withAttachments, withoutList, withEmptyList;
    std::function<AnyPublisher<DocumentsData, NetworkError>(std::int64_t)> publisher;
    std::function<Task<DocumentsData>(std::int64_t)> twin;
  };
  // The closures capture this handle by value, so each entry of the table carries its own copy.
  auto facade = api();
  const Kind kinds[] = {
      {"CandidateDocuments", 2001, 2003, 2005,
       [=](std::int64_t id) { return facade->candidateDetailDocumentsPublisher(id, 0, 100, true); },
       [=](std::int64_t id) { return facade->candidateDetailDocumentsAsync(id, 0, 100, true); }},
      {"ContactDocuments", 3001, 3003, 3002,
       [=](std::int64_t id) { return facade->contactDetailDocumentsPublisher(id, 0, 100, true); },
       [=](std::int64_t id) { return facade->contactDetailDocumentsAsync(id, 0, 100, true); }},
      {"CompanyDocuments", 4001, 4004, 4003,
       [=](std::int64_t id) { return facade->companyDetailDocumentsPublisher(id, 0, 100, true); },
       [=](std::int64_t id) { return facade->companyDetailDocumentsAsync(id, 0, 100, true); }},
      {"JobDocuments", 5001, 5003, 5002,
       [=](std::int64_t id) { return facade->jobDetailDocumentsPublisher(id, 0, 100, true); },
       [=](std::int64_t id) { return facade->jobDetailDocumentsAsync(id, 0, 100, true); }},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.operation);
    auto full = outcomeOf(kind.publisher(kind.withAttachments));
    ASSERT_TRUE(full.isSuccess()) << full.error().what();
    ASSERT_TRUE(full.value().attachments);
    EXPECT_FALSE(full.value().attachments->empty());
    // The paging values go out as given, while the refresh flag again stays on the client.
    EXPECT_EQ(graphQL(kind.operation).back()["variables"],
              (Json{{"id", kind.withAttachments}, {"offset", 0}, {"limit", 100}}));

    // A missing list must leave `attachments` without a value, and an empty list must give a value
    // with no entries. Merging the two would hide the difference from callers. The missing list is
    // checked through both forms, the empty one through the twin.
    auto none = outcomeOf(kind.publisher(kind.withoutList));
    auto empty = outcomeOf(kind.twin(kind.withEmptyList));
    auto noneAwaited = outcomeOf(kind.twin(kind.withoutList));
    ASSERT_TRUE(none.isSuccess() && empty.isSuccess() && noneAwaited.isSuccess());
    EXPECT_FALSE(none.value().attachments);
    EXPECT_FALSE(noneAwaited.value().attachments);
    ASSERT_TRUE(empty.value().attachments);
    EXPECT_TRUE(empty.value().attachments->empty());
  }
}

TEST_F(APIControllerRecordsTest, WithoutRefreshAStoredDetailIsAnsweredWhenTheServerFails) {
  // Fetching once with refresh puts the record into the store, which the fallback below depends
  // on.
  ASSERT_TRUE(outcomeOf(api()->companyDetailHomePublisher(4001, true)).isSuccess());
  standIn().addOperationFault("status=503", "CompanyDetail");
  auto stored = outcomeOf(api()->companyDetailHomePublisher(4001, false));
  // The server is set to answer 503 for this operation, so a success can only come from the stored
  // record.
  ASSERT_TRUE(stored.isSuccess()) << stored.error().what();
  EXPECT_EQ(stored.value().name, "Atlas Digital");

  standIn().addOperationFault("status=503", "CompanyDetail");
  auto refreshed = outcomeOf(api()->companyDetailHomePublisher(4001, true));
  // With refresh asked for, the failure is passed on even though the same record is still in the
  // store.
  ASSERT_TRUE(refreshed.isFailure());
  EXPECT_EQ(refreshed.error().kind(), NetworkError::Case::other);
  // The logged 503 shows that the refresh really reached the server and did not fail before
  // sending.
  EXPECT_EQ(graphQL("CompanyDetail").back()["status"], 503);
}

TEST_F(APIControllerRecordsTest, TheKeywordSearchSendsItsArgumentsAsGivenAndNeverUsesTheStore) {
  auto first =
      outcomeOf(api()->candidatesByKeywordPublisher({"TypeScript", "Go"}, false, 5001, 0, 50));
  ASSERT_TRUE(first.isSuccess()) << first.error().what();
  EXPECT_EQ(first.value().limit, 50);
  // The matches fit into the first page of 50, so the total equals the number of items returned.
  EXPECT_EQ(first.value().total, static_cast<std::int64_t>(first.value().items.size()));
  auto again = outcomeOf(api()->candidatesByKeywordAsync({"TypeScript", "Go"}, false, 5001, 0, 50));
  ASSERT_TRUE(again.isSuccess());
  EXPECT_EQ(again.value().items.size(), first.value().items.size());
  // Edge values on purpose: no keywords, a negative job id and a limit of 0. They must go out
  // unchanged and come back as an empty page, not as an error.
  auto odd = outcomeOf(api()->candidatesByKeywordPublisher({}, true, -1, 0, 0));
  ASSERT_TRUE(odd.isSuccess()) << odd.error().what();
  EXPECT_TRUE(odd.value().items.empty());

  const Json requests = graphQL("CandidatesByKeyword");
  // The second search repeats the first one exactly, yet three requests are logged, so the repeat
  // was not answered from the store.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0]["variables"], (Json{{"keywords", {"TypeScript", "Go"}},
                                            {"matchAll", false},
                                            {"excludingJobId", 5001},
                                            {"offset", 0},
                                            {"limit", 50}}));
  // Json::array() is needed for the empty keyword list, because empty braces would make a JSON
  // null.
  EXPECT_EQ(requests[2]["variables"], (Json{{"keywords", Json::array()},
                                            {"matchAll", true},
                                            {"excludingJobId", -1},
                                            {"offset", 0},
                                            {"limit", 0}}));
}

TEST_F(APIControllerRecordsTest, AJobsCandidateMatchesComeInPagesUpToTheTotal) {
  std::vector<std::size_t> sizes;
  for (int offset : {0, 50, 100}) {
    auto page =
        outcomeOf(api()->candidatesByKeywordPublisher({"Kubernetes"}, false, 5005, offset, 50));
    ASSERT_TRUE(page.isSuccess()) << page.error().what();
    // The total counts all matches and not the page, so it stays at 120 while the offset moves on.
    EXPECT_EQ(page.value().total, 120);
    EXPECT_EQ(page.value().offset, offset);
    sizes.push_back(page.value().items.size());
  }
  // 120 matches in pages of 50 give 50 at offset 0, 50 at offset 50 and the remaining 20 at offset
  // 100.
  EXPECT_EQ(sizes, (std::vector<std::size_t>{50, 50, 20}));
}

TEST_F(APIControllerRecordsTest, NotesAndRecruitersAnswerNothingWithoutAskingTheService) {
  // Drops the session that SetUp registered. The calls below must succeed all the same, which
  // shows that they do not need one.
  api()->registerDataAPI(std::nullopt);
  // The last check expects no /graphql request at all, so the server is reset after the sign-in
  // and before the calls.
  standIn().reset();
  const std::string printed = printedBy([&] {
    auto notes = immediateOutcome(api()->candidateDetailNotesPublisher(2001));
    // The publisher ends cleanly without delivering even an empty list, so a subscriber that waits
    // for a value gets only the completion.
    EXPECT_TRUE(notes.finished && !notes.failed && notes.values.empty());
    auto recruiters = immediateOutcome(api()->getRecruitersPublisher({101, 102}));
    EXPECT_TRUE(recruiters.finished && !recruiters.failed && recruiters.values.empty());
    EXPECT_TRUE(immediateOutcome(api()->getRecruitersPublisher({})).finished);
    auto awaitedNotes = outcomeOf(api()->getCandidateDetailNotesAsync(-5));
    // An awaited call has to return something, so here "nothing" is a successful empty list. A
    // fatal failure leaves only the lambda, so printedBy still ends its capture.
    ASSERT_TRUE(awaitedNotes.isSuccess());
    EXPECT_TRUE(awaitedNotes.value().empty());
    auto awaitedRecruiters = outcomeOf(api()->getRecruitersAsync({}));
    ASSERT_TRUE(awaitedRecruiters.isSuccess());
    EXPECT_TRUE(awaitedRecruiters.value().empty());
  });
  EXPECT_EQ(printed, "");
  EXPECT_TRUE(standIn().requests("/graphql").empty());
}

TEST_F(APIControllerRecordsTest, WithoutASessionTheDetailLineIsStillPrintedAndTheCallFails) {
  api()->registerDataAPI(std::nullopt);
  standIn().reset();
  std::optional<Result<Job, NetworkError>> job;
  const std::string printed =
      printedBy([&] { job = outcomeOf(api()->jobDetailHomePublisher(-7, false)); });
  // The line appears although the call fails, so it says that a query was asked for, not that one
  // was sent. The id is printed as given, even when negative.
  EXPECT_EQ(printed, "APIController JobDetailQuery -7\n");
  ASSERT_TRUE(job->isFailure());
  EXPECT_EQ(job->error().kind(), NetworkError::Case::other);
  // The awaitable form has to report the missing session as a failed result as well, not as empty
  // documents.
  auto documents = outcomeOf(api()->jobDetailDocumentsAsync(5001, 0, 100, false));
  EXPECT_TRUE(documents.isFailure());
  // The call failed on the client: no JobDetail request reached the server.
  EXPECT_TRUE(graphQL("JobDetail").empty());
}

}  // namespace
