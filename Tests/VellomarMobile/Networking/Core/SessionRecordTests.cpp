/*
 * Checks the two credential records that requests take their Authorization header and host from:
 * one for a client, with "Basic", and one for a signed-in session, with "Bearer". Both give the
 * host found in the current API settings, so tests that read it put scoped settings in place
 * first. The other tests follow a session from the token answer to a record, through its expiry,
 * and to JSON and back.
 */
#include "VellomarMobile/Networking/DataAPI.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/JSONCoding.h"
#include "ScopedAPISettings.h"

namespace {

// The default creation time ends in half a second, so a JSON round trip that dropped fractions
// would break equality.
DataAPI session(Date createdAt = Date(731000000.5), std::int64_t expiresIn = 3600) {
  return DataAPI("ann@mail.example", "access-1", "eu1.vellomar.invalid", "eu1",
                 "eu1.vellomar.invalid access-1", createdAt, expiresIn, "refresh-1");
}

TEST(AuthenticationAPI, PutsTheClientIdAndSecretTogetherAfterBasic) {
  ScopedAPISettings settings;
  EXPECT_EQ(AuthenticationAPI().token(), "");
  EXPECT_EQ(AuthenticationAPI().authorizationHeader(), "Basic ");
  AuthenticationAPI client("abc", "xyz");
  EXPECT_EQ(client.token(), "abcxyz");
  EXPECT_EQ(client.authorizationHeader(), "Basic abcxyz");
  // An absent secret adds nothing to the token.
  EXPECT_EQ(AuthenticationAPI("abc", std::nullopt).token(), "abc");
  EXPECT_EQ(client.host(), "api.vellomar.test");
}

TEST(DataAPI, SendsItsTokenAfterBearerToTheConfiguredHostOnly) {
  ScopedAPISettings settings;
  DataAPI record = session();
  EXPECT_EQ(record.tokenType(), "Bearer");
  EXPECT_EQ(record.authorizationHeader(), "Bearer eu1.vellomar.invalid access-1");
  EXPECT_EQ(record.host(), "api.vellomar.test");  // not the host the service named
}

TEST(DataAPI, ExpiresExactlyItsLifetimeAfterItsCreation) {
  Date start(731000000.5);
  EXPECT_EQ(session(start, 3600).expiresAt(), start + 3600);
  EXPECT_EQ(session(start, 0).expiresAt(), start);
  // Lifetimes are not clamped: -60 puts the expiry a minute before the creation.
  EXPECT_LT(session(start, -60).expiresAt(), start);
}

TEST(DataAPI, IsFormedFromATokenAnswer) {
  // The answer names the service by a full URL, of which the record keeps the host alone. That
  // host, a blank and the access token then form the stored token: "eu1.vellomar.invalid
  // access-2".
  AuthenticationResponse answer{
      "access-2", 3599, "Bearer", "refresh-2", "https://eu1.vellomar.invalid/api", "eu1", 42};
  DataAPI record = DataAPI::fromResponse("ann@mail.example", answer, Date(86400));
  EXPECT_EQ(record, DataAPI("ann@mail.example", "access-2", "eu1.vellomar.invalid", "eu1",
                            "eu1.vellomar.invalid access-2", Date(86400), 3599, "refresh-2"));
}

TEST(DataAPI, WritesItsJSONFormWithTheOptionalKeysLeftOutWhenAbsent) {
  DataAPI bare("bob", std::nullopt, std::nullopt, std::nullopt, "t", Date(86400), 60, "r");
  nlohmann::json written = nlohmann::json::parse(JSONEncoder().encodeToString(bare));
  // Comparing parsed JSON makes key order irrelevant, and whole-object equality proves that the
  // absent values are missing rather than written as null. The creation date is a plain number of
  // seconds.
  EXPECT_EQ(written, (nlohmann::json{{"userId", "bob"},
                                     {"token", "t"},
                                     {"createdAt", 86400},
                                     {"expiresIn", 60},
                                     {"refreshToken", "r"}}));

  DataAPI full = session();
  std::string text = JSONEncoder().encodeToString(full);
  EXPECT_EQ(JSONDecoder().decode<DataAPI>(text), full);
}

TEST(DataAPI, ReadsTheKeychainTextStrictlyForRequiredKeysOnly) {
  // An optional key may be null, and an unknown key such as "extra" is passed over.
  DataAPI withoutInstance = JSONDecoder().decode<DataAPI>(
      R"({"userId":"u","accessToken":"a","instance":null,"token":"h a","createdAt":1.5,)"
      R"("expiresIn":60,"refreshToken":"r","extra":true})");
  EXPECT_EQ(withoutInstance.instance(), std::nullopt);
  EXPECT_EQ(withoutInstance.accessToken(), "a");

  // Here the required refreshToken is missing.
  EXPECT_THROW(
      JSONDecoder().decode<DataAPI>(R"({"userId":"u","token":"t","createdAt":1,"expiresIn":60})"),
      DecodingError);
  // A number in quotes is not converted: "60" for expiresIn is an error.
  EXPECT_THROW(
      JSONDecoder().decode<DataAPI>(
          R"({"userId":"u","token":"t","createdAt":1,"expiresIn":"60","refreshToken":"r"})"),
      DecodingError);
}

TEST(DataAPI, IsEqualOnlyWhenEveryFieldIs) {
  EXPECT_EQ(session(), session());
  // One millisecond of difference in the creation time is enough to make two records unequal.
  EXPECT_FALSE(session(Date(1)) == session(Date(1.001)));
  // Same values as session() except for the host, which shows that an absent value does not equal
  // a present one.
  DataAPI withoutHost("ann@mail.example", "access-1", std::nullopt, "eu1",
                      "eu1.vellomar.invalid access-1", Date(731000000.5), 3600, "refresh-1");
  EXPECT_FALSE(withoutHost == session());
}

}  // namespace
