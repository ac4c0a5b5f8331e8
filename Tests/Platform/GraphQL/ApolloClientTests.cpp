/*
 * Drives a GraphQL client end to end against a loopback server, and once against a port that
 * refuses connections. A test queues the answer first, then starts an operation and turns the main
 * loop until its callback has run on the main queue. The fixture's client, its interceptor
 * provider and the assertions share one store, so a test can load directly what a chain has
 * written. Custom interceptors placed at chosen points of the default chain change the request or
 * record what passes them. The recorded values travel back through shared pointers that the
 * provider keeps.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <vector>

#include "Platform/GraphQL/ApolloClient.h"
#include "Platform/GraphQL/GraphQLExecutor.h"
#include "Platform/GraphQL/Interceptors.h"
#include "Tests/Platform/GraphQL/TestSchema.h"
#include "Tests/Platform/Net/Support/LoopbackServer.h"
#include "Tests/Support/TestSupport.h"

namespace {

using namespace testschema;
using json = nlohmann::json;
using TasksResult = Result<GraphQLResult<TasksQuery::Data>, Error>;

// Sets a header first, and notes the HTTP status the chain saw.
class HeaderInterceptor : public ApolloInterceptor {
 public:
  void interceptAsync(const std::shared_ptr<RequestChain>& chain,
                      const std::shared_ptr<HTTPRequest>& request,
                      const std::shared_ptr<HTTPResponse>& response,
                      const GraphQLResultCompletion& completion) override {
    // The header has to be set before the chain goes on, since the fetch further down sends the
    // request as it then stands.
    request->addHeader("authorization", "host.example token-1");
    // An interceptor that neither proceeds nor completes would leave the caller waiting for a
    // result.
    chain->proceedAsync(request, response, completion);
  }
};

// Writes down the status of the response as it stands at this point of the chain: 200 for a normal
// answer, -1 when there is no HTTP response yet.
class ResponseWatcher : public ApolloInterceptor {
 public:
  explicit ResponseWatcher(std::shared_ptr<int> status) : status_(std::move(status)) {}
  void interceptAsync(const std::shared_ptr<RequestChain>& chain,
                      const std::shared_ptr<HTTPRequest>& request,
                      const std::shared_ptr<HTTPResponse>& response,
                      const GraphQLResultCompletion& completion) override {
    *status_ = response && response->httpResponse ? response->httpResponse->statusCode() : -1;
    chain->proceedAsync(request, response, completion);
  }

 private:
  // Shared with the provider, so the value can still be read when the chain and its interceptors
  // are gone.
  std::shared_ptr<int> status_;
};

// Builds the default chain with two additions: the header step at the very front, and the watcher
// directly behind the network fetch, the first place where a response can be seen.
class TestProvider : public DefaultInterceptorProvider {
 public:
  using DefaultInterceptorProvider::DefaultInterceptorProvider;
  std::vector<std::shared_ptr<ApolloInterceptor>> interceptors(
      const AnyGraphQLOperation& operation) override {
    auto list = DefaultInterceptorProvider::interceptors(operation);
    list.insert(list.begin(), std::make_shared<HeaderInterceptor>());
    // Searched for only after the insertion at the front, which would have invalidated an earlier
    // iterator. The default list must contain a NetworkFetchInterceptor, because the next
    // insertion goes one past the position found.
    auto fetch = std::find_if(list.begin(), list.end(), [](const auto& interceptor) {
      return std::dynamic_pointer_cast<NetworkFetchInterceptor>(interceptor) != nullptr;
    });
    list.insert(fetch + 1, std::make_shared<ResponseWatcher>(seenStatus));
    return list;
  }
  // Starts at 0, which the watcher doesn't write for a missing response, so "never ran" (0) and
  // "ran without a response" (-1) can be told apart.
  std::shared_ptr<int> seenStatus = std::make_shared<int>(0);
};

// The data of a TasksQuery answer with a single task. Only the title varies, so a test can tell by
// the title which of several queued answers a result or a stored record came from.
json page(const std::string& title) {
  json item = {{"__typename", "Task"}, {"id", 1},       {"title", title}, {"note", nullptr},
               {"priority", "LOW"},    {"done", false}, {"score", 0},     {"owner", nullptr}};
  return {{"tasks", {{"__typename", "TaskPage"}, {"total", 1}, {"items", json::array({item})}}}};
}

// Turns an error into text for assertion messages by rethrowing it, the way to reach the exception
// it holds. An exception not derived from std::exception passes through to the caller.
std::string describe(const Error& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    return exception.what();
  }
}

// Wraps a body for the server's queue. The body travels as text inside the description, so
// anything that isn't valid JSON can't be made here and has to be written as a string by the test.
json answer(json body, int status = 200) {
  return {{"status", status}, {"body", body.dump()}};
}

// The members are initialised in the order of declaration and build on each other: the provider
// needs the server and the store, the transport needs the provider and the endpoint, and the
// client needs the transport. Moving one above what it uses would read an unconstructed member.
class ApolloClientTests : public testing::Test {
 protected:
  LoopbackServer& server = LoopbackServer::shared();
  std::shared_ptr<ApolloStore> store = std::make_shared<ApolloStore>();
  std::shared_ptr<TestProvider> provider = std::make_shared<TestProvider>(
      std::make_shared<URLSessionClient>(
          server.trusting(URLSessionConfiguration::defaultConfiguration())),
      true, store);
  // One endpoint query per test, to tell its requests apart.
  std::string endpoint =
      std::string("/graphql?") + testing::UnitTest::GetInstance()->current_test_info()->name();
  // The Authorization value given here is meant to lose: HeaderInterceptor sets the same header,
  // spelled in lower case, and the first test checks that only its value arrives.
  std::shared_ptr<RequestChainNetworkTransport> transport =
      std::make_shared<RequestChainNetworkTransport>(
          provider, server.url(endpoint),
          std::vector<std::pair<std::string, std::string>>{{"Authorization", "replaced"}});
  // Takes the same store as the provider, so what the chain writes and what the client works with
  // are one cache.
  ApolloClient client{transport, store};

  // Runs one fetch and returns the results in order of arrival. `expected` is how many to wait
  // for, 2 when a policy delivers a stored answer and then the server's. The vector's size tells
  // the caller whether more or fewer came.
  std::vector<TasksResult> fetch(
      CachePolicy policy, std::size_t expected = 1,
      std::shared_ptr<TasksQuery> query = std::make_shared<TasksQuery>("monday", 5)) {
    std::vector<TasksResult> results;
    // The callback writes into a local vector by reference, so the function mustn't return while a
    // result may still be on its way; the wait for rest below covers that too.
    client.fetch(query, policy, std::nullopt, DispatchQueue::main(),
                 [&](const TasksResult& result) { results.push_back(result); });
    testsupport::runMainLoopUntil([&] { return results.size() >= expected; });
    EXPECT_TRUE(testsupport::runMainLoopUntilAtRest());  // nothing more arrives
    return results;
  }
  // The requests the server has told of, once it has told of `atLeast`: it
  // tells of a request on a stream of its own, which may come after the
  // answer. The server tells of them in order, so a count that holds once a
  // later request is told of says no other request came between.
  std::size_t requestCount(std::size_t atLeast) const {
    server.waitForRequests(endpoint, atLeast);
    return server.requests(endpoint).size();
  }
};

// Compares the body as exact text, so the order of the keys and the absence of spaces count as
// well: operationName, query, variables, and within the variables "limit" before "start".
TEST_F(ApolloClientTests, PostsTheExactBodyWithTheClientHeaders) {
  server.enqueueGraphQLAnswer(answer({{"data", page("Call")}}));
  auto results = fetch(CachePolicy::fetchIgnoringCacheData);
  ASSERT_EQ(results.size(), 1u);
  ASSERT_TRUE(results[0].isSuccess());
  EXPECT_EQ(results[0].value().source, GraphQLResultSource::server);
  EXPECT_EQ(results[0].value().data->tasks().items().at(0).title(), "Call");

  // An assertion that stops the test, because the code below indexes the first request.
  ASSERT_EQ(requestCount(1), 1u);
  auto requests = server.requests(endpoint);
  const auto& request = requests[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.body, "{\"operationName\":\"Tasks\",\"query\":" +
                              json(TasksQuery::operationDocument()).dump() +
                              ",\"variables\":{\"limit\":5,\"start\":\"monday\"}}");
  EXPECT_EQ(request.headers["content-type"], "application/json");
  EXPECT_EQ(request.headers["authorization"], "host.example token-1") << "replaced, not appended";
  EXPECT_EQ(request.headers["apollographql-client-name"], transport->clientName);
  EXPECT_EQ(request.headers["apollographql-client-version"], transport->clientVersion);
  EXPECT_EQ(*provider->seenStatus, 200) << "an interceptor after the fetch sees the response";
}

// Sends a table of answers through the same query. GraphQL errors in a readable answer still make
// a success, with the errors beside the data; a failure is kept for a bad HTTP status, an
// unreadable body or data that doesn't fit the schema.
TEST_F(ApolloClientTests, ReportsDataErrorsAndFailures) {
  struct Case {
    const char* name;
    json answer;
    bool success;
    bool hasData;
    std::size_t errors;
    // Looked at only when the fetch fails, so it stays empty for the successful cases.
    std::string failure;  // part of the error's text
  };
  json errors = json::array({{{"message", "first"}}, {{"message", "second"}}});
  json badPage = page("x");
  // A number written as text: strict reading must not turn "42" into the Int 42.
  badPage["tasks"]["items"][0]["id"] = "42";
  json emailPage = page("x");
  // An object in place of a String, holding a recognisable value that mustn't show up in the
  // error's text.
  emailPage["tasks"]["items"][0]["title"] = {{"email", "ada@example.com"}};
  // Takes the body as it is. The cases using it need text that dumping a json value couldn't
  // yield, such as 1e400, which is beyond the range of a double.
  auto raw = [](std::string body) { return json{{"status", 200}, {"body", std::move(body)}}; };
  // Brackets that match, nested 100000 levels deep: the grammar allows them, yet the answer is
  // expected to be refused like any unreadable text rather than followed down level by level.
  std::string deep = std::string(100000, '[') + std::string(100000, ']');
  std::string deepField = page("x").dump();
  // Replaces the three characters "x", quotes included, so the title's value becomes the nested
  // array itself and not a string containing it.
  deepField.replace(deepField.find("\"x\""), 3, deep);
  std::vector<Case> cases = {
      {"data and errors", answer({{"data", page("Call")}, {"errors", errors}}), true, true, 2, ""},
      {"errors only", answer({{"data", nullptr}, {"errors", errors}}), true, false, 2, ""},
      {"neither", answer(json::object()), true, false, 0, ""},
      {"strict reading", answer({{"data", badPage}}), false, false, 0,
       "Error at path \"tasks.items.0.id\": could not convert a string to Int"},
      {"HTTP status", answer({{"data", page("Call")}}, 500), false, false, 0,
       "Received a 500 response"},
      {"not JSON", json{{"status", 200}, {"body", "<html>"}}, false, false, 0, "not a JSON object"},
      {"text for a body", raw(R"("data")"), false, false, 0, "not a JSON object"},
      // Hostile answers fail as unreadable, whatever part of them is spoilt.
      {"number out of range", raw(R"({"data":null,"extensions":{"cost":1e400}})"), false, false, 0,
       "not a JSON object"},
      {"deep errors", raw(R"({"data":null,"errors":)" + deep + "}"), false, false, 0,
       "not a JSON object"},
      {"deep extensions", raw(R"({"data":null,"extensions":{"a":)" + deep + "}}"), false, false, 0,
       "not a JSON object"},
      {"deep field of the wrong type", raw(deepField), false, false, 0, "not a JSON object"},
      // Neither the value of a field nor an error entry is quoted.
      {"field of the wrong type", answer({{"data", emailPage}}), false, false, 0,
       "Error at path \"tasks.items.0.title\": could not convert an object to String"},
  };
  for (const auto& c : cases) {
    server.enqueueGraphQLAnswer(c.answer);
    // Ignoring the cache matters here: the first case leaves data in the store, which could
    // otherwise answer the later cases.
    auto results = fetch(CachePolicy::fetchIgnoringCacheData);
    ASSERT_EQ(results.size(), 1u) << c.name;
    EXPECT_EQ(results[0].isSuccess(), c.success) << c.name;
    if (results[0].isSuccess()) {
      const auto& value = results[0].value();
      EXPECT_EQ(value.data.has_value(), c.hasData) << c.name;
      // A missing error list and an empty one both count as 0.
      EXPECT_EQ(value.errors ? value.errors->size() : 0u, c.errors) << c.name;
      if (c.errors) {
        EXPECT_EQ(value.errors->front().message(), "first") << c.name;
      }
    } else {
      try {
        // Rethrowing gives access to the message, which is searched for the expected part instead
        // of compared whole.
        std::rethrow_exception(results[0].error());
      } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find(c.failure), std::string::npos)
            << c.name << ": " << error.what();
        EXPECT_EQ(std::string(error.what()).find("ada@"), std::string::npos) << error.what();
      }
    }
  }
  // Only the answer with data was stored; the failed ones changed nothing.
  EXPECT_EQ(store->load(std::make_shared<TasksQuery>("monday", 5))->tasks().items().at(0).title(),
            "Call");
}

// The steps depend on their order, each starting from the store the last one left: "First", then
// "Second", then "Third".
TEST_F(ApolloClientTests, CachePoliciesReadAndWriteTheStore) {
  // Store-else-fetch: the server first, then the store without a request.
  server.enqueueGraphQLAnswer(answer({{"data", page("First")}}));
  EXPECT_EQ(fetch(CachePolicy::returnCacheDataElseFetch)[0].value().source,
            GraphQLResultSource::server);
  // No answer is queued for this fetch, so it can be met only from the store.
  auto cached = fetch(CachePolicy::returnCacheDataElseFetch);
  ASSERT_EQ(cached.size(), 1u);
  EXPECT_EQ(cached[0].value().source, GraphQLResultSource::cache);
  EXPECT_EQ(cached[0].value().data->tasks().items().at(0).title(), "First");
  EXPECT_EQ(requestCount(1), 1u);

  // Fetch-ignoring: always the server, and the answer is stored.
  server.enqueueGraphQLAnswer(answer({{"data", page("Second")}}));
  auto fresh = fetch(CachePolicy::fetchIgnoringCacheData);
  EXPECT_EQ(fresh[0].value().data->tasks().items().at(0).title(), "Second");
  // Two requests in all, the first fetch's and this one's; the store read between them sent none.
  EXPECT_EQ(requestCount(2), 2u);
  EXPECT_EQ(
      fetch(CachePolicy::returnCacheDataElseFetch)[0].value().data->tasks().items().at(0).title(),
      "Second");

  // Store-and-fetch: the stored answer, then the server's, which is stored.
  server.enqueueGraphQLAnswer(answer({{"data", page("Third")}}));
  auto both = fetch(CachePolicy::returnCacheDataAndFetch, 2);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].value().source, GraphQLResultSource::cache);
  EXPECT_EQ(both[0].value().data->tasks().items().at(0).title(), "Second");
  EXPECT_EQ(both[1].value().source, GraphQLResultSource::server);
  EXPECT_EQ(both[1].value().data->tasks().items().at(0).title(), "Third");
  EXPECT_EQ(store->load(std::make_shared<TasksQuery>("monday", 5))->tasks().items().at(0).title(),
            "Third");

  // Store-and-fetch with nothing stored: the server's answer only.
  server.enqueueGraphQLAnswer(answer({{"data", page("Other")}}));
  // "tuesday" gives the field other arguments and so another place in the store, where the
  // "monday" records don't count. The miss itself isn't reported as a result, hence one result and
  // not two.
  auto only =
      fetch(CachePolicy::returnCacheDataAndFetch, 1, std::make_shared<TasksQuery>("tuesday", 5));
  ASSERT_EQ(only.size(), 1u);
  EXPECT_EQ(only[0].value().source, GraphQLResultSource::server);
}

TEST_F(ApolloClientTests, MutationResultsGoToTheStoreUnlessAskedNotTo) {
  json data = {{"addUserTask",
                {{"__typename", "AddResult"}, {"value", {{"__typename", "Task"}, {"id", 77}}}}}};
  // Unpublished goes first: the store is kept between the rounds, so records published in an
  // earlier round would still be found and the check for absence would fail.
  for (bool publish : {false, true}) {
    SCOPED_TRACE(publish ? "published to the store" : "not published");
    server.enqueueGraphQLAnswer(answer({{"data", data}}));
    auto mutation = std::make_shared<AddTaskMutation>(TaskInput("Call", {}));
    std::optional<Result<GraphQLResult<AddTaskMutation::Data>, Error>> result;
    client.perform(mutation, publish, DispatchQueue::main(), [&](const auto& r) { result = r; });
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return result.has_value(); }));
    // The message is evaluated only when the assertion fails, so error() isn't asked of a
    // successful result.
    ASSERT_TRUE(result->isSuccess()) << describe(result->error());
    EXPECT_EQ(result->value().data->addUserTask().value()->id(), 77);
    // Loading by the mutation itself reads back its own root field, which is there only if the
    // result was published.
    EXPECT_EQ(store->load(mutation).has_value(), publish);
  }
}

// Uses the ordinary request path: a single queued HTTP answer serves as the subscription's first
// result, and the request body shows which operation was sent.
TEST_F(ApolloClientTests, ASubscriptionIsSentAsOneAndItsResultsBypassTheStore) {
  EXPECT_TRUE(TaskAddedSubscription::operationDocument().starts_with("subscription TaskAdded {"));
  server.enqueueGraphQLAnswer(
      answer({{"data", {{"taskAdded", {{"__typename", "Task"}, {"id", 9}}}}}}));
  auto subscription = std::make_shared<TaskAddedSubscription>();
  std::vector<Result<GraphQLResult<TaskAddedSubscription::Data>, Error>> results;
  auto handle = client.subscribe(subscription, DispatchQueue::main(),
                                 [&](const auto& r) { results.push_back(r); });
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return !results.empty(); }));
  ASSERT_TRUE(results[0].isSuccess()) << describe(results[0].error());
  EXPECT_EQ(results[0].value().data->taskAdded().id(), 9);
  EXPECT_FALSE(store->load(subscription).has_value());
  ASSERT_TRUE(server.waitForRequests(endpoint, 1));
  ASSERT_EQ(requestCount(1), 1u);
  EXPECT_NE(server.requests(endpoint)[0].body.find("\"operationName\":\"TaskAdded\""),
            std::string::npos);
  // The callback refers to the local vector, so the subscription is ended before that goes out of
  // scope.
  handle->cancel();
}

// Run under ThreadSanitizer too. Answers are written to the store on the
// session's callback queue while chains read it on the transport's queue
// (store first) and the main thread reads it between turns: every fetch
// gets one whole result, and the store ends holding one of the answers.
TEST_F(ApolloClientTests, TheStoreWrittenFromTheSessionsQueueIsReadOnTheOthersMeanwhile) {
  // Primes the store so that the store-first fetches below find data at once. On a miss they would
  // go to the server and use up an answer queued for one of the writers.
  server.enqueueGraphQLAnswer(answer({{"data", page("Primed")}}));
  ASSERT_EQ(fetch(CachePolicy::fetchIgnoringCacheData).size(), 1u);
  constexpr int kWriters = 12;
  std::set<std::string> titles{"Primed"};
  for (int i = 0; i < kWriters; ++i) {
    const std::string title = "Answer " + std::to_string(i);
    titles.insert(title);
    server.enqueueGraphQLAnswer(answer({{"data", page(title)}}));
  }
  const auto query = std::make_shared<TasksQuery>("monday", 5);
  std::vector<std::string> written, read;
  // Like the two vectors, a plain variable: it changes only in callbacks delivered on the main
  // queue, the thread that also runs the checks.
  int failures = 0;
  // Makes a callback that adds a title to the given vector or counts a failure. The vectors and
  // the counter are held by reference and must outlive all the fetches.
  auto into = [&](std::vector<std::string>& seen) {
    return [&](const TasksResult& result) {
      if (!result.isSuccess()) {
        ++failures;
        return;
      }
      seen.push_back(result.value().data->tasks().items().at(0).title());
    };
  };
  // Starts 24 fetches, writers and readers in turn, without running the main loop in between, so
  // that they overlap.
  for (int i = 0; i < kWriters; ++i) {
    client.fetch(query, CachePolicy::fetchIgnoringCacheData, std::nullopt, DispatchQueue::main(),
                 into(written));
    client.fetch(query, CachePolicy::returnCacheDataElseFetch, std::nullopt, DispatchQueue::main(),
                 into(read));
  }
  std::size_t mainReads = 0;
  // The condition doubles as the third reader: each time it is evaluated it loads the store on the
  // main thread. Failures count towards the 24, so a failing fetch ends the wait and is reported
  // below instead of as a timeout.
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] {
    if (const auto held = store->load(query)) {
      EXPECT_TRUE(titles.count(held->tasks().items().at(0).title()));
      ++mainReads;
    }
    return written.size() + read.size() + failures == 2 * kWriters;
  }));
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(written.size(), static_cast<std::size_t>(kWriters));
  EXPECT_EQ(read.size(), static_cast<std::size_t>(kWriters));
  for (const auto& title : written) EXPECT_TRUE(titles.count(title)) << title;
  for (const auto& title : read) EXPECT_TRUE(titles.count(title)) << title;
  // Shows that the main thread did find data while waiting; otherwise the check inside the
  // condition could have passed without ever running.
  EXPECT_GT(mainReads, 0u);
  const auto held = store->load(query);
  ASSERT_TRUE(held);
  // Any of the titles will do, since the order in which the answers are written isn't fixed.
  EXPECT_TRUE(titles.count(held->tasks().items().at(0).title()));
}

TEST_F(ApolloClientTests, CancelledFetchDeliversNothing) {
  // Written out by hand to add a delay: the answer is held back for 300 ms, which leaves time to
  // cancel while the request is open.
  server.enqueueGraphQLAnswer(
      {{"status", 200}, {"body", json{{"data", page("Late")}}.dump()}, {"delayMs", 300}});
  bool called = false;
  auto handle =
      client.fetch(std::make_shared<TasksQuery>("monday", 5), CachePolicy::fetchIgnoringCacheData,
                   std::nullopt, DispatchQueue::main(), [&](const TasksResult&) { called = true; });
  // Makes sure the request has reached the server, so that the cancel meets a transfer under way
  // and not a fetch still to be sent.
  ASSERT_TRUE(server.waitForRequests(endpoint, 1));
  handle->cancel();
  // Had the cancel not ended the transfer, its late answer would have been
  // delivered before the client came to rest.
  ASSERT_TRUE(testsupport::runMainLoopUntilAtRest());
  EXPECT_FALSE(called);
}

// Connects to port 1 of the loopback address, where nothing is expected to listen. The handler
// catches URLError alone, so an error wrapped in another type would escape and fail the test: both
// the type and the code must come through.
TEST_F(ApolloClientTests, TransportFailuresArriveUnchanged) {
  auto closed = std::make_shared<RequestChainNetworkTransport>(
      provider, *URL::fromString("https://127.0.0.1:1/graphql"));
  ApolloClient offline(closed, store);
  std::optional<TasksResult> result;
  offline.fetch(std::make_shared<TasksQuery>("monday", 5), CachePolicy::fetchIgnoringCacheData,
                std::nullopt, DispatchQueue::main(), [&](const TasksResult& r) { result = r; });
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return result.has_value(); }));
  ASSERT_TRUE(result->isFailure());
  try {
    std::rethrow_exception(result->error());
  } catch (const URLError& error) {
    EXPECT_EQ(error.code(), URLError::Code::cannotConnectToHost);
  }
}

// Ends the chain: notes whether the parsed (and stored) answer got here off
// the main thread, and whether the main loop turned meanwhile (it runs a
// block that this step waits for).
class MainLoopProbe : public ApolloInterceptor {
 public:
  // Atomic because the chain writes these on its own thread while the test reads them on the main
  // one.
  struct Seen {
    std::atomic<bool> parsed = false;
    std::atomic<bool> offMainThread = false;
    std::atomic<bool> mainLoopTurned = false;
  };
  explicit MainLoopProbe(std::shared_ptr<Seen> seen) : seen_(std::move(seen)) {}
  void interceptAsync(const std::shared_ptr<RequestChain>& chain,
                      const std::shared_ptr<HTTPRequest>& request,
                      const std::shared_ptr<HTTPResponse>& response,
                      const GraphQLResultCompletion& completion) override {
    // True only if the response, its parsed form and the data in it are all there, which means the
    // parsing step has already run.
    seen_->parsed = response && response->parsedResponse && response->parsedResponse->data;
    seen_->offMainThread = !DispatchQueue::isMainThread();
    // On the main thread this wait would block the very loop that has to run the block, so the
    // probe skips it and mainLoopTurned stays false.
    if (seen_->offMainThread) {
      DispatchSemaphore turned(0);
      // The block captures its own copy of the semaphore, so it can still signal after a wait that
      // timed out has returned.
      DispatchQueue::main().async([turned] { turned.signal(); });
      seen_->mainLoopTurned = turned.wait(SchedulerStride::seconds(10));
    }
    chain->proceedAsync(request, response, completion);
  }

 private:
  std::shared_ptr<Seen> seen_;
};

// Puts the probe behind all the default interceptors, so that it sees an answer they have finished
// with.
class ProbedProvider : public DefaultInterceptorProvider {
 public:
  using DefaultInterceptorProvider::DefaultInterceptorProvider;
  std::vector<std::shared_ptr<ApolloInterceptor>> interceptors(
      const AnyGraphQLOperation& operation) override {
    auto list = DefaultInterceptorProvider::interceptors(operation);
    list.push_back(std::make_shared<MainLoopProbe>(seen));
    return list;
  }
  // One record for the provider, handed to each probe it creates; a second operation would
  // overwrite the first one's values.
  std::shared_ptr<MainLoopProbe::Seen> seen = std::make_shared<MainLoopProbe::Seen>();
};

// Checks that handling a big answer leaves the main thread free: the probe, at the end of the
// chain, waits there for a block which only a running main loop can execute.
TEST_F(ApolloClientTests, ALargeAnswerIsParsedCheckedAndStoredWhileTheMainLoopTurns) {
  json data = page("Task");
  json items = json::array();
  // A copy taken as the pattern before the list is replaced; each turn of the loop changes just
  // its id and title.
  json item = data["tasks"]["items"][0];
  for (int id = 0; id < 7000; ++id) {
    item["id"] = id;
    // The padding makes up most of the size: 7000 times 240 characters is 1,680,000, and the
    // remaining fields of each item carry the body past the 2,000,000 asserted below.
    item["title"] = "Task " + std::to_string(id) + " " + std::string(240, 'x');
    items.push_back(item);
  }
  data["tasks"]["items"] = items;
  data["tasks"]["total"] = 7000;
  std::string body = json{{"data", data}}.dump();
  ASSERT_GT(body.size(), 2'000'000u);
  server.enqueueGraphQLAnswer({{"status", 200}, {"body", body}});

  // Has its own session client but the fixture's store, so the last check can load the result from
  // there.
  auto probed = std::make_shared<ProbedProvider>(
      std::make_shared<URLSessionClient>(
          server.trusting(URLSessionConfiguration::defaultConfiguration())),
      true, store);
  ApolloClient large(std::make_shared<RequestChainNetworkTransport>(probed, server.url(endpoint)),
                     store);
  std::optional<TasksResult> result;
  // The limit of 5 is just a variable sent to the server; the client doesn't cut the answer down
  // to it, and all 7000 items are expected.
  large.fetch(std::make_shared<TasksQuery>("monday", 5), CachePolicy::fetchIgnoringCacheData,
              std::nullopt, DispatchQueue::main(), [&](const TasksResult& r) { result = r; });
  // Allows 60 seconds, well beyond the 10 the probe may wait, so a stalled main loop shows up in
  // the flags below and not as a timeout here.
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return result.has_value(); },
                                            SchedulerStride::seconds(60)));
  ASSERT_TRUE(result->isSuccess()) << describe(result->error());
  EXPECT_EQ(result->value().data->tasks().items().size(), 7000u);
  EXPECT_TRUE(probed->seen->parsed);
  EXPECT_TRUE(probed->seen->offMainThread);
  EXPECT_TRUE(probed->seen->mainLoopTurned);
  EXPECT_EQ(store->load(std::make_shared<TasksQuery>("monday", 5))->tasks().items().size(), 7000u);
}

}  // namespace
