/*
 * Builds URL requests from small resource descriptions and checks the URL, method, headers and
 * body that come out. The structs each override just a few of the description's functions, so a
 * test shows what the base class fills in and which body wins when two are given. The fixture's
 * tests read the host from the current API settings, and some replace those settings to see a bad
 * host refused before anything is sent. The remaining tests need no fixture: one checks which URLs
 * count as the API's own, the other the text layout of GraphQL query fields.
 */
#include "VellomarMobile/Networking/APIRequest.h"
#include "VellomarMobile/Networking/APIResource.h"

#include <gtest/gtest.h>

#include "ScopedAPISettings.h"
#include "VellomarMobile/Networking/APISettings.h"

namespace {

// Overrides nothing but the path, so the method, headers and body in its requests are the
// defaults.
struct PathOnly : APIResource<bool> {
  std::string path() const override { return "/things"; }
};

// Offers both a form and JSON, so a test can tell which of them becomes the body.
struct FormAndJSON : APIFormEncodedResource<bool> {
  std::string path() const override { return "/forms"; }
  std::optional<HttpParameters> formData() const override { return HttpParameters{{"a", "1"}}; }
  std::optional<std::string> jsonData() const override { return R"({"a":1})"; }
};

// Its form is present but has no parameters, which is a different answer from std::nullopt.
struct EmptyForm : APIFormEncodedResource<bool> {
  std::string path() const override { return "/forms"; }
  std::optional<HttpParameters> formData() const override { return HttpParameters{}; }
};

// Offers JSON and raw bytes together; the expected body "[1]" shows that the JSON is taken.
struct JSONOverBytes : APIResource<bool> {
  std::string path() const override { return "/json"; }
  std::optional<std::string> jsonData() const override { return "[1]"; }
  std::optional<Data> data() const override { return Data::fromString("raw"); }
};

struct JSONPost : APIContentResource<bool> {
  std::string path() const override { return "/things"; }
  std::optional<std::string> jsonData() const override { return R"({"a":1})"; }
};

// Gives no path of its own, so the /graphql in the expected URL comes from the base class.
struct HandWrittenQuery : APIGraphQLResource<bool> {
  std::optional<std::string> jsonData() const override { return R"({"query":"{ me { id } }"})"; }
};

class APIResourceTest : public testing::Test {
 protected:
  // The expected URLs carry the host api.vellomar.test, which the tests don't set themselves; they
  // rely on this member for it.
  ScopedAPISettings settings_;
};

TEST_F(APIResourceTest, APathAloneGivesAnAuthorizedGetWithNothingElse) {
  URLRequest request = PathOnly().createRequest(AuthenticationAPI());
  EXPECT_EQ(request.url->absoluteString(), "https://api.vellomar.test/things");
  EXPECT_EQ(request.httpMethod, "GET");
  EXPECT_FALSE(request.httpBody.has_value());
  // Only the credential of the description: no "Bearer", nothing else.
  ASSERT_EQ(request.allHTTPHeaderFields().size(), 1u);
  // The scheme word and its trailing space stay even when no credential strings were given.
  EXPECT_EQ(request.value("Authorization"), "Basic ");
  EXPECT_EQ(request.cachePolicy, URLRequest::CachePolicy::useProtocolCachePolicy);
}

TEST_F(APIResourceTest, AFormResourcePostsItsFormOnly) {
  URLRequest request = FormAndJSON().createRequest(AuthenticationAPI("id", "secret"));
  EXPECT_EQ(request.httpMethod, "POST");
  EXPECT_EQ(request.value("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(request.value("Authorization"), "Basic idsecret");
  EXPECT_EQ(request.httpBody->stringValue(), "a=1");

  URLRequest empty = EmptyForm().createRequest(AuthenticationAPI());
  // An empty form still gives a body of zero bytes. The check must stop the test on failure,
  // because the next line dereferences the optional.
  ASSERT_TRUE(empty.httpBody.has_value());
  EXPECT_TRUE(empty.httpBody->isEmpty());

  EXPECT_EQ(JSONOverBytes().createRequest(AuthenticationAPI()).httpBody->stringValue(), "[1]");
}

TEST_F(APIResourceTest, RefusesToBuildForAHostThatIsNoHostName) {
  // In order: no host at all, a host with a path, one with a scheme, one with user information,
  // and one with a space.
  for (const char* host : {"", "api.vellomar.test/path", "https://api.vellomar.test",
                           "user@api.vellomar.test", "api vellomar"}) {
    SCOPED_TRACE(host);
    APISettings::setCurrent({host, std::nullopt, ""});
    EXPECT_THROW(PathOnly().createRequest(AuthenticationAPI()), APIConfigurationError);
  }
  // A numeric address with a port is accepted, and the port is carried into the URL unchanged.
  APISettings::setCurrent({"127.0.0.1:8443", std::nullopt, ""});
  EXPECT_EQ(PathOnly().createRequest(AuthenticationAPI()).url->absoluteString(),
            "https://127.0.0.1:8443/things");
}

TEST_F(APIResourceTest, ARequestForAHostThatIsNoHostNameFailsWithoutBeingSent) {
  APISettings::setCurrent({"api.vellomar.test/x", std::nullopt, ""});
  auto request = std::make_shared<APIRequest<PathOnly>>(AuthenticationAPI(), PathOnly());
  std::optional<NetworkError> published;
  AnyCancellable subscription =
      request->execute(NamedSessions::apiSession(), AnyScheduler::immediate())
          .sink(
              [&](const Subscribers::Completion<NetworkError>& completion) {
                if (completion.isFailure()) published = completion.error();
              },
              [](bool) {});
  // Nothing waits between subscribing and this check, so the failure has to arrive while sink is
  // still running. That is why the call uses the immediate scheduler.
  ASSERT_TRUE(published.has_value());
  ASSERT_EQ(published->kind(), NetworkError::Case::other);
  // The configuration error is kept inside the NetworkError, so a caller can still recover its
  // exact type.
  EXPECT_THROW(std::rethrow_exception(published->as<NetworkError::Other>()->error),
               APIConfigurationError);

  try {
    request->executeAsync(NamedSessions::apiSession()).get();
    // ADD_FAILURE records the failure without throwing, so the handler below can't mistake it for
    // the expected error. An exception of another type would leave the try block and fail the
    // test.
    ADD_FAILURE() << "the call did not fail";
  } catch (const NetworkError& error) {
    EXPECT_EQ(error.kind(), NetworkError::Case::other);
  }
}

TEST(APISettingsHost, RecognisesOnlyHTTPSOnTheConfiguredHostAndPort) {
  // The capital letters are deliberate input: the first row is lower case and must still match.
  APISettings settings{"API.vellomar.test", std::nullopt, ""};
  struct Row {
    const char* url;
    bool expected;
  };
  // Port 443 is the default for https, so writing it out changes nothing, while 8443 is a
  // different port. The last row begins with the configured host but continues, so a mere prefix
  // comparison would wrongly accept it.
  const Row rows[] = {
      {"https://api.vellomar.test/v1/documents/1/a.pdf", true},
      {"https://api.vellomar.test:443/graphql", true},
      {"http://api.vellomar.test/graphql", false},
      {"https://api.vellomar.test:8443/graphql", false},
      {"https://files.vellomar.test/v1/documents/1/a.pdf", false},
      {"https://api.vellomar.test.evil.example/graphql", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.url);
    EXPECT_EQ(settings.isAPIURL(*URL::fromString(row.url)), row.expected);
  }
}

}  // namespace

TEST_F(APIResourceTest, JSONAndGraphQLResourcesPostJSON) {
  URLRequest json = JSONPost().createRequest(AuthenticationAPI());
  EXPECT_EQ(json.httpMethod, "POST");
  EXPECT_EQ(json.value("Content-Type"), "application/json");
  EXPECT_EQ(json.httpBody->stringValue(), R"({"a":1})");

  URLRequest graphQL = HandWrittenQuery().createRequest(AuthenticationAPI());
  EXPECT_EQ(graphQL.url->absoluteString(), "https://api.vellomar.test/graphql");
  EXPECT_EQ(graphQL.httpMethod, "POST");
  EXPECT_EQ(graphQL.value("Content-Type"), "application/json");
}

TEST(GraphQLQueryFields, WritesOneFieldALineAndNestsOneSubrecord) {
  EXPECT_EQ(HandWrittenQuery::createQueryFields("user", {"id", "name"}), "user {\nid\nname\n}");
  // With no fields the line between the braces stays, but is empty.
  EXPECT_EQ(HandWrittenQuery::createQueryFields("user", {}), "user {\n\n}");
  // The subrecord is expanded where its name stands in the list, so "name" still follows it.
  EXPECT_EQ(HandWrittenQuery::createQueryFields("user", {"id", "address", "name"}, "address",
                                                {"city", "zip"}),
            "user {\nid\naddress {\ncity\nzip\n}\nname\n}");
  // A subrecord that is not among the fields changes nothing.
  EXPECT_EQ(HandWrittenQuery::createQueryFields("user", {"id"}, "address", {"city"}),
            "user {\nid\n}");
}
