/*
 * Checks the GraphQL text of the app's operations, mostly by cutting a document into lines and
 * comparing some of them with literals. Documents are reached in two ways: by name through
 * registered(), which searches allOperations(), and directly through an operation class's
 * operationDocument(). One test ties the two together by address, and another compares the
 * registered texts with the copies kept in the source tree. The sizes and strings here are exact,
 * so a change to an operation's text has to be made in them and in its copy too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Tests/Support/SourceRoot.h"
#include "VellomarAPI/Sources/Operations/AllOperations.h"
#include "VellomarAPI/Sources/Operations/Mutations/AddUserTaskMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Mutations/DeleteUserTaskMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Mutations/UpdateUserTaskCompletionMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Mutations/UpdateUserTaskMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CandidatesByKeywordQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CurrentUserQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/FilteredCalendarByDateRangeQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/QuickSearchAllQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/QuickSearchCandidatesQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UserInterviewsByDateRangeQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UserTaskQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UserTasksByDateRangeQuery.graphql.h"

namespace {

using namespace VellomarAPI;

// Splits at line feeds and keeps empty lines, so the result has at least one element and front()
// and back() are valid even for an empty text. A text ending in a line feed gives an empty last
// line: "a\n" becomes "a" and "". The size test relies on that to notice a line feed after the
// last brace.
std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find('\n', start);
    // On the last line end is npos, and npos - start is still at least the length that remains, so
    // substr() cuts it to the rest of the text. start never passes the end of the text, being at
    // most one past a line feed that was found.
    lines.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

// Returns a copy of the first entry with that name, or nullopt when there is none. A second entry
// of the same name would stay hidden here, which is why another test counts the names.
std::optional<OperationDocument> registered(std::string_view operationName) {
  for (const auto& operation : allOperations()) {
    if (operation.operationName == operationName) return operation;
  }
  return std::nullopt;
}

TEST(OperationDocumentsTests, EveryDocumentHasItsSizeAndFirstLine) {
  struct Case {
    std::string_view operationName;
    std::size_t bytes;
    // Without a value the line count is not checked, only the size in bytes.
    std::optional<std::size_t> lines;
    std::string firstLine;
  };
  // The sizes count line feeds but none at the end. DeleteUserTask, for example, has lines of 37,
  // 27, 14, 13, 3 and 1 characters, 95 together, and 5 line feeds between them: 100.
  const Case cases[] = {
      {"CurrentUser", 1760, 94,
       "query CurrentUser($today: DateTime!, $nextDay: DateTime!, $monthStart: DateTime!, "
       "$monthEnd: DateTime!, $nextMonthStart: DateTime!) {"},
      {"Users", 321, std::nullopt, "query Users($offset: Int!, $limit: Int!) {"},
      {"CandidatesByKeyword", 762, std::nullopt,
       "query CandidatesByKeyword($keywords: [String!]!, $matchAll: Boolean!, $excludingJobId: "
       "Long!, $offset: Int!, $limit: Int!) {"},
      {"UserDashboard", 595, std::nullopt,
       "query UserDashboard($userId: Long!, $dayStart: DateTime!, $dayEnd: DateTime!, "
       "$monthStart: DateTime!, $monthEnd: DateTime!) {"},
      {"CandidatesByName", 622, 38,
       "query CandidatesByName($name: String!, $offset: Int!, $limit: Int!) {"},
      {"ContactsByName", 695, 42,
       "query ContactsByName($name: String!, $offset: Int!, $limit: Int!) {"},
      {"CompaniesByName", 551, 34,
       "query CompaniesByName($name: String!, $offset: Int!, $limit: Int!) {"},
      {"JobsByTitle", 842, 52, "query JobsByTitle($title: String!, $offset: Int!, $limit: Int!) {"},
      {"QuickSearchAll", 578, 32,
       "query QuickSearchAll($searchText: String!, $offset: Int!, $limit: Int!) {"},
      {"QuickSearchCandidates", 592, 32,
       "query QuickSearchCandidates($searchText: String!, $offset: Int!, $limit: Int!) {"},
      {"QuickSearchCompanies", 590, 32,
       "query QuickSearchCompanies($searchText: String!, $offset: Int!, $limit: Int!) {"},
      {"QuickSearchContacts", 588, 32,
       "query QuickSearchContacts($searchText: String!, $offset: Int!, $limit: Int!) {"},
      {"QuickSearchJobs", 580, 32,
       "query QuickSearchJobs($searchText: String!, $offset: Int!, $limit: Int!) {"},
      {"UserTasksByDateRange", 5128, 287,
       "query UserTasksByDateRange($start: DateTime!, $end: DateTime!, $overdue: DateTime!, "
       "$includeCompleted: Boolean!, $includeOverdue: Boolean!, $order: UserTaskSort!, $offset: "
       "Int!, $limit: Int!) {"},
      {"UserTask", 2403, 166, "query UserTask($id: Long!) {"},
      {"UserInterviewsByDateRange", 2218, 128,
       "query UserInterviewsByDateRange($start: DateTime!, $end: DateTime!, $offset: Int!, $limit: "
       "Int!) {"},
      {"FilteredCalendarByDateRange", 493, 22,
       "query FilteredCalendarByDateRange($start: DateTime!, $end: DateTime!, $overdue: DateTime!, "
       "$includeOverdue: Boolean!, $timezoneId: String!, $offset: Int!, $limit: Int!) {"},
      {"AddUserTask", 140, std::nullopt, "mutation AddUserTask($task: UserTaskInput!) {"},
      {"UpdateUserTask", 4708, 270, "mutation UpdateUserTask($task: UserTaskUpdate!) {"},
      {"UpdateUserTaskCompletion", 213, std::nullopt,
       "mutation UpdateUserTaskCompletion($ID: Long!, $completed: Boolean!) {"},
      {"DeleteUserTask", 100, std::nullopt, "mutation DeleteUserTask($ID: Long!) {"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.operationName));
    auto operation = registered(c.operationName);
    // A failed ASSERT leaves the whole test, so a missing operation also keeps the cases after it
    // from running. It has to come before the entry is dereferenced.
    ASSERT_TRUE(operation.has_value());
    std::string_view document = operation->document;
    auto lines = linesOf(document);

    EXPECT_EQ(document.size(), c.bytes);
    if (c.lines) {
      EXPECT_EQ(lines.size(), *c.lines);
    }
    EXPECT_EQ(lines.front(), c.firstLine);
    EXPECT_EQ(lines.back(), "}") << "no line feed after the last brace";
    EXPECT_EQ(document.find('\t'), std::string_view::npos);
    // This finds a blank before a line feed; one at the very end of the text is caught by the
    // check that the last line is exactly "}".
    EXPECT_EQ(document.find(" \n"), std::string_view::npos) << "no trailing blank";
    EXPECT_EQ(document.find("\n\n"), std::string_view::npos) << "no blank line";
  }
}

// The stand-in's tests send copies of the app's documents, one file an
// operation (Tests/Tools/service/operations/<name>.graphql): each copy is
// the app's own text, character for character, and each operation of the
// app has one.
TEST(OperationDocumentsTests, TheStandInsCopiesAreTheAppsOwnTexts) {
  namespace fs = std::filesystem;
  const fs::path folder = testsupport::sourceRoot() / "Tests/Tools/service/operations";
  std::set<std::string> copied;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // Files with another extension may lie in the folder without being taken for copies.
    if (entry.path().extension() != ".graphql") continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(entry.path().string());
    copied.insert(name);
    std::ostringstream text;
    // The temporary ifstream lives until the end of this statement, long enough for its buffer to
    // be read. Binary mode keeps the bytes as they are. A file that can't be opened gives an empty
    // text, which then fails the comparison below.
    text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    auto operation = registered(name);
    ASSERT_TRUE(operation.has_value()) << "no operation of the app is named " << name;
    EXPECT_EQ(text.str(), operation->document);
  }
  // The loop above goes from files to operations, this one from operations to files; together they
  // show an operation without a copy as well as a copy without an operation.
  for (const auto& operation : allOperations()) {
    EXPECT_TRUE(copied.contains(std::string(operation.operationName)))
        << operation.operationName << " has no copy in " << folder;
  }
}

TEST(OperationDocumentsTests, DocumentsAreRenderedOnceAndRegistered) {
  // Comparing addresses shows that both calls return the same string object, not two equal ones.
  EXPECT_EQ(&UserTasksByDateRangeQuery::operationDocument(),
            &UserTasksByDateRangeQuery::operationDocument());
  auto operation = registered("UserTasksByDateRange");
  ASSERT_TRUE(operation.has_value());
  // Both sides are character pointers, which EXPECT_EQ compares as addresses. The registered entry
  // therefore has to refer to the rendered string itself; an equal copy of the text would fail.
  EXPECT_EQ(operation->document.data(), UserTasksByDateRangeQuery::operationDocument().data());
  EXPECT_EQ(operation->operationType, GraphQLOperationType::query);
  EXPECT_EQ(registered("DeleteUserTask")->operationType, GraphQLOperationType::mutation);

  // One list is kept for the loop and the count, so that begin() and end() belong to the same
  // container.
  auto operations = allOperations();
  for (const auto& operation : operations) {
    auto sameName = std::count_if(operations.begin(), operations.end(), [&](const auto& other) {
      return other.operationName == operation.operationName;
    });
    // The count includes the operation itself, so 1 means that no other has its name.
    EXPECT_EQ(sameName, 1) << operation.operationName;
  }
}

TEST(OperationDocumentsTests, ShortMutationsAreTheseTexts) {
  EXPECT_EQ(AddUserTaskMutation::operationDocument(),
            "mutation AddUserTask($task: UserTaskInput!) {\n  addUserTask(input: $task) {\n    "
            "__typename\n    value {\n      __typename\n      id\n    }\n  }\n}");
  EXPECT_EQ(DeleteUserTaskMutation::operationDocument(),
            "mutation DeleteUserTask($ID: Long!) {\n  deleteUserTask(id: $ID) {\n    "
            "__typename\n    isDeleted\n  }\n}");
  // Two arguments stay on one line here: the whole line is 60 characters long.
  EXPECT_EQ(UpdateUserTaskCompletionMutation::operationDocument(),
            "mutation UpdateUserTaskCompletion($ID: Long!, $completed: Boolean!) {\n  "
            "updateUserTaskCompletion(id: $ID, completed: $completed) {\n    __typename\n    value "
            "{\n      __typename\n      id\n      isCompleted\n    }\n  }\n}");
}

TEST(OperationDocumentsTests, LongArgumentListsWrapOnePerLine) {
  // The calendar's root field would take far more than 80 characters on one line.
  EXPECT_EQ(FilteredCalendarByDateRangeQuery::operationDocument(),
            "query FilteredCalendarByDateRange($start: DateTime!, $end: DateTime!, $overdue: "
            "DateTime!, $includeOverdue: Boolean!, $timezoneId: String!, $offset: Int!, $limit: "
            "Int!) {\n"
            "  filteredCalendarByDateRange(\n"
            "    start: $start\n"
            "    end: $end\n"
            "    overdue: $overdue\n"
            "    includeOverdue: $includeOverdue\n"
            "    timezoneId: $timezoneId\n"
            "    offset: $offset\n"
            "    limit: $limit\n"
            "  ) {\n"
            "    __typename\n"
            "    items {\n"
            "      __typename\n"
            "      date\n"
            "      localDate\n"
            "      hasEvents\n"
            "    }\n"
            "    offset\n"
            "    limit\n"
            "    total\n"
            "  }\n"
            "}");

  // 126 characters on one line: wrapped.
  auto keyword = linesOf(CandidatesByKeywordQuery::operationDocument());
  EXPECT_EQ(std::vector<std::string>(keyword.begin() + 1, keyword.begin() + 9),
            (std::vector<std::string>{"  candidatesByKeyword(", "    keywords: $keywords",
                                      "    matchAll: $matchAll",
                                      "    excludingJobId: $excludingJobId", "    offset: $offset",
                                      "    limit: $limit", "  ) {", "    __typename"}));

  // 83 characters: wrapped; 78 characters: on one line.
  auto interviews = linesOf(UserInterviewsByDateRangeQuery::operationDocument());
  EXPECT_EQ(interviews[1], "  userInterviewsByDateRange(");
  EXPECT_EQ(interviews[6], "  ) {");
  // The 78 runs from the field's name to the closing parenthesis: 21 for the name and 57 for the
  // arguments with their parentheses. With the indent of two and the " {" the line is 82 long and
  // still isn't wrapped.
  EXPECT_EQ(linesOf(QuickSearchCandidatesQuery::operationDocument())[1],
            "  quickSearchCandidates(searchText: $searchText, offset: $offset, limit: $limit) {");

  auto tasks = linesOf(UserTasksByDateRangeQuery::operationDocument());
  EXPECT_EQ(tasks[1], "  userTasksByDateRange(");
  EXPECT_EQ(tasks[2], "    start: $start");
  EXPECT_EQ(tasks[9], "    limit: $limit");
  EXPECT_EQ(tasks[10], "  ) {");
}

TEST(OperationDocumentsTests, ArgumentsBindTheirOwnVariables) {
  auto currentUser = linesOf(CurrentUserQuery::operationDocument());
  // Compares whole lines, indent included, so a field at another depth doesn't count as found.
  auto has = [](const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  // These fields take the same argument names, start and end, but different variables. Revenue
  // ends at $monthEnd and placements at $nextMonthStart, so a mix-up of the two would show here.
  EXPECT_TRUE(has(currentUser, "        revenueByDateRange(start: $monthStart, end: $monthEnd) {"));
  EXPECT_TRUE(has(currentUser, "        interviewsByDateRange(start: $today, end: $nextDay) {"));
  EXPECT_TRUE(has(currentUser,
                  "        placementsByDateRange(start: $monthStart, end: $nextMonthStart) {"));
  // A field without arguments is written without parentheses.
  EXPECT_TRUE(has(currentUser, "        openJobs {"));

  EXPECT_EQ(linesOf(UserTaskQuery::operationDocument())[1], "  userTask(id: $id) {");
  EXPECT_EQ(linesOf(UpdateUserTaskMutation::operationDocument())[1],
            "  updateUserTask(input: $task) {");
}

TEST(OperationDocumentsTests, InterviewerAddressNamesLinesTwice) {
  auto lines = linesOf(UserInterviewsByDateRangeQuery::operationDocument());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "            lines"), 2);
  auto street = std::find(lines.begin(), lines.end(), "            street");
  // find() returns end() when the line is missing, so this has to stop the test before the
  // iterator is dereferenced.
  ASSERT_NE(street, lines.end());
  EXPECT_EQ(*(street + 1), "            lines");
  auto typenames = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
    // The leading blank in the suffix means that only an indented __typename standing as a whole
    // name is counted.
    return line.ends_with(" __typename");
  });
  EXPECT_EQ(typenames, 14);

  // The selection list holds the field once, which is what the response holds.
  using Address = UserInterviewsByDateRangeQuery::Data::UserInterviewsByDateRange::Item::
      Interviewer::Contact::Address;
  EXPECT_EQ(selectionSetSchema<Address>().selections().size(), 14u);
  EXPECT_EQ(selectionSetSchema<Address>().fields().size(), 13u);
}

TEST(OperationDocumentsTests, QuickSearchesDifferOnlyInTheirNames) {
  // Replaces every occurrence and returns the changed copy. The search goes on behind the inserted
  // text, so a replacement that contains the searched text isn't replaced again. The searched text
  // must not be empty, or the loop would never end.
  auto renamed = [](std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
      text.replace(at, from.size(), to);
    }
    return text;
  };
  const std::string& all = QuickSearchAllQuery::operationDocument();
  EXPECT_EQ(linesOf(all)[1],
            "  quickSearchAll(searchText: $searchText, offset: $offset, limit: $limit) {");
  for (std::string name : {"Candidates", "Companies", "Contacts", "Jobs"}) {
    SCOPED_TRACE(name);
    auto operation = registered("QuickSearch" + name);
    ASSERT_TRUE(operation.has_value());
    // Two passes are needed because the search minds case: the operation's name starts with a
    // capital and the root field with a small letter. The sizes in the first test agree:
    // "Candidates" is 7 letters longer than "All" and stands in two places, so 578 + 14 = 592.
    EXPECT_EQ(renamed(renamed(all, "QuickSearchAll", "QuickSearch" + name), "quickSearchAll",
                      "quickSearch" + name),
              operation->document);
  }
}

}  // namespace
