/*
 * Drives ApolloClient calls with a scripted transport in place of a server and checks what reaches
 * the caller. A test first fills in the transport's outcomes, then starts a fetch, a mutation or a
 * subscription. The transport notes the cache policy and replays the outcomes from its own queue
 * through the callback scheduler. Publisher results are collected by turning the main loop,
 * awaitable ones by blocking on the task. The checks cover how data, GraphQL errors and client
 * failures map to results, which failures are printed, on which queue delivery happens, and when a
 * subscription cancels its call.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Platform/GraphQL/ApolloClient.h"
#include "Platform/Net/URLError.h"
#include "Tests/Platform/GraphQL/TestSchema.h"
#include "Tests/Support/TestSupport.h"
#include "VellomarAPI/Sources/Operations/Mutations/UpdateUserTaskCompletionMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UsersQuery.graphql.h"
#include "VellomarMobile/Networking/ApolloRequests.h"

namespace {

using VellomarAPI::UpdateUserTaskCompletionMutation;
using VellomarAPI::UsersQuery;
using Outcome = Result<GraphQLResult<DataDict>, Error>;

// Answers every operation with the outcomes it was given, each as its own
// callback from a queue of its own (as the client does) through the
// callback scheduler, and notes what it was asked.
class ScriptedTransport : public NetworkTransport {
 public:
  // Must be set before a call starts, since send reads it at once. It is not used up, so each
  // later call gets the same outcomes again.
  std::vector<Outcome> outcomes;
  std::vector<CachePolicy> policies;
  // Handed out by every send; a test sees whether it was cancelled.
  std::shared_ptr<Cancellable> handle;

  std::shared_ptr<Cancellable> send(AnyGraphQLOperation, CachePolicy cachePolicy,
                                    std::optional<std::string>, AnyScheduler callbackQueue,
                                    GraphQLResultCompletion completion) override {
    // Noted on the calling thread before anything is queued, so a test can read policies as soon
    // as the call has been made.
    policies.push_back(cachePolicy);
    for (const Outcome& outcome : outcomes) {
      // The block copies the scheduler, completion and outcome because it runs after send may have
      // returned. The hop from this queue to the callback scheduler lets a test see where delivery
      // really happens.
      queue_.async([callbackQueue, completion, outcome] {
        callbackQueue.schedule([completion, outcome] { completion(outcome); });
      });
    }
    // Null unless the test has set a handle beforehand.
    return handle;
  }

 private:
  // Tests with two outcomes depend on these blocks running in the order they were queued.
  DispatchQueue queue_{"Scripted transport"};
};

// Builds a successful result with an empty user list. The total is the number tests read back, so
// it tells one result from another; errors may accompany the data.
Outcome withData(int total, std::optional<std::vector<GraphQLError>> errors = std::nullopt) {
  GraphQLResult<DataDict> result;
  result.data = DataDict(
      nlohmann::json{{"userList", {{"items", nlohmann::json::array()}, {"total", total}}}});
  result.errors = std::move(errors);
  return Outcome::success(result);
}

// A result that arrived but holds no data. The errors may be missing or an empty list, and the two
// are kept apart here so that both can be tested.
Outcome withoutData(std::optional<std::vector<GraphQLError>> errors) {
  GraphQLResult<DataDict> result;
  result.errors = std::move(errors);
  return Outcome::success(result);
}

GraphQLError graphQLError(const char* message) {
  return GraphQLError(nlohmann::json{{"message", message}});
}

// Holds a client wired to the scripted transport, with one ready query and one ready mutation, and
// turns both kinds of call into a value or error that a test can inspect.
class ApolloCallTest : public testing::Test {
 protected:
  // The publisher's one outcome, once the main loop has delivered it.
  template <class Data>
  Result<Data, NetworkError> published(const AnyPublisher<Data, NetworkError>& publisher) {
    // A list rather than a single slot, so that a second delivery shows up in the count instead of
    // overwriting the first.
    std::vector<Result<Data, NetworkError>> outcomes;
    AnyCancellable subscription = publisher.sink(
        [&](const Subscribers::Completion<NetworkError>& completion) {
          if (completion.isFailure()) {
            outcomes.push_back(Result<Data, NetworkError>::failure(completion.error()));
          }
        },
        [&](const Data& data) { outcomes.push_back(Result<Data, NetworkError>::success(data)); });
    // Callers pass publishers that deliver on the main scheduler, so nothing arrives until this
    // thread turns the main loop.
    EXPECT_TRUE(testsupport::runMainLoopUntil([&] { return !outcomes.empty(); }));
    EXPECT_TRUE(testsupport::runMainLoopUntilAtRest());  // nothing more arrives
    EXPECT_EQ(outcomes.size(), 1u);
    return outcomes.front();
  }

  // Waits for the task and returns what it threw as an exception pointer, which a test can rethrow
  // to check the type or pass to networkError. A task that ends normally records a test failure
  // and gives nullptr.
  template <class Data>
  Error thrownBy(Task<Data> task) {
    try {
      task.get();
    } catch (...) {
      return std::current_exception();
    }
    ADD_FAILURE() << "nothing was thrown";
    return nullptr;
  }

  // Members are initialized in the order they are declared: the client needs the transport, and
  // both requests need the client. Keep this order.
  std::shared_ptr<ScriptedTransport> transport_ = std::make_shared<ScriptedTransport>();
  std::shared_ptr<ApolloClient> client_ =
      std::make_shared<ApolloClient>(transport_, std::make_shared<ApolloStore>());
  ApolloFetchRequest<UsersQuery> users_{client_, UsersQuery(0, 10),
                                        RefreshableCachePolicy::cacheDataAndFetch(false)};
  ApolloPerformRequest<UpdateUserTaskCompletionMutation> completion_{
      client_, UpdateUserTaskCompletionMutation(9001, true)};
};

TEST_F(ApolloCallTest, DataWinsOverErrorsThatComeWithIt) {
  // The result carries both a total of 3 and an error. Both forms must return 3, and the error
  // must not turn the call into a failure.
  transport_->outcomes = {withData(3, std::vector{graphQLError("partial")})};
  EXPECT_EQ(published(users_.fetch(AnyScheduler::main())).value().userList().total(), 3);
  EXPECT_EQ(users_.fetchAsync().get().userList().total(), 3);
}

TEST_F(ApolloCallTest, ResultWithoutDataFailsWithItsFirstGraphQLError) {
  // Two errors are sent, so that the expected text "first" proves which one is taken.
  transport_->outcomes = {withoutData(std::vector{graphQLError("first"), graphQLError("second")})};
  NetworkError failure = published(users_.fetch(AnyScheduler::main())).error();
  ASSERT_EQ(failure.kind(), NetworkError::Case::other);
  // The publisher can fail only with a NetworkError, so the GraphQL error travels inside the
  // "other" case.
  EXPECT_EQ(localizedDescription(failure.as<NetworkError::Other>()->error), "first");

  // The awaitable forms throw the GraphQL error itself.
  Error thrown = thrownBy(users_.fetchAsync());
  EXPECT_THROW(std::rethrow_exception(thrown), GraphQLError);
  EXPECT_EQ(localizedDescription(thrown), "first");
}

TEST_F(ApolloCallTest, ResultWithNeitherDataNorErrorsIsAnInvalidResponseOfZero) {
  // A missing error list and an empty one must both count as no errors.
  for (auto errors :
       {std::optional<std::vector<GraphQLError>>(), std::optional(std::vector<GraphQLError>{})}) {
    transport_->outcomes = {withoutData(errors)};
    NetworkError failure = published(completion_.perform(AnyScheduler::main())).error();
    ASSERT_EQ(failure.kind(), NetworkError::Case::invalidResponse);
    // For this case the code is a byte count, not a status.
    EXPECT_EQ(failure.code(), 0);
    // The awaitable form throws an Error of any type, so it goes through networkError to read its
    // case.
    NetworkError thrown = networkError(thrownBy(completion_.performAsync()));
    EXPECT_EQ(thrown.kind(), NetworkError::Case::invalidResponse);
  }
}

TEST_F(ApolloCallTest, ClientFailureIsPrintedExceptByTheAwaitableFetch) {
  transport_->outcomes = {
      Outcome::failure(std::make_exception_ptr(URLError(URLError::Code::timedOut)))};
  // One call form and whether it reports a client failure on standard output. The action is stored
  // as a function so that the same capture code can wrap all four.
  struct Row {
    const char* form;
    std::function<void()> run;
    bool prints;
  };
  const Row rows[] = {
      {"fetch publisher",
       [&] {
         EXPECT_EQ(published(users_.fetch(AnyScheduler::main())).error().kind(),
                   NetworkError::Case::timeout);
       },
       true},
      {"perform publisher",
       [&] {
         EXPECT_EQ(published(completion_.perform(AnyScheduler::main())).error().kind(),
                   NetworkError::Case::timeout);
       },
       true},
      {"fetch task",
       [&] { EXPECT_THROW(std::rethrow_exception(thrownBy(users_.fetchAsync())), URLError); },
       false},
      {"perform task",
       [&] {
         EXPECT_THROW(std::rethrow_exception(thrownBy(completion_.performAsync())), URLError);
       },
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.form);
    // The capture must surround the whole run. Each action waits for its outcome, so the report
    // has been printed by the time the capture ends.
    testing::internal::CaptureStdout();
    row.run();
    std::string printed = testing::internal::GetCapturedStdout();
    // The whole output is compared, so a report printed twice fails as well.
    EXPECT_EQ(printed, row.prints ? "Request error The request timed out.\n" : "");
  }
}

TEST_F(ApolloCallTest, OnlyTheFirstOfTwoCallbacksCounts) {
  // Totals 1 and 2 differ, so the value read back shows which callback was used.
  transport_->outcomes = {withData(1), withData(2)};
  EXPECT_EQ(published(users_.fetch(AnyScheduler::main())).value().userList().total(), 1);
  EXPECT_EQ(users_.fetchAsync().get().userList().total(), 1);
  // Runs whatever the calls may have left on the main loop before the fixture is destroyed.
  testsupport::drainMainLoop();
}

TEST_F(ApolloCallTest, APublisherSendsAtOnceAndDeliversOnItsQueueWithoutTheMainQueue) {
  transport_->outcomes = {withData(5)};
  AnyPublisher<UsersQuery::Data, NetworkError> publisher =
      users_.fetch(AnyScheduler(DispatchQueue("Delivery")));
  EXPECT_EQ(transport_->policies.size(), 1u);  // sent before anyone subscribed

  // The main loop does not turn: the outcome goes from the client's queue
  // straight to the caller's.
  std::optional<std::string> deliveredOn;
  // Signalled on completion, which follows the value. Once the wait succeeds, deliveredOn has been
  // written and can be read from this thread.
  DispatchSemaphore done(0);
  AnyCancellable subscription = publisher.sink(
      [&](const auto&) { done.signal(); },
      [&](const UsersQuery::Data&) {
        // Code that runs on no dispatch queue has no current queue; the empty label then fails the
        // comparison instead of dereferencing null.
        deliveredOn = DispatchQueue::current() ? DispatchQueue::current()->label() : "";
      });
  // The time limit turns a delivery that needs the main loop into a failure instead of a hang, as
  // this thread is blocked here.
  ASSERT_TRUE(done.wait(SchedulerStride::seconds(10)));
  EXPECT_EQ(deliveredOn, "Delivery");
}

TEST_F(ApolloCallTest, MutationsWriteTheirResultToTheStoreUnlessAskedNotTo) {
  transport_->outcomes = {withData(1)};
  completion_.performAsync().get();
  // The last argument turns off storing the result. The first mutation left it out, so storing is
  // the default.
  ApolloPerformRequest<UpdateUserTaskCompletionMutation> unstored(
      client_, UpdateUserTaskCompletionMutation(9001, false), false);
  unstored.performAsync().get();
  // Both mutations go to the server. The policies differ only in whether the cache is bypassed for
  // reading or left out altogether.
  EXPECT_EQ(transport_->policies, (std::vector{CachePolicy::fetchIgnoringCacheData,
                                               CachePolicy::fetchIgnoringCacheCompletely}));
}

TEST(RefreshableCachePolicy, ARefreshAlwaysGoesToTheServer) {
  struct Row {
    RefreshableCachePolicy policy;
    CachePolicy expected;
  };
  // The flag is the refresh request: with true, both cache-using policies become
  // fetchIgnoringCacheData, the same as ignoreCache gives.
  const Row rows[] = {
      {RefreshableCachePolicy::cacheDataElseFetch(false), CachePolicy::returnCacheDataElseFetch},
      {RefreshableCachePolicy::cacheDataElseFetch(true), CachePolicy::fetchIgnoringCacheData},
      {RefreshableCachePolicy::cacheDataAndFetch(false), CachePolicy::returnCacheDataAndFetch},
      {RefreshableCachePolicy::cacheDataAndFetch(true), CachePolicy::fetchIgnoringCacheData},
      {RefreshableCachePolicy::ignoreCache(), CachePolicy::fetchIgnoringCacheData},
  };
  for (const Row& row : rows) {
    // The row's index, found by subtracting the array's start from the row's address; this works
    // because the loop takes rows by reference.
    SCOPED_TRACE(testing::Message() << "row " << &row - rows);
    EXPECT_EQ(row.policy.apolloPolicy(), row.expected);
  }
}

}  // namespace

namespace {

// Counts instead of cancelling, so a test can tell no cancellation, one, and a repeated one apart.
struct CountingCancellable : Cancellable {
  int cancels = 0;
  void cancel() override { ++cancels; }
};

// One subscription result with an id and one error beside its data, which shows that the stream
// passes on whole results rather than data alone.
Outcome taskAdded(int id) {
  GraphQLResult<DataDict> result;
  result.data = DataDict(nlohmann::json{{"taskAdded", {{"__typename", "Task"}, {"id", id}}}});
  result.errors = std::vector{graphQLError("partial")};
  return Outcome::success(result);
}

// The stream's results as ids, then "end" or "failed".
Task<std::vector<std::string>> readSubscription(
    AsyncThrowingStream<GraphQLResult<testschema::TaskAddedSubscription::Data>>& stream,
    std::size_t atMost) {
  // The stream is taken by reference, so it must outlive the task. The callers keep it in a local
  // variable and wait for the task at once.
  std::vector<std::string> seen;
  try {
    // The limit lets a test stop reading a stream that stays open; without it, the next read would
    // wait for a result that never comes.
    while (seen.size() < atMost) {
      auto result = co_await stream.next();
      // An empty result means the stream ended without an error; a failure arrives as an exception
      // instead.
      if (!result) {
        seen.push_back("end");
        break;
      }
      seen.push_back(std::to_string(result->data->taskAdded().id()) + " with " +
                     std::to_string(result->errors ? result->errors->size() : 0) + " error");
    }
  } catch (...) {
    // The results read before the failure stay in the list, so their order can be checked too.
    seen.push_back("failed " + localizedDescription(std::current_exception()));
  }
  co_return seen;
}

}  // namespace

TEST_F(ApolloCallTest, ASubscriptionStreamsWholeResultsUntilItsReaderDropsIt) {
  auto handle = std::make_shared<CountingCancellable>();
  // Set before subscribing, because the transport hands out the handle during send.
  transport_->handle = handle;
  transport_->outcomes = {taskAdded(1), taskAdded(2)};
  {
    auto stream = subscribe(client_, std::make_shared<const testschema::TaskAddedSubscription>());
    EXPECT_EQ(transport_->policies, std::vector{CachePolicy::fetchIgnoringCacheCompletely});
    // Reads exactly the two scripted results. The script has no end, so asking for a third would
    // wait.
    EXPECT_EQ(readSubscription(stream, 2).get(),
              (std::vector<std::string>{"1 with 1 error", "2 with 1 error"}));
    // Reading alone must not cancel; the stream is still in scope here.
    EXPECT_EQ(handle->cancels, 0);
  }
  EXPECT_EQ(handle->cancels, 1) << "dropping the stream cancels the client's call";
}

TEST_F(ApolloCallTest, ASubscriptionFailureEndsTheStreamWithTheErrorAndAReportLine) {
  auto handle = std::make_shared<CountingCancellable>();
  transport_->handle = handle;
  transport_->outcomes = {
      taskAdded(1), Outcome::failure(std::make_exception_ptr(URLError(URLError::Code::timedOut)))};
  auto stream = subscribe(client_, std::make_shared<const testschema::TaskAddedSubscription>());
  testing::internal::CaptureStdout();
  // The limit of 5 is above the two scripted outcomes, so it is the failure that ends the reading.
  std::vector<std::string> seen = readSubscription(stream, 5).get();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Request error The request timed out.\n");
  EXPECT_EQ(seen, (std::vector<std::string>{"1 with 1 error", "failed The request timed out."}));
  // The stream is still in scope, so the failure itself has already led to the one cancellation.
  EXPECT_EQ(handle->cancels, 1);
}
