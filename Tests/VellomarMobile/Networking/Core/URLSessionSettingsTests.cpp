/*
 * Checks how the named URL sessions are configured, which redirects the API session accepts, and
 * what the diagnostic caches print. Each read of a named session builds a new one with its own
 * delegate, under the timeouts and certificate file expected here. The redirect and cache tests
 * call the delegate or cache directly with a task they create and later cancel but never start.
 * Both calls answer through a handler, and the tests expect that to happen before the call
 * returns.
 */
#include <gtest/gtest.h>

#include "Platform/Net/URLSessionTask.h"
#include "ScopedAPISettings.h"
#include "VellomarMobile/Networking/DiagnosticURLCaches.h"
#include "VellomarMobile/Networking/URLSessions.h"

namespace {

class URLSessionSettingsTest : public testing::Test {
 protected:
  // The inner braces form the APISettings and the outer ones pass them to the constructor. The
  // certificate path set here is the one the configurations must show below.
  ScopedAPISettings settings_{{"api.vellomar.test", "/etc/vellomar/ca.pem", ""}};
};

TEST_F(URLSessionSettingsTest, EachReadBuildsANewSessionWithTheSameSettings) {
  struct Row {
    const char* name;
    std::function<std::shared_ptr<URLSession>()> make;
    bool ephemeral;
    URLRequest::CachePolicy cachePolicy;
  };
  const Row rows[] = {
      {"api", NamedSessions::apiSession, false,
       URLRequest::CachePolicy::reloadIgnoringLocalAndRemoteCacheData},
      {"documents", NamedSessions::documentSession, true,
       URLRequest::CachePolicy::returnCacheDataElseLoad},
      {"images", NamedSessions::imageSession, true,
       URLRequest::CachePolicy::returnCacheDataElseLoad},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::shared_ptr<URLSession> first = row.make();
    std::shared_ptr<URLSession> second = row.make();
    // Sessions are not shared between reads, so a caller that wants one session over several
    // requests has to hold on to it.
    EXPECT_NE(first, second);
    EXPECT_NE(first->delegate(), second->delegate());
    const URLSessionConfiguration& configuration = first->configuration();
    EXPECT_EQ(configuration.isEphemeral(), row.ephemeral);
    EXPECT_EQ(configuration.requestCachePolicy, row.cachePolicy);
    EXPECT_EQ(configuration.timeoutIntervalForRequest, 20.0);
    EXPECT_EQ(configuration.timeoutIntervalForResource, 40.0);
    EXPECT_EQ(configuration.additionalTrustedCertificatesFile, "/etc/vellomar/ca.pem");
  }
  // The cast gives null for a delegate of another type. The document session refuses redirects,
  // while the API session takes those within the same origin.
  EXPECT_NE(std::dynamic_pointer_cast<NonRedirectingURLSessionDelegate>(
                NamedSessions::documentSession()->delegate()),
            nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<SameOriginRedirectingURLSessionDelegate>(
                NamedSessions::apiSession()->delegate()),
            nullptr);
}

TEST_F(URLSessionSettingsTest, APISessionFollowsRedirectsOnlyWithinTheOriginalOrigin) {
  auto session = std::make_shared<URLSession>(URLSessionConfiguration::ephemeral());
  auto task = session->dataTask(URLRequest(*URL::fromString("https://api.vellomar.test/a")));
  auto response = std::make_shared<HTTPURLResponse>(*URL::fromString("https://api.vellomar.test/a"),
                                                    307, HTTPURLResponse::HeaderFields{});
  SameOriginRedirectingURLSessionDelegate delegate;
  struct Row {
    const char* target;
    bool follows;
  };
  // Same origin means the same scheme, host and port. Host letters compare in either case and 443
  // is the default port of https, so the second row still matches; http or port 8443 does not.
  const Row rows[] = {
      {"https://api.vellomar.test/b", true},
      {"https://API.vellomar.test:443/c?x=1", true},
      {"http://api.vellomar.test/b", false},
      {"https://api.vellomar.test:8443/b", false},
      {"https://elsewhere.example/connect/token", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.target);
    // Two levels are needed: the outer optional tells whether the handler was called, the inner
    // one holds the request to follow or nothing for a refusal.
    std::optional<std::optional<URLRequest>> answer;
    URLRequest next(*URL::fromString(row.target));
    delegate.urlSession(session, task, response, next,
                        [&](std::optional<URLRequest> chosen) { answer = chosen; });
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->has_value(), row.follows);
  }
  task->cancel();
}

TEST(DiagnosticURLCaches, ReportTheLookupAndNeverAnswerFromStorage) {
  auto session = std::make_shared<URLSession>(URLSessionConfiguration::ephemeral());
  URLRequest post(*URL::fromString("https://h/connect/token?hint=ann%40mail"));
  post.httpMethod = "POST";
  // Two characters but three bytes in UTF-8. The expected "length: 2" therefore shows that
  // characters are counted, not bytes.
  post.httpBody = Data::fromString("éa");
  URLRequest binary(*URL::fromString("https://h/upload"));
  // These bytes are not valid UTF-8, so no text length can be given and the second line is left
  // out of the output.
  binary.httpBody = Data(std::vector<std::uint8_t>{0xff, 0xfe});
  URLRequest empty(*URL::fromString("https://h/empty"));
  // An empty body is still a body and is reported with length 0, unlike the undecodable one.
  empty.httpBody = Data();

  struct Row {
    std::shared_ptr<URLCache> cache;
    URLRequest request;
    const char* printed;
  };
  // The image cache prints neither the method nor the body length, even for the same POST. Query
  // values are masked in both kinds.
  const Row rows[] = {
      {std::make_shared<URLAPICache>(0, 0), post,
       "API cache request for URL: POST https://h/connect/token?hint=***\n"
       "Request body length: 2\n"},
      {std::make_shared<URLAPICache>(0, 0), binary,
       "API cache request for URL: GET https://h/upload\n"},
      {std::make_shared<URLAPICache>(0, 0), empty,
       "API cache request for URL: GET https://h/empty\nRequest body length: 0\n"},
      {std::make_shared<URLImageCache>(0, 0), post,
       "Image cache request for URL: https://h/connect/token?hint=***\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.printed);
    auto task = session->dataTask(row.request);
    bool answered = false;
    testing::internal::CaptureStdout();
    row.cache->getCachedResponse(task, [&](std::optional<CachedURLResponse> cached) {
      answered = true;
      // The lookup has to report a miss through the handler rather than leave it uncalled, which
      // the answered flag confirms afterwards.
      EXPECT_FALSE(cached.has_value());
    });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), row.printed);
    EXPECT_TRUE(answered);
    task->cancel();
  }
}

}  // namespace
