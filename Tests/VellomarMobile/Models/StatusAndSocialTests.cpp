/*
 * Checks how Status and Social values are built and coded. Both come from a static from that reads
 * an optional source through accessor methods, so the two small fakes can take the place of real
 * query results, and an empty optional gives no value at all. Each value then goes through
 * JSONEncoder and back through JSONDecoder, which must return an equal value and refuse text that
 * lacks a member.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Platform/Foundation/JSONCoding.h"
#include "VellomarMobile/Models/Shared/Social.h"
#include "VellomarMobile/Models/Shared/Status.h"

namespace {

struct FakeStatus {
  std::string statusName;
  bool active = true;
  std::string name() const { return statusName; }
  bool isActive() const { return active; }
};

struct FakeSocial {
  std::string facebook, linkedIn, twitter;
  std::string facebookUrl() const { return facebook; }
  std::string linkedInUrl() const { return linkedIn; }
  std::string twitterUrl() const { return twitter; }
};

TEST(StatusTest, BuiltFromQueryResultsOrAnOptionalName) {
  EXPECT_EQ(Status::from(std::optional(FakeStatus{"Placed", false})), (Status{"Placed", false}));
  // An empty name still makes a status, unlike the empty optional below.
  EXPECT_EQ(Status::from(std::optional(FakeStatus{"", true})), (Status{"", true}));
  EXPECT_FALSE(Status::from(std::optional<FakeStatus>()));

  EXPECT_EQ(Status::from(std::optional<std::string>("Applied"), true), (Status{"Applied", true}));
  EXPECT_EQ(Status::from(std::optional<std::string>(""), false), (Status{"", false}));
  // Without a name the flag makes no difference: true and false both give no status.
  EXPECT_FALSE(Status::from(std::optional<std::string>(), true));
  EXPECT_FALSE(Status::from(std::optional<std::string>(), false));

  EXPECT_NE((Status{"Active", true}), (Status{"Active", false}));
}

TEST(StatusTest, CodedAsNameAndFlag) {
  const Status status{"Active", true};
  const std::string text = JSONEncoder().encodeToString(status);
  EXPECT_EQ(text, R"({"name":"Active","isActive":true})");
  EXPECT_EQ(JSONDecoder().decode<Status>(text), status);
  EXPECT_THROW(JSONDecoder().decode<Status>(R"({"name":"Active"})"), DecodingError);
  // A null name is refused just like a missing member; it is not read as an empty string.
  EXPECT_THROW(JSONDecoder().decode<Status>(R"({"name":null,"isActive":true})"), DecodingError);
}

TEST(SocialTest, EachLinkKeepsItsNetwork) {
  // Just the middle link is set, so a mix-up between networks would put it in the wrong field and
  // break the equality.
  EXPECT_EQ(Social::from(std::optional(FakeSocial{"", "https://linkedin.com/in/ada", ""})),
            (Social{"", "https://linkedin.com/in/ada", ""}));
  EXPECT_EQ(Social::from(std::optional(FakeSocial{})), (Social{"", "", ""}));
  EXPECT_FALSE(Social::from(std::optional<FakeSocial>()));
}

TEST(SocialTest, CodedAsThreeRequiredLinks) {
  const Social social{"fb", "li", "tw"};
  const std::string text = JSONEncoder().encodeToString(social);
  EXPECT_EQ(text, R"({"facebookUrl":"fb","linkedInUrl":"li","twitterUrl":"tw"})");
  EXPECT_EQ(JSONDecoder().decode<Social>(text), social);
  EXPECT_THROW(JSONDecoder().decode<Social>(R"({"facebookUrl":"fb","linkedInUrl":"li"})"),
               DecodingError);
}

}  // namespace
