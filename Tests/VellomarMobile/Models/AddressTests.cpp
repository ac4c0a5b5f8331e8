/*
 * Tests the Address model from its making to its coded form. Fake query results expose the
 * accessors that Address::from reads, and the results are compared as whole values, so one wrongly
 * mapped field fails the check. Further tests cover the joined text, the contact details check,
 * equality with hashing, and JSON. The last of these encodes, decodes, and then damages the text
 * to show which input is refused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/JSONCoding.h"
#include "VellomarMobile/Models/Shared/Address.h"

namespace {

// The shape of the address selection sets.
struct FakeAddress {
  // These two fields vary between tests; the accessors below return fixed values, distinct enough
  // to expose swapped fields.
  std::vector<std::string> addressLines;
  std::string addressCity;

  std::string id() const { return "addr-1"; }
  std::string name() const { return "Head office"; }
  std::string street() const { return "1 George St"; }
  std::vector<std::string> lines() const { return addressLines; }
  std::string city() const { return addressCity; }
  std::string state() const { return "NSW"; }
  std::string country() const { return "Australia"; }
  std::string countryCode() const { return "AU"; }
  std::string phone() const { return "02 9999 0000"; }
  std::string fax() const { return ""; }
  std::string url() const { return "https://example.com"; }
};

// Returning {} gives an empty string or list, so this stands for a result that exists but holds
// nothing.
struct EmptyAddress {
  std::string id() const { return {}; }
  std::string name() const { return {}; }
  std::string street() const { return {}; }
  std::vector<std::string> lines() const { return {}; }
  std::string city() const { return {}; }
  std::string state() const { return {}; }
  std::string country() const { return {}; }
  std::string countryCode() const { return {}; }
  std::string phone() const { return {}; }
  std::string fax() const { return {}; }
  std::string url() const { return {}; }
};

TEST(AddressTest, BuiltFromAQueryResultFieldByField) {
  const Address address = Address::from(FakeAddress{{"Level 3", "1 George St"}, "Sydney"});
  EXPECT_EQ(address, (Address{.id = "addr-1",
                              .name = "Head office",
                              .phone = "02 9999 0000",
                              .fax = "",
                              .url = "https://example.com",
                              .street = "1 George St",
                              .lines = {"Level 3", "1 George St"},
                              .city = "Sydney",
                              .state = "NSW",
                              .country = "Australia",
                              .countryCode = "AU"}));

  // No result gives no address, while a result with empty fields gives an address equal to
  // Address::empty().
  EXPECT_FALSE(Address::from(std::optional<FakeAddress>()));
  EXPECT_EQ(Address::from(std::optional(EmptyAddress())), Address::empty());
}

TEST(AddressTest, FullJoinsLinesCityStateAndCountry) {
  struct Case {
    std::vector<std::string> lines;
    std::string city, state, country;
    std::string full;
  };
  // Empty parts are skipped together with their separator: "Unit 4", "", "9 Pitt St" and "NSW"
  // give "Unit 4, 9 Pitt St, NSW". A single space is not empty and stays, and a city that repeats
  // a line is not removed.
  const Case cases[] = {
      {{"Level 3", "1 George St"},
       "Sydney",
       "",
       "Australia",
       "Level 3, 1 George St, Sydney, Australia"},
      {{"Unit 4", "", "9 Pitt St"}, "", "NSW", "", "Unit 4, 9 Pitt St, NSW"},
      {{}, "", "", "", ""},
      {{" "}, "", "", "", " "},
      {{"Sydney"}, "Sydney", "", "", "Sydney, Sydney"},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.full);
    // The street and country code are filled in to show that full() leaves them out.
    const Address address{.street = "ignored street",
                          .lines = testCase.lines,
                          .city = testCase.city,
                          .state = testCase.state,
                          .country = testCase.country,
                          .countryCode = "AU"};
    EXPECT_EQ(address.full(), testCase.full);
    EXPECT_EQ(address.suburb(), testCase.city);
  }
}

TEST(AddressTest, OthersAreThePhoneFaxAndWebAddress) {
  // One contact field is enough to make the others non-empty; a name, lines and a city do not
  // count.
  EXPECT_FALSE((Address{.fax = "02 9999 0001"}.isOthersEmpty()));
  EXPECT_FALSE((Address{.url = "https://example.com"}.isOthersEmpty()));
  EXPECT_TRUE(
      (Address{.name = "Branch", .lines = {"1 George St"}, .city = "Sydney"}.isOthersEmpty()));
}

TEST(AddressTest, EqualityAndHashingCoverEveryFieldAndTheLineOrder) {
  const Address address{.lines = {"a", "b"}, .city = "Sydney"};
  const Address reordered{.lines = {"b", "a"}, .city = "Sydney"};
  EXPECT_NE(address, reordered);
  // Hashes may collide in general, but for these values the test requires them to differ, so the
  // line order must feed into the hash.
  EXPECT_NE(std::hash<Address>()(address), std::hash<Address>()(reordered));
  EXPECT_EQ(std::hash<Address>()(address), std::hash<Address>()(Address(address)));
  // A line moved into the next field is another address.
  EXPECT_NE((Address{.lines = {"a"}, .city = "b"}), (Address{.lines = {"a", "b"}}));
  EXPECT_NE(std::hash<Address>()(Address{.lines = {"a"}, .city = "b"}),
            std::hash<Address>()(Address{.lines = {"a", "b"}}));
}

TEST(AddressTest, CodedFormHasElevenRequiredKeys) {
  const Address address = Address::from(FakeAddress{{"Level 3"}, "Sydney"});
  const std::string text = JSONEncoder().encodeToString(address);
  // The exact text is compared, which fixes the key order too. The empty fax is written as "" and
  // not left out.
  EXPECT_EQ(text, R"({"id":"addr-1","name":"Head office","phone":"02 9999 0000","fax":"",)"
                  R"("url":"https://example.com","street":"1 George St","lines":["Level 3"],)"
                  R"("city":"Sydney","state":"NSW","country":"Australia","countryCode":"AU"})");
  EXPECT_EQ(JSONDecoder().decode<Address>(text), address);

  JSON json = JSON::parse(text);
  // Removing a single key makes decoding throw, although an empty string under that key would be
  // accepted.
  json.erase("countryCode");
  EXPECT_THROW(JSONDecoder().decode<Address>(json.dump()), DecodingError);
  json = JSON::parse(text);
  // A plain string in place of the list is refused, not wrapped into a list of one.
  json["lines"] = "Level 3";
  EXPECT_THROW(JSONDecoder().decode<Address>(json.dump()), DecodingError);
}

}  // namespace
