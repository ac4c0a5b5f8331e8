/*
 * Pins down the exact text that GraphQLDocument::render produces from a selection list, and the
 * schema that selectionSetSchema derives from the same list. The text keeps the selections as
 * written, while the schema also offers a merged field list with one entry per response key.
 * Fields are checked by index, so the order of the selections in TestSchema.h matters to these
 * tests.
 */
#include <gtest/gtest.h>

#include "Platform/GraphQL/GraphQLOperation.h"
#include "Tests/Platform/GraphQL/TestSchema.h"

namespace {

using namespace testschema;

struct Leaf : testschema::SelectionSet {
  using SelectionSet::SelectionSet;
  static constexpr const GraphQLObjectType& parentType = testschema::Task;
  static GraphQLSelections selections() {
    // A field named twice is written twice; the response holds it once.
    return {GraphQLField::typenameField(), GraphQLField::of<int>("id"),
            GraphQLField::of<std::string>("lines"), GraphQLField::of<std::string>("street"),
            GraphQLField::of<std::string>("lines")};
  }
};

// Uses each name for both the argument and its variable, so "limit" is rendered as "limit:
// $limit".
std::vector<GraphQLArgument> arguments(std::initializer_list<const char*> names) {
  std::vector<GraphQLArgument> result;
  for (const char* name : names) result.push_back({name, name});
  return result;
}

TEST(GraphQLDocumentTests, MutationDocumentIsLaidOutByteForByte) {
  const std::string& document = AddTaskMutation::operationDocument();
  EXPECT_EQ(document,
            "mutation AddUserTask($task: UserTaskInput!) {\n  addUserTask(input: $task) {\n    "
            "__typename\n    value {\n      __typename\n      id\n    }\n  }\n}");
  EXPECT_EQ(document.size(), 140u);
  // Comparing addresses, not texts, shows that both calls return the same stored string.
  EXPECT_EQ(&document, &AddTaskMutation::operationDocument()) << "rendered once";
}

TEST(GraphQLDocumentTests, ArgumentsWrapOnlyBeyondEightyCharacters) {
  // "candidatesByKeyword(keywords: ..., limit: $limit)" is 126 characters.
  GraphQLSelections wrapped = {GraphQLField::of<Leaf>(
      "candidatesByKeyword",
      arguments({"keywords", "matchAll", "excludingJobId", "offset", "limit"}))};
  // Just two of the five variables are declared here: render writes the declarations and arguments
  // it is given and does not match them up. Once wrapped, line breaks take the place of the commas
  // between arguments.
  EXPECT_EQ(GraphQLDocument::render(GraphQLOperationType::query, "CandidatesByKeyword",
                                    {{"keywords", "[String!]!"}, {"limit", "Int!"}}, wrapped),
            "query CandidatesByKeyword($keywords: [String!]!, $limit: Int!) {\n"
            "  candidatesByKeyword(\n"
            "    keywords: $keywords\n"
            "    matchAll: $matchAll\n"
            "    excludingJobId: $excludingJobId\n"
            "    offset: $offset\n"
            "    limit: $limit\n"
            "  ) {\n"
            "    __typename\n    id\n    lines\n    street\n    lines\n"
            "  }\n"
            "}");

  // 78 characters stay on one line; so do exactly 80, while 81 wrap.
  struct Case {
    std::string field;
    bool wraps;
  };
  // The arguments with their parentheses take 57 characters, so the names of 21, 23 and 24 give
  // 78, 80 and 81. The two spaces of indentation are not counted: the 80-character field still
  // fits although its line is 82 long.
  for (const Case& c :
       {Case{"quickSearchCandidates", false}, Case{"quickSearchCandidatesXY", false},
        Case{"quickSearchCandidatesXYZ", true}}) {
    GraphQLSelections selections = {
        GraphQLField::of<int>(c.field, arguments({"searchText", "offset", "limit"}))};
    std::string document =
        GraphQLDocument::render(GraphQLOperationType::query, "Q", {}, selections);
    std::string oneLine = c.field + "(searchText: $searchText, offset: $offset, limit: $limit)";
    // A scalar field has no braces after it, so an unwrapped field ends its line right after the
    // parenthesis. Not finding that line means the arguments were wrapped.
    EXPECT_EQ(document.find("  " + oneLine + "\n") == std::string::npos, c.wraps)
        << oneLine.size() << " characters";
  }
}

TEST(GraphQLDocumentTests, OperationWithoutVariablesHasNoParentheses) {
  GraphQLSelections selections = {GraphQLField::of<int>("count")};
  EXPECT_EQ(GraphQLDocument::render(GraphQLOperationType::query, "Count", {}, selections),
            "query Count {\n  count\n}");
}

TEST(GraphQLDocumentTests, SelectionListsKeepTheWrittenOrderAndMergeRepeatedKeys) {
  const SelectionSetSchema& schema = selectionSetSchema<Leaf>();
  EXPECT_EQ(schema.selections().size(), 5u);
  // The second "lines" adds no entry and the first keeps its place: __typename, id, lines, street.
  ASSERT_EQ(schema.fields().size(), 4u);
  EXPECT_EQ(schema.fields()[2]->name(), "lines");
  EXPECT_EQ(&schema.parentType(), &testschema::Task);

  const auto& items = selectionSetSchema<TasksQuery::Data::Tasks>().fields()[2]->type();
  EXPECT_EQ(items.description(), "[Task!]!");
  // Index 7 is the optional owner. A nullable type is described without the closing "!", hence
  // "Person" here but "[Task!]!" for the list above.
  const auto& owner = selectionSetSchema<TasksQuery::Data::Tasks::Item>().fields()[7]->type();
  EXPECT_EQ(owner.description(), "Person");
  EXPECT_EQ(selectionSetSchema<TasksQuery::Data::Tasks::Item>().fields()[4]->type().description(),
            "Priority");
}

}  // namespace
