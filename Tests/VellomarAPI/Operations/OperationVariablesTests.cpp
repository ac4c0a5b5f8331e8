/*
 * Builds GraphQL operations from known arguments and compares the variables they hold with
 * expected JSON. The first test walks a table, and for each row it checks the names and their
 * order apart from the values. The second changes public members after construction and shows that
 * the variable map follows them, while the static document text stays one shared object. The third
 * ties equality and hashing of operations to the variables, down to the difference between a field
 * left out and a field set to null.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "VellomarAPI/Sources/Operations/Mutations/AddUserTaskMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Mutations/DeleteUserTaskMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Mutations/UpdateUserTaskCompletionMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Mutations/UpdateUserTaskMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CandidatesByKeywordQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CandidatesByNameQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CompaniesByNameQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/ContactsByNameQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CurrentUserQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/FilteredCalendarByDateRangeQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/JobsByTitleQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/QuickSearchAllQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/QuickSearchJobsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UserDashboardQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UserInterviewsByDateRangeQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UserTaskQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UserTasksByDateRangeQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UsersQuery.graphql.h"

namespace {

using namespace VellomarAPI;
using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;

// Gives a fresh input on every call, so a test can change one copy and compare it with another.
// The nested braces around the id build a JSON list with one object, [{"id": 101}]: the outer pair
// is the list, the middle one the object and the inner one its key and value.
UserTaskInput newTask() {
  return UserTaskInput(InputDict::fromJSON({{"title", "Call back"},
                                            {"assignees", {{{"id", 101}}}},
                                            {"isAllDay", false},
                                            {"reminder", "NONE"},
                                            {"reminderMinutes", -1}}));
}

// What each operation sends: the variable names in declared order, each with
// its value as JSON.
TEST(OperationVariablesTests, EachOperationSendsItsVariablesUnderTheirNames) {
  // One row of the table. The operation is built inside a function, so construction happens in the
  // loop, under the trace that names the row, and not while the table is being filled.
  struct Case {
    std::string description;
    std::function<GraphQLVariables()> variables;
    // Must be the ordered kind: plain nlohmann::json sorts its keys, and the declared order of the
    // variables could no longer be read from it.
    ordered_json expected;
  };
  // Taken from the type itself, so the row keeps testing the upper limit whatever width Long has.
  const Long largest = std::numeric_limits<Long>::max();
  const std::vector<Case> cases = {
      {"current user",
       [] { return CurrentUserQuery("a", "b", "c", "d", "e").variables(); },
       {{"today", "a"},
        {"nextDay", "b"},
        {"monthStart", "c"},
        {"monthEnd", "d"},
        {"nextMonthStart", "e"}}},
      {"users", [] { return UsersQuery(0, 1000).variables(); }, {{"offset", 0}, {"limit", 1000}}},
      {"keywords, empty list and a Long",
       [] { return CandidatesByKeywordQuery({}, false, 42, 0, 50).variables(); },
       {{"keywords", json::array()},
        {"matchAll", false},
        {"excludingJobId", 42},
        {"offset", 0},
        {"limit", 50}}},
      {"dashboard, date texts passed unchecked",
       [] { return UserDashboardQuery(7, "a", "b", "c", "d").variables(); },
       {{"userId", 7}, {"dayStart", "a"}, {"dayEnd", "b"}, {"monthStart", "c"}, {"monthEnd", "d"}}},
      {"candidate name with GraphQL punctuation",
       [] { return CandidatesByNameQuery("\"{$x}\\", 20, 10).variables(); },
       {{"name", "\"{$x}\\"}, {"offset", 20}, {"limit", 10}}},
      {"contact name",
       [] { return ContactsByNameQuery("Ann", 0, 10).variables(); },
       {{"name", "Ann"}, {"offset", 0}, {"limit", 10}}},
      {"company name",
       [] { return CompaniesByNameQuery("abc", 0, 10).variables(); },
       {{"name", "abc"}, {"offset", 0}, {"limit", 10}}},
      {"job title",
       [] { return JobsByTitleQuery("abc", 0, 10).variables(); },
       {{"title", "abc"}, {"offset", 0}, {"limit", 10}}},
      {"quick search, empty text and zeros",
       [] { return QuickSearchAllQuery("", 0, 0).variables(); },
       {{"searchText", ""}, {"offset", 0}, {"limit", 0}}},
      {"quick search of jobs",
       [] { return QuickSearchJobsQuery("abc", 20, 10).variables(); },
       {{"searchText", "abc"}, {"offset", 20}, {"limit", 10}}},
      {"tasks, sort order as its wire value",
       [] {
         // The enum case goes in as a C++ value and has to come out as the text "PRIORITY".
         return UserTasksByDateRangeQuery("s", "e", "o", true, false, UserTaskSort::priority, 0, 25)
             .variables();
       },
       {{"start", "s"},
        {"end", "e"},
        {"overdue", "o"},
        {"includeCompleted", true},
        {"includeOverdue", false},
        {"order", "PRIORITY"},
        {"offset", 0},
        {"limit", 25}}},
      {"tasks, unlisted sort order sent as held",
       [] {
         // Here the sort order is made from text that is no listed case. It has to reach the
         // variables unchanged, neither rejected nor replaced by a default.
         return UserTasksByDateRangeQuery("s", "e", "o", false, true,
                                          GraphQLEnum<UserTaskSort>("NEWEST"), 5, 1)
             .variables();
       },
       {{"start", "s"},
        {"end", "e"},
        {"overdue", "o"},
        {"includeCompleted", false},
        {"includeOverdue", true},
        {"order", "NEWEST"},
        {"offset", 5},
        {"limit", 1}}},
      {"one task, largest id",
       [=] { return UserTaskQuery(largest).variables(); },
       {{"id", largest}}},
      {"interviews, values stored unchecked",
       [] { return UserInterviewsByDateRangeQuery("", "x", -1, 0).variables(); },
       {{"start", ""}, {"end", "x"}, {"offset", -1}, {"limit", 0}}},
      {"calendar",
       [] {
         return FilteredCalendarByDateRangeQuery("s", "e", "o", true, "Europe/London", 0, 42)
             .variables();
       },
       {{"start", "s"},
        {"end", "e"},
        {"overdue", "o"},
        {"includeOverdue", true},
        {"timezoneId", "Europe/London"},
        {"offset", 0},
        {"limit", 42}}},
      {"new task as its input object",
       [] { return AddUserTaskMutation(newTask()).variables(); },
       {{"task",
         {{"title", "Call back"},
          {"assignees", {{{"id", 101}}}},
          {"isAllDay", false},
          {"reminder", "NONE"},
          {"reminderMinutes", -1}}}}},
      {"changed task",
       [] {
         // Holds two keys at first. Fields that are not given stay out of the JSON, so the
         // expected object lists nothing but id, title and the key set next.
         UserTaskUpdate task(InputDict::fromJSON({{"id", 9008}, {"title", "Lunch"}}));
         // Setting the field to null adds the key with a null value. Leaving this call out would
         // give an object without completedAt, which is a different input.
         task.setCompletedAt(GraphQLNullable<DateTime>::null());
         return UpdateUserTaskMutation(task).variables();
       },
       {{"task", {{"id", 9008}, {"title", "Lunch"}, {"completedAt", nullptr}}}}},
      {"completion under ID, beyond 32 bits",
       [] { return UpdateUserTaskCompletionMutation(5'000'000'000, true).variables(); },
       {{"ID", 5'000'000'000}, {"completed", true}}},
      {"deletion under ID, negative",
       [] { return DeleteUserTaskMutation(-3).variables(); },
       {{"ID", -3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    GraphQLVariables variables = c.variables();
    std::vector<std::string> names;
    // Collects the names in the order in which entries() yields them; the values are compared
    // further down.
    for (const auto& [name, value] : variables.entries()) names.push_back(name);
    std::vector<std::string> expectedNames;
    for (const auto& [name, value] : c.expected.items()) expectedNames.push_back(name);

    // The order needs a check of its own, because the JSON comparison that follows does not see
    // it.
    EXPECT_EQ(names, expectedNames);
    // Writing the expected value as text and parsing it again turns ordered_json into plain json,
    // whose keys are sorted. Offset before limit or limit before offset would therefore compare
    // equal here.
    EXPECT_EQ(variables.jsonValue(), json::parse(c.expected.dump()));
  }
}

// Assigning to a member after construction is enough to change what is sent. For example, a query
// made with limit 1000 reports 50 once the member is set to 50, with no further call in between.
TEST(OperationVariablesTests, TheMapFollowsThePropertiesAndTheDocumentDoesNot) {
  UsersQuery users(0, 1000);
  users.limit = 50;
  EXPECT_EQ(users.variablesJSON(), (json{{"offset", 0}, {"limit", 50}}));

  // Taken before an instance exists, so the later address check can show that constructing and
  // changing a query does not rebuild the text.
  const std::string& document = CandidatesByNameQuery::operationDocument();
  CandidatesByNameQuery lookup("ann", 0, 10);
  // This text would end one selection and open another if it were pasted into the document. The
  // expected map shows it unaltered as a plain string value.
  lookup.name = "} query { $evil";
  lookup.offset = 10;
  EXPECT_EQ(lookup.variablesJSON(),
            (json{{"name", "} query { $evil"}, {"offset", 10}, {"limit", 10}}));
  // Compares addresses, not contents: a document rebuilt with equal text would fail here.
  EXPECT_EQ(&CandidatesByNameQuery::operationDocument(), &document);
  // The name given to the constructor must not turn up in the query text, since arguments travel
  // in the variables alone.
  EXPECT_EQ(document.find("ann"), std::string::npos);
}

TEST(OperationVariablesTests, OperationsWithEqualVariablesAreEqualAndHashAlike) {
  // decltype of the parameter is a const reference, and std::hash is specialised for the plain
  // type, so decay_t has to strip both first.
  auto hash = [](const auto& operation) {
    return std::hash<std::decay_t<decltype(operation)>>()(operation);
  };

  UserTasksByDateRangeQuery tasks("s", "e", "o", true, true, UserTaskSort::dueDate, 0, 25);
  UserTasksByDateRangeQuery same("s", "e", "o", true, true, UserTaskSort::dueDate, 0, 25);
  EXPECT_EQ(tasks, same);
  EXPECT_EQ(hash(tasks), hash(same));
  // One changed variable, 25 to 26, makes the two unequal. Their hashes are not compared, as
  // unequal objects are allowed to share one.
  same.limit = 26;
  EXPECT_NE(tasks, same);

  // The next three lines compare against the same pair, then change the flag alone and the id
  // alone, so a comparison that ignored one of the two would be noticed.
  UpdateUserTaskCompletionMutation done(9004, true);
  EXPECT_EQ(done, UpdateUserTaskCompletionMutation(9004, true));
  EXPECT_NE(done, UpdateUserTaskCompletionMutation(9004, false));
  EXPECT_NE(done, UpdateUserTaskCompletionMutation(9005, true));

  FilteredCalendarByDateRangeQuery calendar("s", "e", "o", true, "UTC", 0, 42);
  // Differs in the time zone alone; the other six arguments are equal.
  EXPECT_NE(calendar,
            FilteredCalendarByDateRangeQuery("s", "e", "o", true, "Europe/London", 0, 42));

  // An absent field and an explicit null are different inputs.
  UserTaskInput absentEnd = newTask();
  UserTaskInput nullEnd = newTask();
  // Puts an endAt key with null into this copy. The other copy has no such key, which is the one
  // difference between them.
  nullEnd.setEndAt(GraphQLNullable<DateTime>::null());
  EXPECT_EQ(AddUserTaskMutation(absentEnd), AddUserTaskMutation(newTask()));
  // Both sides come from separate newTask() calls, so the equal hashes must stem from the contents
  // and not from shared storage.
  EXPECT_EQ(hash(AddUserTaskMutation(absentEnd)), hash(AddUserTaskMutation(newTask())));
  EXPECT_NE(AddUserTaskMutation(absentEnd), AddUserTaskMutation(nullEnd));
}

}  // namespace
