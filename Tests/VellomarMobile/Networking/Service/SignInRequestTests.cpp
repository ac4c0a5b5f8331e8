#include <gtest/gtest.h>

#include "ServiceTest.h"
#include "VellomarMobile/Foundation/NamedQueues.h"
#include "VellomarMobile/Networking/MagicLinkSigninResource.h"
#include "VellomarMobile/Networking/URLSessions.h"

namespace {

using Json = nlohmann::json;

class SignInRequestTest : public ServiceTest {};

TEST_F(SignInRequestTest, PasswordGrantSendsExactlyItsFourFieldsWithBasicCredentials) {
  auto request = std::make_shared<APIRequest<PasswordSigninResource>>(
      AuthenticationAPI(), PasswordSigninResource(standIn().user(), standIn().password()));
  Result<AuthenticationResponse, NetworkError> answer =
      outcomeOf(request->execute(NamedSessions::apiSession(), NamedQueues::apiQueue()));
  ASSERT_TRUE(answer.isSuccess());
  EXPECT_EQ(answer.value().api, "https://eu1.vellomar.invalid/api");

  Json entries = standIn().requests("/connect/token");
  // SetUp emptied the journal, so the one entry is the request above and nothing was sent twice.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]["method"], "POST");
  EXPECT_EQ(entries[0]["query"], Json::object());
  // "Basic" and an empty credential; the blank after it is trimmed on the
  // wire like any trailing blank of a header value.
  EXPECT_EQ(entries[0]["authorization"], "Basic");
  // The form is compared as a whole object, so an extra field fails the test as surely as a
  // missing one. The journal shows the password masked.
  EXPECT_EQ(entries[0]["form"], (Json{{"username", standIn().user()},
                                      {"password", "***"},
                                      {"grant_type", "password"},
                                      {"scope", "read write offline_access"}}));

  DataAPI session = DataAPI::fromResponse(standIn().user(), answer.value(), Date::now());
  EXPECT_EQ(session.hostAPI(), "eu1.vellomar.invalid");
  EXPECT_EQ(session.token(), "eu1.vellomar.invalid " + *session.accessToken());
}

// The token endpoint refuses a grant with HTTP 400 "invalid_grant"; a
// refused grant is the same to the user as an unauthorised answer.
TEST_F(SignInRequestTest, RefusedPasswordIsUnauthorizedAndPrintsNothing) {
  const std::string userId = "ann+1 &x=y@mail.example";
  auto request = std::make_shared<APIRequest<PasswordSigninResource>>(
      AuthenticationAPI(), PasswordSigninResource(userId, "p&s=w+rd x"));
  testing::internal::CaptureStdout();
  Result<AuthenticationResponse, NetworkError> answer =
      outcomeOf(request->executeAsync(NamedSessions::apiSession()));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  ASSERT_TRUE(answer.isFailure());
  EXPECT_EQ(answer.error().kind(), NetworkError::Case::unauthorized);
  // The kind is that of a 401, yet the code keeps the status that was really received.
  EXPECT_EQ(answer.error().code(), 400);

  // The special characters travel escaped: the form keeps its four fields.
  Json form = standIn().requests("/connect/token")[0]["form"];
  EXPECT_EQ(form.size(), 4u);
  EXPECT_EQ(form["username"], userId);
}

TEST_F(SignInRequestTest, RefreshGrantSendsTheStoredUserAndRefreshTokenAndRenewsTheSession) {
  // This sign-in is itself a request to the token endpoint, so it takes entry 0 of the journal and
  // the refresh takes entry 1.
  DataAPI signedIn = signIn();
  auto refresh = std::make_shared<APIRequest<RefreshTokenResource>>(
      AuthenticationAPI(), RefreshTokenResource(signedIn.userId(), signedIn.refreshToken()));
  Result<AuthenticationResponse, NetworkError> answer =
      outcomeOf(refresh->executeAsync(NamedSessions::apiSession()));
  ASSERT_TRUE(answer.isSuccess());
  DataAPI renewed = DataAPI::fromResponse(signedIn.userId(), answer.value(), Date::now());
  EXPECT_EQ(renewed.userId(), signedIn.userId());
  // The refresh replaces both tokens. A caller that kept the old refresh token beside the new
  // access token could not renew again, as the repeated request below shows.
  EXPECT_NE(renewed.accessToken(), signedIn.accessToken());
  EXPECT_NE(renewed.refreshToken(), signedIn.refreshToken());

  Json entries = standIn().requests("/connect/token");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1]["authorization"], "Basic");
  // The refresh form has three fields and no scope, unlike the password form.
  EXPECT_EQ(entries[1]["form"], (Json{{"username", standIn().user()},
                                      {"grant_type", "refresh_token"},
                                      {"refresh_token", "***"}}));

  // A refresh token works once: sending the same request again is refused.
  Result<AuthenticationResponse, NetworkError> again =
      outcomeOf(refresh->executeAsync(NamedSessions::apiSession()));
  ASSERT_TRUE(again.isFailure());
  EXPECT_EQ(again.error().kind(), NetworkError::Case::unauthorized);

  // Any other refusal of the endpoint stays a bad request.
  auto unknownGrant = std::make_shared<APIRequest<PasswordSigninResource>>(
      AuthenticationAPI(), PasswordSigninResource("", ""));
  Result<AuthenticationResponse, NetworkError> missing =
      outcomeOf(unknownGrant->executeAsync(NamedSessions::apiSession()));
  ASSERT_TRUE(missing.isFailure());
  EXPECT_EQ(missing.error().kind(), NetworkError::Case::badRequest);
}

TEST_F(SignInRequestTest, SignInLinkSendsExactlyItsEightParametersAndKeepsTheAddressOutOfTheLog) {
  const std::string userId = "ann+1 x@mail.example";
  auto request = std::make_shared<APIRequest<MagicLinkSigninResource>>(
      AuthenticationAPI(), MagicLinkSigninResource(userId));
  // The resource holds the state it sends, so it is read from this very request and compared with
  // the query in the journal.
  const std::string state = request->resource().state();
  testing::internal::CaptureStdout();
  Result<bool, NetworkError> answer =
      outcomeOf(request->execute(NamedSessions::apiSession(), AnyScheduler::main()));
  std::string printed = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(answer.isSuccess());
  EXPECT_TRUE(answer.value());
  // The address is looked for in two pieces, because an escaped form such as
  // "ann%2B1%20x%40mail.example" would slip past a search for the whole id.
  EXPECT_EQ(printed.find("ann"), std::string::npos);
  EXPECT_EQ(printed.find("mail.example"), std::string::npos);

  Json entries = standIn().requests("/connect/passwordless");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]["method"], "GET");
  EXPECT_EQ(entries[0]["authorization"], "Basic");
  // The journal gives the values decoded, so the login hint equals the plain user id even though
  // it holds a plus sign and a blank.
  EXPECT_EQ(entries[0]["query"],
            (Json{{"client_id", "vellomar.mobile"},
                  {"response_type", "code"},
                  {"response_mode", "email"},
                  {"scope", "read write offline_access"},
                  {"redirect_uri", "https://app.vellomar.example/signin-callback"},
                  {"state", state},
                  {"login_hint", userId},
                  {"prompt", "none"}}));
}

TEST_F(SignInRequestTest, SignInLinkAnswerMustBeALoneBoolean) {
  // One row of the table: `expected` is set when the call succeeds and `failure` when it does not.
  // A null fault stands for the ordinary answer.
  struct Row {
    const char* fault;
    std::optional<bool> expected;
    std::optional<NetworkError::Case> failure;
  };
  const Row rows[] = {
      {nullptr, true, std::nullopt},
      {"empty", std::nullopt, NetworkError::Case::unparseable},
      {"malformed", std::nullopt, NetworkError::Case::unparseable},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fault ? row.fault : "no fault");
    // The rule serves one request by default, so each row uses up its own and leaves nothing for
    // the next.
    if (row.fault) standIn().addFault(row.fault, "/connect/passwordless");
    auto request = std::make_shared<APIRequest<MagicLinkSigninResource>>(
        AuthenticationAPI(), MagicLinkSigninResource("ann@mail.example"));
    testing::internal::CaptureStdout();
    Result<bool, NetworkError> answer =
        outcomeOf(request->executeAsync(NamedSessions::apiSession()));
    testing::internal::GetCapturedStdout();
    if (row.expected) {
      ASSERT_TRUE(answer.isSuccess());
      EXPECT_EQ(answer.value(), *row.expected);
    } else {
      ASSERT_TRUE(answer.isFailure());
      EXPECT_EQ(answer.error().kind(), *row.failure);
      // The HTTP exchange itself succeeded, so the code is 200; just the body could not be read as
      // a Boolean.
      EXPECT_EQ(answer.error().code(), 200);
    }
  }
}

TEST_F(SignInRequestTest, PasswordIsNeverSentAgainToAnotherHost) {
  const std::string elsewhere = standIn().foreignURL("/connect/token").absoluteString();
  // By the HTTP standard 307 and 308 make a client repeat the POST with its body, which would hand
  // the password to the other host. After a 302 many clients send a GET instead; here it is
  // reported in the same way.
  for (const char* status : {"307", "308", "302"}) {
    SCOPED_TRACE(status);
    // Every round starts with an empty journal, so the count at the end of the loop is that of one
    // status alone.
    standIn().reset();
    standIn().addFault(std::string("status=") + status + "; location=" + elsewhere,
                       "/connect/token");
    auto request = std::make_shared<APIRequest<PasswordSigninResource>>(
        AuthenticationAPI(), PasswordSigninResource(standIn().user(), standIn().password()));
    testing::internal::CaptureStdout();
    Result<AuthenticationResponse, NetworkError> answer =
        outcomeOf(request->executeAsync(NamedSessions::apiSession()));
    std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(answer.isFailure());
    ASSERT_EQ(answer.error().kind(), NetworkError::Case::redirect);
    EXPECT_EQ(answer.error().code(), std::stoi(status));
    EXPECT_EQ(answer.error().text(), elsewhere);
    // The whole output is compared, so anything printed besides the redirect line, the password
    // included, fails the test.
    EXPECT_EQ(printed, "Redirect to " + elsewhere + "\n");
    // The other host name leads to the same server, so a followed redirect would appear as a
    // second entry on this path.
    EXPECT_EQ(standIn().requests("/connect/token").size(), 1u);
  }
}

TEST_F(SignInRequestTest, APISessionFollowsARedirectOnTheSameHost) {
  auto request = std::make_shared<APIRequest<MagicLinkSigninResource>>(
      AuthenticationAPI(), MagicLinkSigninResource("ann@mail.example"));
  URLRequest built = request->resource().createRequest(AuthenticationAPI());
  // The redirect leads back to the address of the request itself. The rule is spent on the first
  // request, so the second gets the ordinary answer and the redirect does not loop.
  standIn().addFault("status=302; location=" + built.url->absoluteString(),
                     "/connect/passwordless");
  testing::internal::CaptureStdout();
  Result<bool, NetworkError> answer = outcomeOf(request->executeAsync(NamedSessions::apiSession()));
  testing::internal::GetCapturedStdout();
  ASSERT_TRUE(answer.isSuccess());
  // One entry is the redirected request and the other the one that followed it.
  EXPECT_EQ(standIn().requests("/connect/passwordless").size(), 2u);
}

}  // namespace
