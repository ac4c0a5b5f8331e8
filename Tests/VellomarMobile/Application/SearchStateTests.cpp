/*
 * Builds search states by appending pages of rows and checks what the resulting value reports:
 * rows, sections, totals, titles and whether paging is over. The first half uses plain string rows
 * in one section; the later part uses tasks that a callback sorts into two sections. An append
 * returns a new state and leaves the one it was called on as it was, so tests often branch several
 * states from one. Paging depends on each page's offset, limit and total together, which is why
 * the pages here spell those numbers out.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "VellomarMobile/Application/SearchState.h"

namespace {

// Rows keyed by text, found by a search text: the searches tab's shape.
using State = SearchState<std::string, std::string, std::string>;
using Section = State::SearchResultSection;

// The range is half open: rows("r", 10, 10) gives r10 to r19. Neighbouring pages therefore join
// without a gap or overlap, and the rows of several pages can be expected with a single call such
// as rows("r", 0, 25).
std::vector<std::string> rows(const std::string& prefix, int from, int count) {
  std::vector<std::string> made;
  for (int i = from; i < from + count; ++i) made.push_back(prefix + std::to_string(i));
  return made;
}

// Neither case holds rows, so every count is zero and lookups give nullopt. Both also answer true
// to finishedLoading, so a caller cannot use that alone to tell that a search is still running;
// isSearching makes that difference.
TEST(SearchState, StatesWithoutRecordsAnswerWithNeutralValues) {
  for (const State& state : {State(State::none{}), State(State::searching{})}) {
    EXPECT_EQ(state.count(), 0);
    EXPECT_EQ(state.total(), 0);
    EXPECT_EQ(state.offset(), 0);
    EXPECT_EQ(state.limit(), 0);
    EXPECT_EQ(state.filter(), std::nullopt);
    // One section is reported although sections() is empty. Code that loops up to numberOfSections
    // must therefore read through the per-section methods and not index sections() directly.
    EXPECT_EQ(state.numberOfSections(), 1);
    EXPECT_EQ(state.numberOfRecordsInSection(0), 0);
    EXPECT_EQ(state.totalRecordsInSection(0), 0);
    EXPECT_TRUE(state.results().empty());
    EXPECT_TRUE(state.sections().empty());
    EXPECT_TRUE(state.isEmpty());
    EXPECT_TRUE(state.finishedLoading());
    EXPECT_EQ(state.indexPath("r1"), std::nullopt);
    EXPECT_EQ(state.recordInSection(0, 0), std::nullopt);
  }
  EXPECT_FALSE(State(State::none{}).isSearching());
  // An idle state has no title at all, while a searching one shows the fourth argument and ignores
  // the heading for results.
  EXPECT_EQ(State(State::none{}).titleText(0, "Tasks", "Recent", "Searching..."), "");
  EXPECT_TRUE(State(State::searching{}).isSearching());
  EXPECT_EQ(State(State::searching{}).titleText(0, "Tasks", "Recent", "Searching..."),
            "Searching...");
}

// isEmpty means that no search has found anything, not that there are no rows: three recent rows
// give a count of 3 and still count as empty.
TEST(SearchState, RecentRecordsShowAsOneSectionThatCountsAsEmpty) {
  const State state = State::recent{{"a", "b", "c"}};
  EXPECT_EQ(state.count(), 3);
  EXPECT_EQ(state.total(), 3);
  EXPECT_EQ(state.numberOfSections(), 1);
  // The section index is ignored for recent rows: sections 4 and 5 do not exist, yet they answer
  // with the same three rows as section 0.
  EXPECT_EQ(state.numberOfRecordsInSection(4), 3);
  EXPECT_EQ(state.recordInSection(5, 1), "b");
  EXPECT_TRUE(state.isEmpty());
  EXPECT_TRUE(state.finishedLoading());
  EXPECT_EQ(state.titleText(0, "Results", "Recent"), "Recent (3)");
  EXPECT_EQ(state.indexPath("c"), (State::RecordPath{0, 2}));
  EXPECT_EQ(state.sections(),
            (std::vector<Section>{{std::nullopt, {"a", "b", "c"}, "Searching", false, 3}}));
  // With no recent rows the title is blank and not "Recent (0)".
  EXPECT_EQ(State(State::recent{}).titleText(0, "Results", "Recent"), "");
}

// Three pages at offsets 0, 10 and 20 bring 10, 10 and 5 rows, which reaches the total of 25 on
// the last one.
TEST(SearchState, PagesAddUpUntilEveryRecordIsLoaded) {
  State state = State::searching{};
  state = state.append({.records = rows("r", 0, 10),
                        .title = "Results",
                        .filter = "ann",
                        .offset = 0,
                        .limit = 10,
                        .total = 25});
  EXPECT_FALSE(state.finishedLoading());
  EXPECT_FALSE(state.isEmpty());
  // The number in the title is the total of the search, 25, while only 10 rows are held so far.
  EXPECT_EQ(state.titleText(0, "Candidates"), "Candidates (25)");
  EXPECT_EQ(state.titleText(1, "Candidates"), "");

  state = state.append(
      {.records = rows("r", 10, 10), .filter = "ann", .offset = 10, .limit = 10, .total = 25});
  state = state.append(
      {.records = rows("r", 20, 5), .filter = "ann", .offset = 20, .limit = 10, .total = 25});
  EXPECT_EQ(state.count(), 25);
  EXPECT_EQ(state.total(), 25);
  EXPECT_TRUE(state.finishedLoading());
  // The offset is that of the page added last, not the number of rows held, which is 25 by now.
  EXPECT_EQ(state.offset(), 20);
  EXPECT_EQ(state.limit(), 10);
  EXPECT_EQ(state.filter(), "ann");
  EXPECT_EQ(state.results(), rows("r", 0, 25));
  EXPECT_EQ(state.debugDescription(), "found (25) \"ann\" 20 10 25");
}

// Dropped rows are taken off the service's total of 25 and add up from page to page: 25 - 1 = 24,
// then 24 - 2 = 22, then still 22. The refresh starts that sum again, so its total is 25 - 1 = 24.
TEST(SearchState, RecordsLeftOutCountNoMoreOnEveryLaterPage) {
  // 25 records at the service, of which the list cannot show one on the
  // first page and two on the second; a refresh counts its own page's alone.
  struct Step {
    int from, count;
    std::int64_t offset, dropped;
    bool isRefresh;
    std::int64_t total;
    bool finished;
  };
  // The row ranges follow on from what is held (0-8, 9-16, 17-21) while the offsets move by full
  // pages. The third step finishes because 9 + 8 + 5 = 22 rows match the reduced total.
  const Step steps[] = {
      {0, 9, 0, 1, false, 24, false},
      {9, 8, 10, 2, false, 22, false},
      {17, 5, 20, 0, false, 22, true},
      {0, 9, 0, 1, true, 24, false},
  };
  State state = State::searching{};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.offset);
    state = state.append({.records = rows("r", step.from, step.count),
                          .isRefresh = step.isRefresh,
                          .filter = "ann",
                          .offset = step.offset,
                          .limit = 10,
                          .total = 25,
                          .dropped = step.dropped});
    EXPECT_EQ(state.total(), step.total);
    EXPECT_EQ(state.finishedLoading(), step.finished);
    // The next request moves on by the limit and not by the rows kept. After the first page 9 rows
    // are held but the next offset is 10; asking from 9 would fetch a row of the first page again.
    EXPECT_EQ(state.nextOffset(), step.offset + 10);
  }
}

// The service's offsets, limits and totals are 32-bit: a page whose numbers
// it cannot mean keeps its records and ends the paging, for one section and
// for several.
TEST(SearchState, APageOutsideTheServicesRangeEndsThePaging) {
  // Kept in 64 bits so that largest + 1 in the table below is a real value above the range and
  // does not overflow.
  constexpr std::int64_t largest = 2147483647;
  struct Case {
    std::int64_t offset, limit, total;
    bool fault;
  };
  // The page's own numbers and the offset after it must all fit. With a limit of 20, an offset of
  // largest - 20 leads to exactly largest and passes, while largest - 19 leads to one more and is
  // a fault. The last case fails on its offset alone, as its limit and total are 0.
  const Case cases[] = {
      {0, 20, 121, false},
      {largest - 20, 20, largest, false},
      {largest, 20, largest, true},
      {largest - 19, 20, largest, true},
      {-20, 20, 100, true},
      {0, -1, 100, true},
      {0, 20, -1, true},
      {0, 20, largest + 1, true},
      {largest + 1, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset << " " << c.limit << " " << c.total);
    const State::Page page{.records = rows("r", 0, 2),
                           .filter = "x",
                           .offset = c.offset,
                           .limit = c.limit,
                           .total = c.total};
    EXPECT_EQ(State::pagingFault(page).has_value(), c.fault);
    const State state = State(State::searching{}).append(page);
    EXPECT_EQ(state.count(), 2);
    if (c.fault) {
      EXPECT_TRUE(state.finishedLoading());
      // The total claimed by a faulty page is replaced by the number of rows held, here 2. Loaded
      // and total then agree, so no further page is requested.
      EXPECT_EQ(state.total(), 2);
    } else {
      EXPECT_LE(state.nextOffset(), largest);
    }
  }
}

// Without sections, only isRefresh replaces found rows. A page that comes again at the same offset
// is added a second time, so avoiding a repeated request is up to the caller.
TEST(SearchState, ARefreshReplacesTheRecordsAndARepeatedPageIsHeldTwice) {
  State state = State::recent{{"recent"}};
  // Offset and limit are left at their defaults here. Recent rows are not search results, so the
  // first page replaces them even though it is not marked as a refresh.
  state = state.append({.records = {"a", "b"}, .filter = "x", .total = 4});
  EXPECT_EQ(state.results(), (std::vector<std::string>{"a", "b"}));  // recent records dropped
  const State twice = state.append({.records = {"a", "b"}, .filter = "x", .total = 4});
  EXPECT_EQ(twice.results(), (std::vector<std::string>{"a", "b", "a", "b"}));
  const State refreshed =
      twice.append({.records = {"c"}, .isRefresh = true, .filter = "x", .total = 1});
  EXPECT_EQ(refreshed.results(), std::vector<std::string>{"c"});
}

// Emptiness and the title go by the section totals: a section with a total of 0 gives an empty
// state and a blank title.
TEST(SearchState, FoundSectionsWithoutTotalsAreEmpty) {
  const State state = State::found{{{Section{"a", {}, "A", false, 0}}, "q", 0, 20}};
  EXPECT_TRUE(state.isEmpty());
  EXPECT_EQ(state.titleText(0, "A"), "");

  // Even with no section at all the state reports one, holding no rows, just as the cases without
  // records do.
  const State noSections = State::found{{{}, "q", 0, 20}};
  EXPECT_EQ(noSections.numberOfSections(), 1);
  EXPECT_EQ(noSections.numberOfRecordsInSection(0), 0);
  EXPECT_EQ(noSections.totalRecordsInSection(0), 0);
  EXPECT_EQ(noSections.recordInSection(0, 0), std::nullopt);
}

// "x" stands in section 0 at row 0 and in section 2 at rows 1 and 2. The later section wins, and
// within it the earlier row, which gives {2, 1}.
TEST(SearchState, FindsTheFirstRowInTheLastSectionHoldingTheRecord) {
  const State state = State::found{
      {{Section{"s0", {"x", "y"}}, Section{"s1", {"z"}}, Section{"s2", {"w", "x", "x"}}},
       "q",
       0,
       20}};
  EXPECT_EQ(state.indexPath("x"), (State::RecordPath{2, 1}));
  EXPECT_EQ(state.indexPath("y"), (State::RecordPath{0, 1}));
  EXPECT_EQ(state.indexPath("missing"), std::nullopt);
  EXPECT_EQ(state.recordInSection(1, 0), "z");
  // A row past the end of a section and a section past the last one both give nullopt, so callers
  // need no bounds check of their own.
  EXPECT_EQ(state.recordInSection(1, 1), std::nullopt);
  EXPECT_EQ(state.recordInSection(7, 0), std::nullopt);
}

// isSameState ignores the rows, so it stays true while results change under one filter. Equality
// compares the rows as well: annA and annB are the same state but not equal.
TEST(SearchState, SameStateComparesCasesAndFiltersOnly) {
  const State annA = State::found{{{Section{std::nullopt, {"a"}, "", false, 1}}, "ann", 0, 20}};
  const State annB = State::found{{{Section{std::nullopt, {"b"}, "", false, 1}}, "ann", 0, 20}};
  const State bob = State::found{{{Section{std::nullopt, {"a"}, "", false, 1}}, "bob", 0, 20}};
  EXPECT_TRUE(annA.isSameState(annB));
  EXPECT_NE(annA, annB);
  EXPECT_FALSE(annA.isSameState(bob));
  EXPECT_FALSE(annA.isSameState(State::searching{}));
  EXPECT_NE(annA, State(State::searching{}));
  // Recent states carry no filter, so two of them are the same state whatever rows they hold.
  EXPECT_TRUE(State(State::recent{{"a"}}).isSameState(State::recent{{"b"}}));
  EXPECT_NE(State(State::recent{{"a"}}), State(State::recent{{"b"}}));
  EXPECT_EQ(State(State::none{}), State(State::none{}));
}

// The state it is called on is the new one and the argument the old one. Removals are numbered by
// the old rows, where "b" is at 1, and insertions by the new rows, where "d" is at 2.
TEST(SearchState, TransformGivesTheChangesFromThePreviousResults) {
  const State previous = State::recent{{"a", "b", "c"}};
  const State next = State::found{{{Section{std::nullopt, {"a", "c", "d"}}}, "q", 0, 20}};
  const auto changes = next.transform(previous);
  using Change = CollectionDifference<std::string>::Change;
  EXPECT_EQ(changes.removals, (std::vector<Change>{{1, "b"}}));
  EXPECT_EQ(changes.insertions, (std::vector<Change>{{2, "d"}}));
}

// The tasks list: rows in two sections keyed by the completed flag.
struct SearchTask {
  int id;
  bool completed;
  // Compares id and flag together, so the expected lists below also catch a task whose completed
  // flag changed.
  friend bool operator==(const SearchTask&, const SearchTask&) = default;
};
using TaskState = SearchState<bool, SearchTask, std::string>;
using TaskSection = TaskState::SearchResultSection;

// Returns a position in the list of sections, not a section key. It has to agree with the order of
// the headers in the tests, where open tasks come first and completed ones second.
std::size_t sectionOf(const SearchTask& task) {
  return task.completed ? 1 : 0;
}

// The records arrive as one flat list and sectionOf places each of them: tasks 1 and 3 go to
// section 0 and task 2 to section 1. The state's total is the sum of the header totals, 4 + 6 =
// 10, and not the three rows loaded.
TEST(SearchState, ASectionedPageFillsItsSectionsAndKeepsTheirTotals) {
  const std::vector<TaskSection> headers = {TaskSection{false, {}, "Upcoming", false, 4},
                                            TaskSection{true, {}, "Completed", false, 6}};
  TaskState state = TaskState::none{};
  state = state.append({.records = {{1, false}, {2, true}, {3, false}},
                        .resultSections = headers,
                        .filter = "today",
                        .offset = 0,
                        .limit = 3},
                       sectionOf);
  EXPECT_EQ(state.total(), 10);
  EXPECT_EQ(state.numberOfRecordsInSection(0), 2);
  EXPECT_EQ(state.numberOfRecordsInSection(1), 1);

  // A later page adds to the held sections; its own totals are not applied.
  const std::vector<TaskSection> laterHeaders = {TaskSection{false, {}, "Upcoming", false, 9},
                                                 TaskSection{true, {}, "Completed", false, 9}};
  const TaskState later = state.append({.records = {{4, true}},
                                        .resultSections = laterHeaders,
                                        .filter = "today",
                                        .offset = 3,
                                        .limit = 3},
                                       sectionOf);
  EXPECT_EQ(later.numberOfRecordsInSection(1), 2);
  // Taking the later headers would have given 9 + 9 = 18.
  EXPECT_EQ(later.total(), 10);

  // A page at the held offset starts again from its result sections.
  const TaskState reloaded = state.append({.records = {{5, false}},
                                           .resultSections = headers,
                                           .filter = "today",
                                           .offset = 0,
                                           .limit = 3},
                                          sectionOf);
  // Only task 5 remains. This differs from a page without sections, which is added again when its
  // offset repeats.
  EXPECT_EQ(reloaded.results(), (std::vector<SearchTask>{{5, false}}));
}

// The first page brings one section only, so a completed task on the second page points at
// position 1, which is not there yet.
TEST(SearchState, ARecordBeyondTheHeldSectionsCreatesTheMissingOnes) {
  const TaskSection upcoming{false, {}, "Upcoming", false, 4};
  const TaskSection completed{true, {}, "Completed", false, 6};
  const TaskState firstPage = TaskState(TaskState::none{})
                                  .append({.records = {{1, false}},
                                           .resultSections = {upcoming},
                                           .filter = "today",
                                           .offset = 0,
                                           .limit = 1},
                                          sectionOf);
  const TaskState state = firstPage.append({.records = {{2, true}},
                                            .resultSections = {upcoming, completed},
                                            .filter = "today",
                                            .offset = 1,
                                            .limit = 1},
                                           sectionOf);
  // Stops the test here if the section was not added, since the next line indexes it.
  ASSERT_EQ(state.sections().size(), 2u);
  // The added section takes its key and total from the page's result section at that position, but
  // its title stays blank and not "Completed".
  EXPECT_EQ(state.sections()[1], (TaskSection{true, {{2, true}}, "", false, 6}));
  EXPECT_EQ(state.total(), 10);

  // Without a result section at a position, the added section has no key.
  const TaskState beyond = firstPage.append({.records = {{3, true}},
                                             .resultSections = {upcoming},
                                             .filter = "today",
                                             .offset = 1,
                                             .limit = 1},
                                            sectionOf);
  EXPECT_EQ(beyond.sections()[1], (TaskSection{std::nullopt, {{3, true}}, "", false, 0}));
}

// A sectioned page has no total of its own; the range check works on the sum of its section
// totals.
TEST(SearchState, ASectionedPageOutsideTheServicesRangeEndsThePaging) {
  const auto page = [](std::int64_t offset, std::int64_t upcoming, std::int64_t completed) {
    return TaskState::SectionedPage{
        .records = {{1, false}, {2, true}},
        .resultSections = {TaskSection{false, {}, "Upcoming", false, upcoming},
                           TaskSection{true, {}, "Completed", false, completed}},
        .filter = "today",
        .offset = offset,
        .limit = 20};
  };
  EXPECT_FALSE(TaskState::pagingFault(page(0, 4, 6)));
  // Each total in range, their sum not; one below 0; the next page's offset
  // beyond the range.
  for (const auto& faulty : {page(0, 2147483647, 1), page(0, -5, 6), page(2147483640, 4, 6)}) {
    EXPECT_TRUE(TaskState::pagingFault(faulty));
    const TaskState state = TaskState(TaskState::none{}).append(faulty, sectionOf);
    EXPECT_TRUE(state.finishedLoading());
    EXPECT_EQ(state.total(), 2);
  }
}

// States made from one another share their records: each must still read
// as if it held a copy of its own.
TEST(SearchState, AStateKeepsItsRecordsWhateverIsMadeFromIt) {
  // The row names and the offset are separate arguments, so two pages can claim the same offset
  // with different rows. That makes a row leaking from one state into another show up in the
  // results.
  const auto page = [](int from, std::int64_t offset, const std::string& filter = "ann") {
    return State::Page{.records = rows("r", from, 10),
                       .filter = filter,
                       .offset = offset,
                       .limit = 10,
                       .total = 100};
  };
  const State held = State(State::searching{}).append(page(0, 0));
  const State next = held.append(page(10, 10));
  // A second page added to the held state again, after another was.
  const State other = held.append(page(50, 10));
  const State afterNext = next.append(page(20, 20));
  const State refreshed = afterNext.append(
      {.records = rows("n", 0, 3), .isRefresh = true, .filter = "ann", .limit = 10, .total = 3});
  // A new term's first page replaces the records of the one before.
  const State newTerm = State(State::searching{}).append(page(0, 0, "bob"));

  EXPECT_EQ(held.results(), rows("r", 0, 10));
  EXPECT_EQ(next.results(), rows("r", 0, 20));
  // The first ten rows come from the held state and the next ten from the second page at offset
  // 10; r10 to r19, added earlier by way of the other branch, must not appear.
  auto expectedOther = rows("r", 0, 10);
  for (const auto& row : rows("r", 50, 10)) expectedOther.push_back(row);
  EXPECT_EQ(other.results(), expectedOther);
  EXPECT_EQ(afterNext.results(), rows("r", 0, 30));
  EXPECT_EQ(refreshed.results(), rows("n", 0, 3));
  EXPECT_EQ(newTerm.results(), rows("r", 0, 10));
  EXPECT_EQ(newTerm.filter(), "bob");
  EXPECT_NE(other, next);
  // Equality goes by content: a state built separately from the same page is equal to the held
  // one.
  EXPECT_EQ(held, State(State::searching{}).append(page(0, 0)));
  EXPECT_EQ(held.firstRecord([](const std::string& row) { return row.ends_with("7"); }), "r7");
  // r15 is in the state made from this one but not in this one, so the search has to stop at its
  // own ten rows.
  EXPECT_EQ(held.firstRecord([](const std::string& row) { return row == "r15"; }), std::nullopt);
}

// Two pages are added to the same held state, one after the other, and each result must contain
// only its own additions.
TEST(SearchState, ASectionedPageLeavesTheStateItWasAddedToAsItWas) {
  const std::vector<TaskSection> headers = {TaskSection{false, {}, "Upcoming", false, 9},
                                            TaskSection{true, {}, "Completed", false, 9}};
  const auto page = [&](std::vector<SearchTask> records, std::int64_t offset) {
    return TaskState::SectionedPage{.records = std::move(records),
                                    .resultSections = headers,
                                    .filter = "today",
                                    .offset = offset,
                                    .limit = 2};
  };
  const TaskState held =
      TaskState(TaskState::none{}).append(page({{1, false}, {2, true}}, 0), sectionOf);
  const TaskState later = held.append(page({{3, false}, {4, true}}, 2), sectionOf);
  const TaskState branch = held.append(page({{5, true}}, 2), sectionOf);
  EXPECT_EQ(held.results(), (std::vector<SearchTask>{{1, false}, {2, true}}));
  // Results are read section by section and not in order of arrival, so open tasks 1 and 3 come
  // before completed tasks 2 and 4.
  EXPECT_EQ(later.results(),
            (std::vector<SearchTask>{{1, false}, {3, false}, {2, true}, {4, true}}));
  EXPECT_EQ(branch.results(), (std::vector<SearchTask>{{1, false}, {2, true}, {5, true}}));
}

}  // namespace
