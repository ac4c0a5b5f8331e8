/*
 * Builds the sign-in requests and decodes the answer to them, without sending anything. The
 * password and refresh resources turn into form posts to the token endpoint, while the sign-in
 * link becomes a GET that carries its data in the query. Tests check the raw escaped text as well
 * as the decoded fields, because decoding alone would hide how a character was escaped. The
 * fixture keeps API settings in place for the whole test, since the expected host and redirect
 * address come from them. The final test fixes which keys a token answer must have.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Platform/Foundation/JSONCoding.h"
#include "Platform/Foundation/URLComponents.h"
#include "ScopedAPISettings.h"
#include "VellomarMobile/Networking/APIRequest.h"
#include "VellomarMobile/Networking/MagicLinkSigninResource.h"
#include "VellomarMobile/Networking/TokenEndpointResources.h"

namespace {

// The body's fields by name, each value decoded.
std::map<std::string, std::string> formFields(const URLRequest& request) {
  // A form body has the same name=value&name=value shape as a URL query, so the query parser can
  // split and decode it.
  URLComponents components;
  components.setPercentEncodedQuery(request.httpBody->stringValue());
  std::map<std::string, std::string> fields;
  for (const URLQueryItem& item : components.queryItems().value_or(std::vector<URLQueryItem>{})) {
    // A field without a value reads as an empty string, and a repeated name keeps its last value.
    fields[item.name] = item.value.value_or("");
  }
  return fields;
}

class SignInResourceTest : public testing::Test {
 protected:
  ScopedAPISettings settings_;
};

TEST_F(SignInResourceTest, PasswordGrantPostsExactlyFourFormFields) {
  URLRequest request =
      PasswordSigninResource("ann@mail.example", "p&s=w+rd x").createRequest(AuthenticationAPI());
  EXPECT_EQ(request.url->absoluteString(), "https://api.vellomar.test/connect/token");
  EXPECT_EQ(request.httpMethod, "POST");
  EXPECT_EQ(request.value("Content-Type"), "application/x-www-form-urlencoded");
  // The default AuthenticationAPI has an empty token, which leaves the scheme and its blank.
  EXPECT_EQ(request.value("Authorization"), "Basic ");

  std::string body = request.httpBody->stringValue();
  // The raw text matters here. A bare "+" is commonly read as a blank in form data, so the plus in
  // the password has to travel as %2B, and the blank goes as %20.
  EXPECT_NE(body.find("password=p%26s%3Dw%2Brd%20x"), std::string::npos);
  EXPECT_NE(body.find("scope=read%20write%20offline_access"), std::string::npos);
  // Comparing the whole map makes an additional field fail the test as surely as a missing one.
  EXPECT_EQ(formFields(request),
            (std::map<std::string, std::string>{{"username", "ann@mail.example"},
                                                {"password", "p&s=w+rd x"},
                                                {"grant_type", "password"},
                                                {"scope", "read write offline_access"}}));
}

TEST_F(SignInResourceTest, RefreshGrantSendsTheStoredUserAndRefreshTokenOnly) {
  URLRequest request =
      RefreshTokenResource("ann@mail.example", "r/1+2").createRequest(AuthenticationAPI());
  EXPECT_EQ(request.url->absoluteString(), "https://api.vellomar.test/connect/token");
  EXPECT_EQ(request.httpMethod, "POST");
  EXPECT_EQ(request.value("Content-Type"), "application/x-www-form-urlencoded");
  // Neither a password nor a scope goes along with a refresh.
  EXPECT_EQ(formFields(request),
            (std::map<std::string, std::string>{{"username", "ann@mail.example"},
                                                {"grant_type", "refresh_token"},
                                                {"refresh_token", "r/1+2"}}));
}

TEST_F(SignInResourceTest, SignInLinkIsAGetWithEightQueryParameters) {
  // Output is captured while the request is built, since the user's address is part of the URL and
  // must not be printed.
  testing::internal::CaptureStdout();
  URLRequest request =
      MagicLinkSigninResource("ann+1 x@mail.example").createRequest(AuthenticationAPI());
  std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(printed.find("ann"), std::string::npos);  // the e-mail address stays out of the log

  EXPECT_EQ(request.httpMethod, "GET");
  EXPECT_FALSE(request.httpBody.has_value());
  EXPECT_FALSE(request.value("Content-Type").has_value());
  EXPECT_EQ(request.value("Authorization"), "Basic ");
  EXPECT_EQ(request.url->path(), "/connect/passwordless");
  const std::string& text = request.url->absoluteString();
  // The plus, the blank and the at sign in the address are each escaped, so "ann+1 x@" turns into
  // "ann%2B1%20x%40".
  EXPECT_NE(text.find("login_hint=ann%2B1%20x%40mail.example"), std::string::npos);
  EXPECT_NE(text.find("redirect_uri=https%3A%2F%2Fapp.vellomar.test%2Fsignin"), std::string::npos);

  auto items = *URLComponents::fromURL(*request.url).queryItems();
  std::map<std::string, std::string> query;
  for (const URLQueryItem& item : items) query[item.name] = *item.value;
  // The count is taken from the list, before the map can fold repeated names together. With the
  // eight lookups below it shows that each name occurs exactly once.
  ASSERT_EQ(items.size(), 8u);
  EXPECT_EQ(query.at("client_id"), "vellomar.mobile");
  EXPECT_EQ(query.at("response_type"), "code");
  EXPECT_EQ(query.at("response_mode"), "email");
  EXPECT_EQ(query.at("scope"), "read write offline_access");
  EXPECT_EQ(query.at("redirect_uri"), "https://app.vellomar.test/signin");
  EXPECT_EQ(query.at("login_hint"), "ann+1 x@mail.example");
  EXPECT_EQ(query.at("prompt"), "none");
  // The state is drawn at random, so the test can check its range but not a fixed value.
  EXPECT_GE(std::stoi(query.at("state")), 1);
  EXPECT_LE(std::stoi(query.at("state")), 1000);
}

TEST_F(SignInResourceTest, SignInLinkStateIsDrawnFromOneToAThousand) {
  std::set<int> drawn;
  // With even draws, one given number out of 1000 is missed by 20000 tries with a chance of
  // 0.999^20000, about 2 in a billion. That makes the checks on both ends below dependable; far
  // fewer rounds would let them fail now and then.
  for (int i = 0; i < 20000; ++i) {
    const std::string state = MagicLinkSigninResource("").state();
    // Going through int and back changes a text such as "007" to "7", so equality rules out
    // padding.
    ASSERT_EQ(std::to_string(std::stoi(state)), state);  // decimal digits, no leading zero
    drawn.insert(std::stoi(state));
  }
  // The set is sorted, so its first and last elements are the smallest and largest draws.
  EXPECT_EQ(*drawn.begin(), 1);
  EXPECT_EQ(*drawn.rbegin(), 1000);
}

TEST(AuthenticationResponse, NeedsAllSevenKeysAndIgnoresOthers) {
  // The closing brace is left off on purpose: the decode below appends one more key, "scope", and
  // then the brace.
  const std::string answer =
      R"({"access_token":"a","expires_in":3599,"token_type":"Bearer","refresh_token":"r",)"
      R"("api":"https://eu1.vellomar.invalid/api","instance":"eu1","account":7)";
  AuthenticationResponse decoded =
      JSONDecoder().decode<AuthenticationResponse>(answer + R"(,"scope":"read"})");
  EXPECT_EQ(decoded, (AuthenticationResponse{"a", 3599, "Bearer", "r",
                                             "https://eu1.vellomar.invalid/api", "eu1", 7}));

  // Six of the seven keys are given; account is missing.
  EXPECT_THROW(JSONDecoder().decode<AuthenticationResponse>(
                   R"({"access_token":"a","expires_in":3599,"token_type":"Bearer",)"
                   R"("refresh_token":"r","api":"x","instance":"eu1"})"),
               DecodingError);
  // All seven keys are present, but expires_in is text where a number is required.
  EXPECT_THROW(JSONDecoder().decode<AuthenticationResponse>(
                   R"({"access_token":"a","expires_in":"3599","token_type":"Bearer",)"
                   R"("refresh_token":"r","api":"x","instance":"eu1","account":7})"),
               DecodingError);
}

}  // namespace
