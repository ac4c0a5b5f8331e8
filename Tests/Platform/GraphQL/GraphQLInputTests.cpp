/*
 * Checks how operation inputs are stored, compared and turned into JSON. The central rule is that
 * a nullable field is absent, null or a value, and that these three stay distinct in the stored
 * dict, in comparisons and, for absent against null, in whether the key is sent at all. Enums,
 * lists, nested input objects and whole operations are then checked against the same rule.
 */
#include <gtest/gtest.h>

#include "Platform/GraphQL/GraphQLInput.h"
#include "Tests/Platform/GraphQL/TestSchema.h"

namespace {

using namespace testschema;
using json = nlohmann::json;

TEST(GraphQLInputTests, ThreeStatesSerialiseDifferently) {
  TaskInput absent("Call", GraphQLNullable<std::string>());
  TaskInput null("Call", GraphQLNullable<std::string>::null());
  TaskInput value("Call", "later");

  EXPECT_EQ(absent.jsonValue(), (json{{"title", "Call"}}));
  EXPECT_EQ(null.jsonValue(), (json{{"title", "Call"}, {"note", nullptr}}));
  EXPECT_EQ(value.jsonValue(), (json{{"title", "Call"}, {"note", "later"}}));
  EXPECT_NE(absent, null);
  EXPECT_NE(null, value);
  EXPECT_TRUE(absent.dict.contains("note")) << "an absent field keeps its key";

  // Writing absent back makes the two equal again, whatever the order of storing.
  TaskInput reset = null;
  // Storing absent replaces the null but leaves the key in place, which matches how the
  // constructor built the other object. Equality and hash must both follow.
  reset.dict.set("note", GraphQLNullable<std::string>());
  EXPECT_EQ(reset, absent);
  EXPECT_EQ(reset.hashValue(), absent.hashValue());
  EXPECT_EQ(null.dict.get<GraphQLNullable<std::string>>("note"),
            GraphQLNullable<std::string>::null());
  EXPECT_EQ(value.dict.get<GraphQLNullable<std::string>>("note").unwrapped(), "later");
}

TEST(GraphQLInputTests, EnumWrapperKeepsUnknownTextInBothDirections) {
  // Building from text matches it against the wire names in EnumTraits<Priority>; text without a
  // match is kept as it came and marked unknown.
  GraphQLEnum<Priority> known(std::string("LOW"));
  GraphQLEnum<Priority> unknown(std::string("URGENT"));
  EXPECT_EQ(known, Priority::low);
  EXPECT_FALSE(known.isUnknown());
  EXPECT_TRUE(unknown.isUnknown());
  EXPECT_NE(known, unknown);
  EXPECT_EQ(GraphQLEnum<Priority>(std::string("low")).rawValue(), "low")
      << "wire values are case-sensitive";

  // The absent entry "c" is left out of the JSON, while the unknown "URGENT" is sent unchanged.
  GraphQLVariables variables{
      {"a", known}, {"b", unknown}, {"c", GraphQLNullable<GraphQLEnum<Priority>>()}};
  EXPECT_EQ(variables.jsonValue(), (json{{"a", "LOW"}, {"b", "URGENT"}}));
  EXPECT_EQ(variables.find("b")->as<GraphQLEnum<Priority>>(), unknown);
  EXPECT_EQ(variables.find("d"), nullptr);
}

TEST(GraphQLInputTests, ListsAndNestedObjectsRoundTrip) {
  using Tasks = std::vector<TaskInput>;
  // The empty braces given to TaskInput make an absent note, so the first task is written with its
  // title alone.
  InputDict dict{{"tasks", Tasks{TaskInput("a", {}), TaskInput("b", "n")}},
                 {"none", GraphQLNullable<Tasks>::null()},
                 {"empty", Tasks{}}};
  EXPECT_EQ(dict.jsonValue(), (json{{"tasks", {{{"title", "a"}}, {{"title", "b"}, {"note", "n"}}}},
                                    {"none", nullptr},
                                    {"empty", json::array()}}));
  auto back = dict.get<Tasks>("tasks");
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1], TaskInput("b", "n"));
  EXPECT_TRUE(dict.get<GraphQLNullable<Tasks>>("none").isNull());
}

TEST(GraphQLInputTests, OperationsCompareByTheirVariables) {
  TasksQuery a("2024-01-01", 10);
  TasksQuery b("2024-01-01", 10);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.hashValue(), b.hashValue());
  // The variables are built from the operation's current fields, so a change made after
  // construction shows in both the comparison and the JSON.
  b.limit = 11;
  EXPECT_NE(a, b);
  EXPECT_EQ(b.variablesJSON(), (json{{"start", "2024-01-01"}, {"limit", 11}}));

  AddTaskMutation absent(TaskInput("x", {}));
  AddTaskMutation null(TaskInput("x", GraphQLNullable<std::string>::null()));
  // The difference between absent and null lies one level down, inside the task, and still makes
  // the operations unequal.
  EXPECT_NE(absent, null);
  EXPECT_EQ(absent.variables().entries().front().first, "task");
}

}  // namespace
