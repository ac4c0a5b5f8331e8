/*
 * Checks that JSON put into a DataDocument reads back unchanged, and that its values can be looked
 * up, compared and hashed. A document comes from DataDocument::fromJSON or from a
 * DataDocumentBuilder fed with start, key, value and end calls. The tests read it through
 * references taken from its root, so they keep the document in scope meanwhile.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Platform/GraphQL/DataValue.h"

namespace {

using json = nlohmann::json;

TEST(DataValueTests, AJSONValueComesBackAsItWas) {
  // Texts of every size (one larger than any block), escapes and other
  // scripts, numbers of each kind, empty containers, and enough values to
  // fill many blocks: every value still reads where it was put.
  json value = {
      {"text", "line\n\"quoted\" \\ ß 東京 \u0001"},
      {"", "empty key"},
      {"numbers", {0, -1, 18446744073709551615ULL, -9223372036854775807LL - 1, 0.5, 1e300}},
      {"empty", {{"list", json::array()}, {"object", json::object()}, {"text", ""}}},
      {"flags", {true, false, nullptr}},
      {"large", std::string(300000, 'x')}};
  json many = json::array();
  for (int i = 0; i < 5000; ++i) {
    // Name lengths run from 0 to 39 and start over; element 4321 gets one character, as 4321 % 40
    // is 1.
    many.push_back({{"id", i}, {"name", std::string(static_cast<std::size_t>(i % 40), 'a')}});
  }
  value["many"] = many;
  const auto document = DataDocument::fromJSON(value);
  EXPECT_EQ(DataDocument::toJSON(document->root()), value);

  const DataValue& root = document->root();
  ASSERT_TRUE(root.find("many"));
  EXPECT_EQ(root.find("many")->elements()[4321].find("id")->asInteger(), 4321);
  EXPECT_EQ(root.find("large")->asString().size(), 300000u);
  EXPECT_EQ(root.find("")->asString(), "empty key");
  EXPECT_EQ(root.find("missing"), nullptr);
  EXPECT_EQ(root.find("text")->find("text"), nullptr);  // not an object
}

TEST(DataValueTests, MembersAreInKeyOrderAndAKeyGivenTwiceKeepsItsLastValue) {
  DataDocumentBuilder builder;
  builder.startObject();
  // The calls give b, a, c, a. What remains is a = 4, b = 1, c = 3: three members, with a first
  // although b was written first.
  for (const auto& [key, number] :
       {std::pair{"b", 1}, std::pair{"a", 2}, std::pair{"c", 3}, std::pair{"a", 4}}) {
    builder.key(key);
    builder.value(DataValue::integer(number));
  }
  builder.endObject();
  const auto document = builder.finish();
  const DataValue& object = document->root();
  ASSERT_EQ(object.size(), 3u);
  EXPECT_EQ(object.members()[0].key(), "a");
  EXPECT_EQ(object.members()[0].value().asInteger(), 4);
  EXPECT_EQ(object.members()[2].key(), "c");
  EXPECT_EQ(object.find("b")->asInteger(), 1);
}

TEST(DataValueTests, EqualValuesHashAlike) {
  struct Case {
    json a, b;
    bool equal;
  };
  // Numbers compare by value whatever their kind, so 1, 1u and 1.0 are equal, while -1 and
  // 18446744073709551615 differ despite sharing the same 64 bits. Member order is ignored, but a
  // null member still counts as a member.
  for (const Case& c : {
           Case{1, 1u, true},
           Case{1, 1.0, true},
           Case{-1, json(18446744073709551615ULL), false},
           Case{{{"a", 1}, {"b", {1, 2}}}, {{"b", {1, 2}}, {"a", 1}}, true},
           Case{{{"a", 1}}, {{"a", 1}, {"b", nullptr}}, false},
           Case{"1", 1, false},
           Case{json::array(), json::object(), false},
       }) {
    const auto a = DataDocument::fromJSON(c.a);
    const auto b = DataDocument::fromJSON(c.b);
    EXPECT_EQ(a->root() == b->root(), c.equal) << c.a << " " << c.b;
    // Unequal values may share a hash, so nothing is asked of them here.
    if (c.equal) {
      EXPECT_EQ(a->root().hashValue(), b->root().hashValue()) << c.a;
    }
  }
}

}  // namespace
