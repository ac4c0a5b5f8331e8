/*
 * Drives URLSession against the loopback server and compares two views of each load: what the
 * completion handler got, and what the server says it received. Most tests build a request, run it
 * through load(), which blocks on an Outcome, and then read the Outcome's fields. Where nothing
 * should happen, such as a second completion or a delivery after a cancel, roundTrip() sends a
 * later request through the same session and the check follows it. The server and its list of
 * requests last for the whole process, so tests that look up requests use queries of their own.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "Platform/Async/Async.h"
#include "Platform/Net/URLSession.h"
#include "Platform/Reactive/Reactive.h"
#include "Tests/Platform/Net/Support/LoopbackServer.h"
#include "Tests/Support/TestSupport.h"

namespace {

using json = nlohmann::json;

// What a data task's completion delivered (every call counted).
struct Outcome {
  // Held by the handler while it fills the fields. Tests read them after wait() has seen a call,
  // which puts those reads behind the writes.
  std::mutex mutex;
  std::condition_variable arrived;
  int calls = 0;
  std::optional<Data> data;
  std::shared_ptr<URLResponse> response;
  Error error;

  // The handler keeps a bare pointer to this Outcome, which therefore has to outlive the task's
  // last call.
  URLSession::CompletionHandler handler() {
    return [this](std::optional<Data> d, std::shared_ptr<URLResponse> r, Error e) {
      std::lock_guard lock(mutex);
      ++calls;
      data = std::move(d);
      response = std::move(r);
      error = e;
      // Notified under the lock, so the waiter cannot return and destroy the Outcome while
      // notify_all() is still using arrived.
      arrived.notify_all();
    };
  }
  // Returns at once if the completion came first, and false if none comes in time.
  bool wait(double seconds = 10) {
    std::unique_lock lock(mutex);
    return arrived.wait_for(lock, std::chrono::duration<double>(seconds),
                            [this] { return calls > 0; });
  }
  // Null both when there is no response and when it is not an HTTP one.
  std::shared_ptr<HTTPURLResponse> http() const {
    return std::dynamic_pointer_cast<HTTPURLResponse>(response);
  }
  // The error's type can be reached only by rethrowing it. No error gives nullopt, and an error of
  // another type gives unknown, so a comparison with a specific code fails in both cases.
  std::optional<URLError::Code> code() const {
    if (!error) return std::nullopt;
    try {
      std::rethrow_exception(error);
    } catch (const URLError& urlError) {
      return urlError.code();
    } catch (...) {
      return URLError::Code::unknown;
    }
  }
};

// Answers a redirect with no request at all, which makes the redirect response itself the task's
// outcome.
class RefuseRedirects : public URLSessionTaskDelegate {
 public:
  void urlSession(const std::shared_ptr<URLSession>&, const std::shared_ptr<URLSessionTask>&,
                  const std::shared_ptr<HTTPURLResponse>&, const URLRequest&,
                  std::function<void(std::optional<URLRequest>)> completionHandler) override {
    completionHandler(std::nullopt);
  }
};

// Each test gets a new fixture and so a new session, while the server is the one shared by the
// process.
class URLSessionTests : public testing::Test {
 protected:
  LoopbackServer& server = LoopbackServer::shared();
  std::shared_ptr<URLSession> session = std::make_shared<URLSession>(
      server.trusting(URLSessionConfiguration::defaultConfiguration()));

  // A task is created suspended and sends nothing before resume(), so its state can be checked in
  // between without a race.
  void load(URLSession& on, const URLRequest& request, Outcome& outcome) {
    auto task = on.dataTask(request, outcome.handler());
    EXPECT_EQ(task->state(), URLSessionTask::State::suspended);
    task->resume();
    ASSERT_TRUE(outcome.wait());
  }
  std::string redirectTo(const URL& target, int code = 302) const {
    return "/redirect?code=" + std::to_string(code) + "&to=" + target.absoluteString();
  }
};

TEST_F(URLSessionTests, SendsMethodHeadersAndBody) {
  auto configuration = server.trusting(URLSessionConfiguration::ephemeral());
  // X-Session shows that the session's headers are sent; X-Both is set in both places, and the
  // request's value must win.
  configuration.httpAdditionalHeaders = {{"X-Session", "session"}, {"X-Both", "session"}};
  URLSession ephemeral(configuration);
  URLRequest request(server.url("/echo?send"));
  request.httpMethod = "PUT";
  request.setValue("request", "X-Both");
  // The first letter takes two bytes in UTF-8, so the body is 7 bytes for 6 characters, and a
  // length counted in characters would cut it short.
  request.httpBody = Data::fromString("é body");
  Outcome outcome;
  load(ephemeral, request, outcome);

  ASSERT_FALSE(outcome.error);
  ASSERT_TRUE(outcome.http());
  EXPECT_EQ(outcome.http()->statusCode(), 200);
  EXPECT_EQ(outcome.http()->mimeType(), "application/json");
  auto echo = json::parse(outcome.data->stringValue());
  EXPECT_EQ(echo["method"], "PUT");
  EXPECT_EQ(echo["body"], "é body");
  EXPECT_EQ(echo["headers"]["x-session"], "session");
  EXPECT_EQ(echo["headers"]["x-both"], "request");
}

TEST_F(URLSessionTests, HTTPErrorStatusIsAResponseNotAnError) {
  Outcome outcome;
  load(*session, URLRequest(server.url("/status?code=500")), outcome);
  EXPECT_FALSE(outcome.error);
  EXPECT_EQ(outcome.http()->statusCode(), 500);
  EXPECT_EQ(outcome.data->stringValue(), "status 500");
}

TEST_F(URLSessionTests, RedirectsAreFollowedOrRefusedPerSession) {
  URL target = server.url("/echo?redirected");
  Outcome followed;
  load(*session, URLRequest(server.url(redirectTo(target))), followed);
  ASSERT_FALSE(followed.error);
  EXPECT_EQ(followed.http()->statusCode(), 200);
  // The response carries the URL that finally answered, not the one asked for.
  EXPECT_EQ(followed.http()->url(), target);

  URLSession refusing(server.trusting(URLSessionConfiguration::ephemeral()),
                      std::make_shared<RefuseRedirects>());
  URL other = server.url("/echo?never");
  Outcome refused;
  load(refusing, URLRequest(server.url(redirectTo(other, 307))), refused);
  ASSERT_FALSE(refused.error);
  EXPECT_EQ(refused.http()->statusCode(), 307);
  EXPECT_EQ(refused.http()->value("location"), other.absoluteString());
  EXPECT_EQ(refused.data->stringValue(), "moved");
  // The refusal must also keep the target from being contacted; no other test uses this query.
  EXPECT_TRUE(server.requests("/echo?never").empty());
}

TEST_F(URLSessionTests, FollowedRedirectsKeepCredentialsOnTheirOrigin) {
  struct Case {
    std::string host;
    int code;
    bool keepsAuthorization;
    std::string method;
  };
  for (const Case& c : {Case{"localhost", 307, true, "POST"}, Case{"127.0.0.1", 307, false, "POST"},
                        Case{"localhost", 303, true, "GET"}}) {
    URL target = server.url("/echo?origin", c.host);
    URLRequest request(server.url(redirectTo(target, c.code)));
    request.httpMethod = "POST";
    request.httpBody = Data::fromString("payload");
    request.setValue("Bearer secret", "Authorization");
    Outcome outcome;
    load(*session, request, outcome);
    ASSERT_FALSE(outcome.error) << c.host;
    auto echo = json::parse(outcome.data->stringValue());
    EXPECT_EQ(echo["headers"].contains("authorization"), c.keepsAuthorization)
        << c.host << " " << c.code;
    EXPECT_EQ(echo["method"], c.method) << c.code;
    EXPECT_EQ(echo["body"], c.method == "POST" ? "payload" : "") << c.code;
  }
}

TEST_F(URLSessionTests, OnlyHTTPAndHTTPSAreLoaded) {
  URL file = *URL::fromString("file:///etc/passwd");
  // The file URL is tried directly and as the target of a redirect from the server, since a check
  // on the first URL alone would let the second through.
  for (const URLRequest& request : {URLRequest(file), URLRequest(server.url(redirectTo(file)))}) {
    Outcome outcome;
    load(*session, request, outcome);
    EXPECT_EQ(outcome.code(), URLError::Code::unsupportedURL) << request.url->absoluteString();
    EXPECT_FALSE(outcome.data);
  }
}

TEST_F(URLSessionTests, PeersAreVerified) {
  // A connection made for a session that trusts the server's authority, left
  // open, is not one for a session that trusts only the system's; one that
  // names the same file may use it.
  Outcome trusted;
  load(*session, URLRequest(server.url("/echo?trusted")), trusted);
  ASSERT_FALSE(trusted.error);
  // Built without server.trusting(), so the server's authority is unknown to it.
  URLSession untrusting(URLSessionConfiguration::ephemeral());
  Outcome outcome;
  load(untrusting, URLRequest(server.url("/echo?untrusted")), outcome);
  EXPECT_EQ(outcome.code(), URLError::Code::serverCertificateUntrusted);
  // Verification fails during the handshake, before any request is sent, so the server has nothing
  // to report.
  EXPECT_TRUE(server.requests("/echo?untrusted").empty());

  URLSession alike(server.trusting(URLSessionConfiguration::ephemeral()));
  Outcome again;
  load(alike, URLRequest(server.url("/echo?alike")), again);
  EXPECT_FALSE(again.error);
}

TEST_F(URLSessionTests, RequestAndResourceTimeOuts) {
  struct Case {
    const char* path;
    TimeInterval request;
    TimeInterval resource;
  };
  // A server that never answers, and a body that trickles in for ever, a
  // byte every 50 ms: each time-out is the only one that can end its load
  // (the other is an hour), so the outcome shows which of them worked.
  for (const Case& c :
       {Case{"/hang?timeouts", 0.3, 3600}, Case{"/trickle?count=100000000&every=50", 3600, 0.6}}) {
    // At a byte every 50 ms, about 12 bytes have come when the 0.6 s are over: the resource
    // time-out ends a load whose data is still flowing, while the request time-out ends one that
    // stays silent.
    auto configuration = server.trusting(URLSessionConfiguration::ephemeral());
    configuration.timeoutIntervalForRequest = c.request;
    configuration.timeoutIntervalForResource = c.resource;
    URLSession shortLived(configuration);
    Outcome outcome;
    load(shortLived, URLRequest(server.url(c.path)), outcome);
    EXPECT_EQ(outcome.code(), URLError::Code::timedOut) << c.path;
  }
}

// Runs a request on the session to its end. The session hands its tasks'
// outcomes to their handlers in the order they came about, so once this
// one's has come, any outcome of a task that ended before it would have.
void roundTrip(URLSession& session, const URL& url) {
  Outcome after;
  session.dataTask(URLRequest(url), after.handler())->resume();
  ASSERT_TRUE(after.wait());
}

TEST_F(URLSessionTests, CancelGivesCancelledAndNothingElse) {
  Outcome running;
  auto task = session->dataTask(URLRequest(server.url("/hang?cancel")), running.handler());
  task->resume();
  // Makes sure the load is in flight, so that cancel() meets a running request and not one still
  // to be sent.
  ASSERT_TRUE(server.waitForRequests("/hang?cancel", 1));
  task->cancel();
  // A second cancel must not bring a second outcome, which calls would show.
  task->cancel();
  ASSERT_TRUE(running.wait());
  roundTrip(*session, server.url("/echo?after-cancel"));
  EXPECT_EQ(running.calls, 1);
  EXPECT_EQ(running.code(), URLError::Code::cancelled);
  EXPECT_EQ(static_cast<int>(*running.code()), -999);
  EXPECT_FALSE(running.data);
  EXPECT_FALSE(running.response);
  EXPECT_EQ(task->state(), URLSessionTask::State::completed);

  Outcome suspended;
  auto never = session->dataTask(URLRequest(server.url("/echo?suspended")), suspended.handler());
  // Cancelled before it ever ran, the task still reports its outcome, and the later resume() must
  // not send the request.
  never->cancel();
  never->resume();
  ASSERT_TRUE(suspended.wait());
  EXPECT_EQ(suspended.code(), URLError::Code::cancelled);
  EXPECT_TRUE(server.requests("/echo?suspended").empty());
}

TEST_F(URLSessionTests, PublisherIsColdAndCancellable) {
  auto publisher = session->dataTaskPublisher(URLRequest(server.url("/counter?publisher")));

  std::mutex mutex;
  std::vector<std::string> bodies;
  int finished = 0;
  // Declared after the mutex, the bodies and the counter that the sinks refer to, so it is
  // destroyed before them.
  CancellableSet subscriptions;
  for (int i = 0; i < 2; ++i) {
    publisher
        .sink(
            [&](const Subscribers::Completion<URLError>& completion) {
              std::lock_guard lock(mutex);
              finished += completion.isFinished() ? 1 : 0;
            },
            [&](const URLSession::DataTaskOutput& output) {
              std::lock_guard lock(mutex);
              bodies.push_back(output.data.stringValue());
            })
        .store(subscriptions);
  }
  // Keeps the main loop running while waiting, and takes the lock for each look because the sinks
  // write the same variables.
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] {
    std::lock_guard lock(mutex);
    return finished == 2;
  }));
  // The counter's answer differs from request to request, so different bodies mean that each
  // subscription loaded for itself.
  EXPECT_NE(bodies[0], bodies[1]);
  // One request a subscription and none for the publisher itself: the
  // server tells its requests in the order they came, so once it has told
  // a later one, it has told all of those.
  roundTrip(*session, server.url("/echo?publisher-after"));
  ASSERT_TRUE(server.waitForRequests("/echo?publisher-after", 1));
  EXPECT_EQ(server.requests("/counter?publisher").size(), 2u);

  std::atomic<bool> delivered = false;
  auto hanging =
      session->dataTaskPublisher(URLRequest(server.url("/hang?publisher")))
          .sink([&](const auto&) { delivered = true; }, [&](const auto&) { delivered = true; });
  ASSERT_TRUE(server.waitForRequests("/hang?publisher", 1));
  hanging.cancel();
  // After the round trip, an outcome of the cancelled load would have left the session; draining
  // the main loop then gives it the chance to reach the sinks before the check.
  roundTrip(*session, server.url("/echo?publisher-cancelled"));
  testsupport::drainMainLoop();
  EXPECT_FALSE(delivered);
}

TEST_F(URLSessionTests, AsyncFormReturnsAndCancels) {
  // The lambda holds its own shared pointer to the session, which keeps it alive on the task's
  // thread. get() blocks until the result is there.
  auto result = Task<std::pair<Data, std::shared_ptr<URLResponse>>>::detached([session = session,
                                                                               url = server.url(
                                                                                   "/echo?async")] {
                  return session->data(URLRequest(url));
                }).get();
  EXPECT_EQ(std::dynamic_pointer_cast<HTTPURLResponse>(result.second)->statusCode(), 200);

  auto task = Task<std::pair<Data, std::shared_ptr<URLResponse>>>::detached(
      [session = session, url = server.url("/hang?async")] {
        return session->data(URLRequest(url));
      });
  ASSERT_TRUE(server.waitForRequests("/hang?async", 1));
  task.cancel();
  // get() has to rethrow the load's error here; returning normally is the failure that ADD_FAILURE
  // records.
  try {
    task.get();
    ADD_FAILURE() << "no error";
  } catch (const URLError& error) {
    EXPECT_EQ(error.code(), URLError::Code::cancelled);
  }
}

TEST_F(URLSessionTests, CachePolicyCanAnswerFromTheURLCache) {
  auto configuration = server.trusting(URLSessionConfiguration::ephemeral());
  configuration.requestCachePolicy = URLRequest::CachePolicy::returnCacheDataElseLoad;
  URLSession caching(configuration);
  std::string bodies[2];
  for (auto& body : bodies) {
    // A new Outcome for each load: in a used one calls is already 1, and wait() would return
    // before the second answer.
    Outcome outcome;
    load(caching, URLRequest(server.url("/counter?cache")), outcome);
    body = outcome.data->stringValue();
  }
  // The counter answers each request with a new number: the same body twice
  // means the second came from the cache. The server reports its requests
  // on a pipe of its own, which may lag behind its answers.
  EXPECT_EQ(bodies[0], bodies[1]);
  ASSERT_TRUE(server.waitForRequests("/counter?cache", 1));
  EXPECT_EQ(server.requests("/counter?cache").size(), 1u);
}

}  // namespace
