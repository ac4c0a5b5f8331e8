#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/JSONCoding.h"
#include "Tests/VellomarAPI/Operations/OperationTestSupport.h"
#include "VellomarAPI/Sources/Operations/Queries/UsersQuery.graphql.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Models/User/UserItem.h"

namespace {

using VellomarAPI::UsersQuery;

UserList usersFromStandIn(const std::function<void(nlohmann::json&)>& change = {}) {
  nlohmann::json data = operationtests::standInData("Users");
  if (change) change(data["userList"]);
  return UserList::from(operationtests::read<UsersQuery>(data).userList());
}

UserItem sampleItem() {
  return {.id = 103,
          .firstName = "Priya",
          .lastName = "Nair",
          .mentionName = "priya.nair",
          .mobile = "+44 7700 900125",
          .phone = "+44 161 496 0125",
          .avatarUrl = "",
          .role = "Resourcer",
          .city = "Manchester",
          .state = "Greater Manchester",
          .country = "United Kingdom"};
}

TEST(UserListTest, BuiltFromAUsersPageInItsOrder) {
  const UserList page = usersFromStandIn();
  EXPECT_EQ(page.offset, 0);
  EXPECT_EQ(page.limit, 3);
  EXPECT_EQ(page.total, 5);
  ASSERT_EQ(page.items.size(), 3u);
  EXPECT_EQ(page.items[0].id, 101);
  EXPECT_EQ(page.items[1].firstName, "Marcus");
  EXPECT_EQ(JSONEncoder().encodeToString(page.items[2]),
            JSONEncoder().encodeToString(sampleItem()));

  const UserList empty = usersFromStandIn([](nlohmann::json& page) {
    page["items"] = nlohmann::json::array();
    page["offset"] = 1000;
    page["limit"] = 1000;
    page["total"] = 5;
  });
  EXPECT_TRUE(empty.items.empty());
  EXPECT_EQ(empty.offset, 1000);
  EXPECT_EQ(empty.limit, 1000);
  EXPECT_EQ(empty.total, 5);
}

// The shape of the users answer, without the client.
struct FakeUser {
  std::int64_t id() const { return 7; }
  std::string firstName() const { return "Aroha"; }
  std::string lastName() const { return "Ngata"; }
  std::string avatarUrl() const { return ""; }
  std::string role() const { return "Recruiter"; }
  std::string city() const { return "Auckland"; }
  std::string state() const { return ""; }
  std::string country() const { return "New Zealand"; }
  std::string mobile() const { return "021 555 0100"; }
  std::string phone() const { return ""; }
  std::string mentionName() const { return "aroha"; }
};
struct FakePage {
  std::vector<FakeUser> items() const { return {FakeUser()}; }
  int offset() const { return 40; }
  int limit() const { return 20; }
  int total() const { return 41; }
};

TEST(UserListTest, BuiltFromAnyPageSource) {
  const UserList page = UserList::from(FakePage());
  EXPECT_EQ(page.offset, 40);
  EXPECT_EQ(page.limit, 20);
  EXPECT_EQ(page.total, 41);
  ASSERT_EQ(page.items.size(), 1u);
  EXPECT_EQ(page.items[0].mentionName, "aroha");
  EXPECT_EQ(page.items[0].selectableItem().location, "Auckland, New Zealand");
}

TEST(UserItemTest, TheSignedInUserAsARow) {
  const User user{.id = 101,
                  .firstName = "Olivia",
                  .lastName = "Bennett",
                  .mentionName = "olivia.bennett",
                  .mobile = "0491 570 156",
                  .phone = "02 5550 0101",
                  .email = "olivia@example.com",
                  .avatarUrl = "https://example.com/101.png",
                  .role = "Consultant",
                  .city = "Sydney",
                  .state = "NSW",
                  .country = "Australia"};
  const UserItem item = UserItem::from(user);
  EXPECT_EQ(JSONEncoder().encodeToString(item),
            R"({"id":101,"firstName":"Olivia","lastName":"Bennett","mentionName":"olivia.bennett",)"
            R"("mobile":"0491 570 156","phone":"02 5550 0101",)"
            R"("avatarUrl":"https://example.com/101.png","role":"Consultant","city":"Sydney",)"
            R"("state":"NSW","country":"Australia"})");
}

TEST(UserItemTest, PickerRowShowsNameRoleAndPlace) {
  const SelectableItem row = sampleItem().selectableItem();
  EXPECT_EQ(row, (SelectableItem{.id = 103,
                                 .name = "Priya Nair",
                                 .initials = "PN",
                                 .avatarUrl = "",
                                 .avatarStyle = std::nullopt,
                                 .role = "Resourcer",
                                 .location = "Manchester, Greater Manchester, United Kingdom",
                                 .contactName = "",
                                 .isSelected = false,
                                 .isEnabled = true}));

  struct Case {
    std::string city, state, country, location;
  };
  const Case cases[] = {
      {"Manchester", "", "United Kingdom", "Manchester, United Kingdom"},
      {"", "", "", ""},
      {"", "Greater Manchester", "", "Greater Manchester"},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.location);
    UserItem item = sampleItem();
    item.city = testCase.city;
    item.state = testCase.state;
    item.country = testCase.country;
    EXPECT_EQ(item.selectableItem().location, testCase.location);
    EXPECT_EQ(Formattable::employment(item), "");
  }
}

TEST(UserItemTest, ReadingNeedsEveryKey) {
  JSON json = JSONEncoder().encodeToJSON(sampleItem());
  EXPECT_EQ(JSONEncoder().encodeToJSON(JSONDecoder().decodeFromJSON<UserItem>(json)), json);

  JSON missing = json;
  missing.erase("mentionName");
  EXPECT_THROW(JSONDecoder().decodeFromJSON<UserItem>(missing), DecodingError);
  JSON textId = json;
  textId["id"] = "103";
  EXPECT_THROW(JSONDecoder().decodeFromJSON<UserItem>(textId), DecodingError);
  JSON nullRole = json;
  nullRole["role"] = nullptr;
  EXPECT_THROW(JSONDecoder().decodeFromJSON<UserItem>(nullRole), DecodingError);
}

}  // namespace
