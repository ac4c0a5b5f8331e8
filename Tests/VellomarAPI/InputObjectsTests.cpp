/*
 * Builds the input objects of the user task mutations and compares their JSON, equality and hashes
 * with expected values. Most cases start from minimalInput(), set a member or two and serialise
 * again, so a difference comes from that member alone. Throughout, an absent member, a member sent
 * as null and a member with a value are told apart.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskUpdate.h"

namespace {

using namespace VellomarAPI;
using json = nlohmann::json;

// N<T>() is an absent member, left out of the JSON, while N<T>::null() is one sent as null.
template <class T>
using N = GraphQLNullable<T>;

// Each {} after the assignees is an absent member, so the JSON holds just the five given values.
// The arguments go by position, so a new constructor parameter shifts them here.
UserTaskInput minimalInput(std::vector<UserTaskAssigneeInput> assignees = {}) {
  return UserTaskInput("Call", std::move(assignees), {}, {}, {}, {}, false, {}, {}, {}, {}, {}, {},
                       {}, {}, GraphQLEnum<UserTaskReminder>(UserTaskReminder::none), -1);
}

TEST(InputObjectsTests, ReferenceInputsAreOneIdMember) {
  // The parentheses around json{...} keep the commas in its braces from splitting the macro's
  // arguments.
  EXPECT_EQ(UserTaskAssigneeInput(5).jsonValue(), (json{{"id", 5}}));
  EXPECT_EQ(UserTaskAttachedJobInput(3), UserTaskAttachedJobInput(3));
  EXPECT_EQ(std::hash<UserTaskAttachedJobInput>()(UserTaskAttachedJobInput(3)),
            std::hash<UserTaskAttachedJobInput>()(UserTaskAttachedJobInput(3)));
  EXPECT_NE(UserTaskAttachedJobInput(3), UserTaskAttachedJobInput(4));

  UserTaskAttachedCandidateInput original(1);
  UserTaskAttachedCandidateInput copy = original;
  copy.setId(2);
  EXPECT_EQ(copy, UserTaskAttachedCandidateInput(2));
  EXPECT_EQ(original.id(), 1);

  // 2147483648 is one more than a 32-bit int holds, so an id narrowed on its way to the JSON shows
  // up here.
  for (Long id : {Long{0}, Long{-3}, Long{2147483648}}) {
    SCOPED_TRACE(testing::Message() << "id " << id);
    EXPECT_EQ(UserTaskAttachedCompanyInput(id).jsonValue(), (json{{"id", id}}));
  }
  std::vector<UserTaskAssigneeInput> four{UserTaskAssigneeInput(1), UserTaskAssigneeInput(2),
                                          UserTaskAssigneeInput(3), UserTaskAssigneeInput(4)};
  EXPECT_EQ(*GraphQLInputValue(four).json(),
            json::parse(R"([{"id":1},{"id":2},{"id":3},{"id":4}])"));
}

TEST(InputObjectsTests, AbsentFieldsAreLeftOutAndNullIsSent) {
  EXPECT_EQ(
      minimalInput().jsonValue(),
      json::parse(
          R"({"title":"Call","assignees":[],"isAllDay":false,"reminder":"NONE","reminderMinutes":-1})"));

  // The largest signed 64-bit id is compared as text, digit for digit: a double would round it to
  // 9223372036854775808.
  UserTaskUpdate update(Long{9223372036854775807}, {}, {}, "Call", {}, {}, {}, {}, {}, false, {},
                        {}, {}, {}, {}, {}, {}, {},
                        GraphQLEnum<UserTaskReminder>(std::string("LATER")), 30);
  json sent = update.jsonValue();
  // The size is read before the lookups below, because operator[] on a non-const json adds a
  // missing key.
  EXPECT_EQ(sent.size(), 6u);
  EXPECT_EQ(sent["id"].dump(), "9223372036854775807");
  EXPECT_EQ(sent["reminder"], "LATER");

  UserTaskInput lists = minimalInput();
  lists.setCandidates(std::vector<UserTaskAttachedCandidateInput>{});
  lists.setJobs(N<std::vector<UserTaskAttachedJobInput>>::null());
  EXPECT_EQ(lists.jsonValue()["candidates"], json::array());
  EXPECT_TRUE(lists.jsonValue()["jobs"].is_null());
  EXPECT_FALSE(lists.jsonValue().contains("companies"));

  UserTaskInput withNull = minimalInput();
  withNull.setStartAt(N<DateTime>::null());
  EXPECT_NE(withNull, minimalInput());
  withNull.setStartAt(N<DateTime>());
  EXPECT_EQ(withNull, minimalInput());
  // Equal inputs must hash alike, also when one got there by way of null.
  EXPECT_EQ(withNull.hashValue(), minimalInput().hashValue());

  UserTaskInput valued = minimalInput();
  valued.setStartAt(DateTime("2024-05-01T00:00:00.000Z"));
  valued.setPriority(GraphQLEnum<UserTaskPriority>(UserTaskPriority::high));
  EXPECT_EQ(valued.startAt().unwrapped(), "2024-05-01T00:00:00.000Z");
  EXPECT_EQ(valued.priority().value(), UserTaskPriority::high);
  // Setting an absent value over a real one takes the key out of the JSON again.
  valued.setStartAt(N<DateTime>());
  EXPECT_EQ(valued.jsonValue().contains("startAt"), false);
}

TEST(InputObjectsTests, PrimaryRecordSendsTheMembersThatAreSet) {
  UserTaskPrimaryRecordInput none({}, {}, {}, {}, {}, {}, {});
  EXPECT_EQ(none.jsonValue(), json::object());
  UserTaskPrimaryRecordInput candidate(UserTaskAttachedCandidateInput(8), {}, {}, {}, {}, {}, {});
  EXPECT_EQ(candidate.jsonValue(), (json{{"candidate", {{"id", 8}}}}));
  EXPECT_EQ(candidate.candidate().value().id(), 8);

  UserTaskInput input = minimalInput({UserTaskAssigneeInput(5)});
  input.setPrimaryRecord(candidate);
  EXPECT_EQ(input.primaryRecord().value(), candidate);
  EXPECT_EQ(input.assignees().at(0).id(), 5);
  EXPECT_EQ(input.jsonValue()["primaryRecord"], (json{{"candidate", {{"id", 8}}}}));
}

}  // namespace
