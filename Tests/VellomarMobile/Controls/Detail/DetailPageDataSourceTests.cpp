// The list data source over a paged list state: rows for every record the
// service counts, skeleton rows, paging by prefetch, and the three ways a
// new state reaches the table (full reload, refresh of loaded rows, batch
// update); and the page table view's own rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/UIKitDiagnostics.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Support/ListTouches.h"
#include "Tests/VellomarMobile/Controls/Detail/DetailListRows.h"
#include "Tests/VellomarMobile/Controls/Detail/DetailTestRoot.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentScrollView.h"

namespace {

// A page table that records how it is changed.
class RecordingTable : public DetailPageTableView {
 public:
  using DetailPageTableView::DetailPageTableView;

  void reloadData() override {
    ++fullReloads;
    DetailPageTableView::reloadData();
  }
  void reloadRows(const std::vector<IndexPath>& rows, RowAnimation animation) override {
    reloadedRows.push_back(rows);
    DetailPageTableView::reloadRows(rows, animation);
  }
  void deleteRows(const std::vector<IndexPath>& rows, RowAnimation animation) override {
    deletedRows.insert(deletedRows.end(), rows.begin(), rows.end());
    DetailPageTableView::deleteRows(rows, animation);
  }
  void performBatchUpdates(const std::function<void()>& updates,
                           std::function<void(bool)> completion) override {
    ++batchUpdates;
    DetailPageTableView::performBatchUpdates(updates, std::move(completion));
  }

  int fullReloads = 0;
  int batchUpdates = 0;
  std::vector<std::vector<IndexPath>> reloadedRows;
  std::vector<IndexPath> deletedRows;
};

class DetailPageDataSourceTest : public testing::Test, protected DetailTestFixture {
 protected:
  void SetUp() override {
    window->makeKeyAndVisible();
    window->addSubview(table);
    fluent(table).withDataSourcePrefetchingDelegate(source);
    UIKitDiagnostics::setHandler([this](const std::string& m) { reports.push_back(m); });
  }
  void TearDown() override { UIKitDiagnostics::setHandler(nullptr); }

  std::vector<ListItemRef<TextRowItem>> rows(int from, int to) {
    std::vector<ListItemRef<TextRowItem>> made;
    for (int i = from; i < to; ++i) {
      made.push_back(std::make_shared<TextRowItem>(root, "Row " + std::to_string(i)));
    }
    return made;
  }
  void show(const TextRowState& state) {
    source->tableView(*table, state);
    window->layoutIfNeeded();
  }
  std::shared_ptr<TextRowCell> cell(int row) {
    return std::dynamic_pointer_cast<TextRowCell>(table->cellForRow({0, row}));
  }

  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<RecordingTable> table = std::make_shared<RecordingTable>(CGRect{0, 0, 390, 844});
  int prefetches = 0;
  std::vector<std::shared_ptr<TextRowItem>> selected;
  std::shared_ptr<TextRowDataSource> source = std::make_shared<TextRowDataSource>(
      nullptr, [this] { ++prefetches; },
      [this](std::int64_t row) {
        return std::make_shared<TextRowItem>(root, "loading " + std::to_string(row), true);
      },
      [this](const std::shared_ptr<TextRowItem>& item) { selected.push_back(item); });
  std::vector<std::string> reports;
};

TEST_F(DetailPageDataSourceTest, EveryCountedRecordIsARowAndUnloadedOnesAreSkeletons) {
  EXPECT_EQ(table->numberOfSections(), 1);
  EXPECT_EQ(table->numberOfRows(0), 0);

  show(TextRowState().append({.records = rows(0, 3), .filter = "a", .limit = 10, .total = 25}));
  EXPECT_EQ(table->fullReloads, 1);
  EXPECT_EQ(table->numberOfRows(0), 25);
  EXPECT_FALSE(source->isLoadingCellAt({0, 2}));
  EXPECT_TRUE(source->isLoadingCellAt({0, 3}));
  EXPECT_TRUE(source->isLoadingCellAt({0, 24}));
  EXPECT_FALSE(source->isLoadingCellAt({1, 0}));
  ASSERT_TRUE(cell(2) && cell(3));
  EXPECT_EQ(cell(2)->label->text(), "Row 2");
  EXPECT_FALSE(cell(2)->isRedacted());
  EXPECT_EQ(cell(3)->label->text(), "loading 3");
  EXPECT_TRUE(cell(3)->isRedacted());
  EXPECT_EQ(source->cellIdentifiers(), std::set<std::string>{"TextRowCell"});

  // Prefetching rows that are still loading asks for the next page once;
  // prefetching loaded rows asks nothing.
  RunLoop::main().runUntilIdle();
  const int before = prefetches;
  source->prefetchRowsAt(*table, {{0, 8}, {0, 9}, {0, 10}, {0, 11}, {0, 12}});
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(prefetches, before + 1);
  source->prefetchRowsAt(*table, {{0, 0}, {0, 1}, {0, 2}});
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(prefetches, before + 1);

  // A tap on a loaded row reports its record; one on a skeleton nothing.
  source->didSelectRowAt(*table, {0, 1});
  source->didSelectRowAt(*table, {0, 7});
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0]->text, "Row 1");
  EXPECT_TRUE(reports.empty());
}

// A tap on a row still loading neither highlights nor selects it (it has
// no record to open); once its page lands the same row takes taps as any
// loaded row does.
TEST_F(DetailPageDataSourceTest, ARowStillLoadingTakesNoTapUntilItsRecordArrives) {
  const auto first =
      TextRowState().append({.records = rows(0, 3), .filter = "a", .limit = 10, .total = 25});
  show(first);
  ASSERT_TRUE(cell(3) && cell(3)->isRedacted());
  const auto tap = [&](int row) {
    return touchRow(*window, *table, {0, row}, middleInWindow(*cell(row)));
  };
  for (const int row : {3, 7}) {
    SCOPED_TRACE(row);
    const RowTouch touch = tap(row);
    EXPECT_TRUE(touch.target && touch.target->isDescendant(*cell(row)));
    EXPECT_FALSE(touch.highlighted);
    EXPECT_FALSE(touch.selected);
  }
  EXPECT_TRUE(selected.empty());
  EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);

  const RowTouch loadedRow = tap(1);
  EXPECT_TRUE(loadedRow.highlighted);
  EXPECT_TRUE(loadedRow.selected);
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0]->text, "Row 1");

  show(
      first.append({.records = rows(3, 13), .filter = "a", .offset = 3, .limit = 10, .total = 25}));
  ASSERT_FALSE(cell(3)->isRedacted());
  const RowTouch arrived = tap(3);
  EXPECT_TRUE(arrived.highlighted);
  EXPECT_TRUE(arrived.selected);
  ASSERT_EQ(selected.size(), 2u);
  EXPECT_EQ(selected[1]->text, "Row 3");
}

// The table asks ahead as it takes a state in, inside the page's telling
// of it: the page has stored the state by then, so it pages on from the
// rows shown, or a list whose unloaded rows all lie within the first look
// ahead (15 of a page of 10) would never load them. A page that answers at
// once hands the table its next state while the table still takes the one
// before: the table ends on the newest, and no page is asked twice.
TEST_F(DetailPageDataSourceTest, ThePageIsAskedForMoreFromTheStateShown) {
  struct Page : ObservableObject {
    DetailPageListState<TextRowState> state{this, TextRowState()};
  };
  for (const bool answersAtOnce : {false, true}) {
    SCOPED_TRACE(answersAtOnce ? "answered at once" : "answered later");
    const auto page = std::make_shared<Page>();
    std::vector<std::int64_t> asked;
    const auto pagingSource = std::make_shared<TextRowDataSource>(
        nullptr,
        [&] {
          const TextRowState held = page->state.get();
          if (held.finishedLoading()) return;
          const std::int64_t offset = held.nextOffset();
          asked.push_back(offset);
          if (!answersAtOnce) return;
          page->state =
              held.append({.records = rows(static_cast<int>(offset), static_cast<int>(offset) + 10),
                           .filter = "a",
                           .offset = offset,
                           .limit = 10,
                           .total = 25});
        },
        [this](std::int64_t row) {
          return std::make_shared<TextRowItem>(root, "loading " + std::to_string(row), true);
        },
        nullptr);
    fluent(table).withDataSourcePrefetchingDelegate(pagingSource);
    // Five rows of 40 points in view: the look ahead takes in 15 rows.
    table->setFrame({0, 0, 390, 200});
    table->setContentOffset({0, 0});
    const AnyCancellable shown = page->state.publisher().sink([&](const TextRowState& state) {
      pagingSource->tableView(*table, state);
      window->layoutIfNeeded();
    });
    page->state =
        TextRowState().append({.records = rows(0, 10), .filter = "a", .limit = 10, .total = 25});
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(asked, std::vector<std::int64_t>{10});
    if (!answersAtOnce) continue;
    // The second page shows; scrolled to its rows, they are loaded ones.
    EXPECT_EQ(pagingSource->currentState().count(), 20);
    table->setContentOffset({0, table->rectForRow({0, 12}).minY()});
    window->layoutIfNeeded();
    const auto visible = table->indexPathsForVisibleRows();
    ASSERT_FALSE(visible.empty());
    for (const IndexPath& ip : visible) {
      if (ip.row >= 20) continue;
      const auto cell = std::dynamic_pointer_cast<TextRowCell>(table->cellForRow(ip));
      ASSERT_TRUE(cell);
      EXPECT_EQ(cell->label->text(), "Row " + std::to_string(ip.row));
    }
    EXPECT_TRUE(reports.empty());
  }
}

// A page whose answers come late, one request in flight for each offset
// (a second ask for it sends nothing), its states shown a turn later.
struct LatePage : ObservableObject {
  DetailPageListState<TextRowState> state{this, TextRowState()};
  std::int64_t total = 0, pageSize = 10;
  std::vector<std::int64_t> asked, inFlight;

  void askNext() {
    const TextRowState& held = state.get();
    if (held.finishedLoading()) return;
    const std::int64_t offset = held.nextOffset();
    if (std::find(inFlight.begin(), inFlight.end(), offset) != inFlight.end()) return;
    asked.push_back(offset);
    inFlight.push_back(offset);
  }
};

// However a page that comes late meets the list's moves (the list moved on
// past the rows in flight and rests; it rests on its last rows, or a first
// page shows all but the last, with no rows after them to look ahead to;
// pages smaller than the look ahead land after the rows on screen are
// filled), the list at rest goes on asking
// until every row on screen and in the look ahead is loaded, or all are.
TEST_F(DetailPageDataSourceTest, AListAtRestPagesOnUntilWhatItShowsIsLoaded) {
  struct Case {
    const char* name;
    std::int64_t total, pageSize;
    std::vector<int> movesTo;  // the rows the list moves to, the page in flight
  };
  for (const Case& c : {Case{"moved on past the page in flight", 300, 10, {40, 60, 80}},
                        Case{"resting on the last rows", 64, 10, {40, 63}},
                        Case{"a first page short of a screen", 12, 10, {}},
                        Case{"pages smaller than the look ahead", 300, 4, {40, 60}}}) {
    SCOPED_TRACE(c.name);
    const auto page = std::make_shared<LatePage>();
    page->total = c.total;
    page->pageSize = c.pageSize;
    const auto pagingSource = std::make_shared<TextRowDataSource>(
        nullptr, [&] { page->askNext(); },
        [this](std::int64_t row) {
          return std::make_shared<TextRowItem>(root, "loading " + std::to_string(row), true);
        },
        nullptr);
    const auto pagedTable = std::make_shared<DetailPageTableView>(CGRect{0, 0, 390, 600});
    window->addSubview(pagedTable);
    fluent(pagedTable).withDataSourcePrefetchingDelegate(pagingSource);
    const AnyCancellable shown =
        page->state.publisher().receive(DispatchQueue::main()).sink([&](const TextRowState& state) {
          pagingSource->tableView(*pagedTable, state);
          window->layoutIfNeeded();
        });
    auto answer = [&] {
      const std::int64_t offset = page->inFlight.front();
      page->inFlight.erase(page->inFlight.begin());
      const int to = static_cast<int>(std::min(offset + page->pageSize, page->total));
      page->state = page->state.get().append({.records = rows(static_cast<int>(offset), to),
                                              .filter = "a",
                                              .offset = offset,
                                              .limit = page->pageSize,
                                              .total = page->total});
      RunLoop::main().runUntilIdle();
    };
    page->state = TextRowState().append({.records = rows(0, static_cast<int>(c.pageSize)),
                                         .filter = "a",
                                         .limit = c.pageSize,
                                         .total = page->total});
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(page->asked, std::vector<std::int64_t>{c.pageSize});

    for (const int row : c.movesTo) {
      pagedTable->setContentOffset(
          {0, std::min(pagedTable->rectForRow({0, row}).minY(),
                       pagedTable->contentSize().height - pagedTable->bounds().height())});
      window->layoutIfNeeded();
      RunLoop::main().runUntilIdle();
    }
    // At rest from here on: only the answers come.
    for (int answers = 0; !page->inFlight.empty() && answers < 100; ++answers) answer();
    EXPECT_TRUE(page->inFlight.empty());
    const auto visible = pagedTable->indexPathsForVisibleRows();
    ASSERT_FALSE(visible.empty());
    const std::int64_t wanted = std::min<std::int64_t>(visible.back().row + 1 + 10, c.total);
    EXPECT_GE(pagingSource->currentState().count(), wanted);
    std::vector<std::string> skeletons;
    for (const IndexPath& ip : visible) {
      const auto shownCell = std::dynamic_pointer_cast<TextRowCell>(pagedTable->cellForRow(ip));
      ASSERT_TRUE(shownCell);
      if (shownCell->isRedacted()) skeletons.push_back(shownCell->label->text().value_or(""));
    }
    EXPECT_EQ(skeletons, std::vector<std::string>{});
    pagedTable->removeFromSuperview();
  }
  EXPECT_TRUE(reports.empty());
}

TEST_F(DetailPageDataSourceTest, ANewPageReloadsOnlyTheVisibleRowsItFilled) {
  const auto first =
      TextRowState().append({.records = rows(0, 10), .filter = "a", .limit = 10, .total = 20});
  show(first);
  ASSERT_EQ(table->fullReloads, 1);
  const auto paged = first.append(
      {.records = rows(10, 20), .filter = "a", .offset = 10, .limit = 10, .total = 20});
  show(paged);
  EXPECT_EQ(table->fullReloads, 1);
  EXPECT_EQ(table->batchUpdates, 0);
  std::vector<IndexPath> expected;
  for (int row = 10; row < 20; ++row) expected.push_back({0, row});
  ASSERT_EQ(table->reloadedRows.size(), 1u);
  EXPECT_EQ(table->reloadedRows[0], expected);
  EXPECT_EQ(cell(15)->label->text(), "Row 15");
  EXPECT_FALSE(cell(15)->isRedacted());

  // A page that brings nothing new leaves the table alone.
  show(paged.append({.records = {}, .filter = "a", .offset = 10, .limit = 10, .total = 20}));
  EXPECT_EQ(table->reloadedRows.size(), 1u);
  EXPECT_EQ(table->fullReloads, 1);
  EXPECT_TRUE(reports.empty());
}

TEST_F(DetailPageDataSourceTest, TheSameListEmptiedIsOneBatchUpdateDeletingItsRows) {
  const auto full =
      TextRowState().append({.records = rows(0, 5), .filter = "a", .limit = 10, .total = 5});
  show(full);
  show(TextRowState().append({.records = {}, .filter = "a", .limit = 10, .total = 0}));
  EXPECT_EQ(table->fullReloads, 1);
  EXPECT_EQ(table->batchUpdates, 1);
  EXPECT_EQ(table->deletedRows, (std::vector<IndexPath>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}));
  EXPECT_EQ(table->numberOfRows(0), 0);
  EXPECT_TRUE(reports.empty());
}

TEST_F(DetailPageDataSourceTest, AFirstPageShowsFromItsFirstRowBelowTheInset) {
  table->setContentInset({120, 0, 0, 0});
  show(TextRowState().append({.records = rows(0, 30), .filter = "a", .total = 30}));
  table->setContentOffset({0, 500});
  show(TextRowState().append({.records = rows(0, 30), .filter = "b", .total = 30}));
  EXPECT_EQ(table->contentOffset(), (CGPoint{0, -120}));
  EXPECT_EQ(table->indexPathsForVisibleRows().front(), (IndexPath{0, 0}));
  EXPECT_EQ(table->rectForRow({0, 0}).minY() - table->contentOffset().y, 120 + 40);
}

TEST_F(DetailPageDataSourceTest, AnotherCaseOrFilterOrAFirstPageReloadsEverything) {
  const auto a = TextRowState().append({.records = rows(0, 3), .filter = "a", .total = 3});
  show(a);
  show(TextRowState().append({.records = rows(0, 3), .filter = "b", .total = 3}));
  EXPECT_EQ(table->fullReloads, 2);
  show(TextRowState(TextRowState::searching{}));
  EXPECT_EQ(table->fullReloads, 3);
  EXPECT_EQ(table->numberOfRows(0), 0);
  show(TextRowState(TextRowState::recent{rows(0, 2)}));
  show(TextRowState(TextRowState::recent{rows(5, 8)}));
  EXPECT_EQ(table->fullReloads, 5);
  EXPECT_EQ(table->numberOfRows(0), 3);
  EXPECT_EQ(table->batchUpdates, 0);
}

TEST_F(DetailPageDataSourceTest, SectionsHaveTitledHeadersAndNoFooters) {
  auto header = std::make_shared<UIView>();
  source->sectionHeaderBuilder = [&](std::int64_t section) {
    return section == 0 ? header : nullptr;
  };
  EXPECT_EQ(source->viewForHeaderInSection(*table, 0), header);
  EXPECT_EQ(source->heightForHeaderInSection(*table, 0), 40);
  EXPECT_EQ(source->heightForHeaderInSection(*table, 3), 40);
  EXPECT_GT(*source->heightForFooterInSection(*table, 0), 0);
  EXPECT_LT(*source->heightForFooterInSection(*table, 0), 1e-300);
  EXPECT_NE(source->viewForFooterInSection(*table, 0), nullptr);
}

TEST_F(DetailPageDataSourceTest, AVisibleRowsHeightChangeAsksForOneMeasuringPass) {
  show(TextRowState().append({.records = rows(0, 30), .filter = "a", .total = 30}));
  auto visible = cell(1);
  ASSERT_TRUE(visible && visible->heightCallback);
  visible->heightCallback();
  visible->heightCallback();
  EXPECT_TRUE(table->needsBatchUpdates());
  const int before = table->batchUpdates;
  window->layoutIfNeeded();
  EXPECT_EQ(table->batchUpdates, before + 1);
  EXPECT_FALSE(table->needsBatchUpdates());

  // Scrolled away, a row's report asks nothing.
  auto callback = visible->heightCallback;
  table->setContentOffset({0, 900});
  window->layoutIfNeeded();
  callback();
  EXPECT_FALSE(table->needsBatchUpdates());
}

TEST_F(DetailPageDataSourceTest, APageTableMadeOverTheSourceIsWiredToIt) {
  const auto grouped = DetailPageTableView::over(source, UITableView::Style::insetGrouped, 56);
  EXPECT_EQ(grouped->style(), UITableView::Style::insetGrouped);
  EXPECT_EQ(grouped->estimatedRowHeight(), 56);
  EXPECT_EQ(grouped->delegate().lock(), source);
  EXPECT_EQ(grouped->dataSource().lock(), source);
  EXPECT_EQ(grouped->prefetchDataSource().lock(), source);

  const auto plain = DetailPageTableView::over(source);
  EXPECT_EQ(plain->style(), UITableView::Style::plain);
  EXPECT_EQ(plain->estimatedRowHeight(), 120);
}

TEST(DetailPageTableView, AFullReloadStartsFromTheTopInset) {
  struct OffsetAtReload : UITableViewDataSource {
    int numberOfRowsInSection(UITableView& table, int) override {
      offsets.push_back(table.contentOffset());
      return 0;
    }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView&, const IndexPath&) override {
      return nullptr;
    }
    std::vector<CGPoint> offsets;
  };
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  auto table = std::make_shared<DetailPageTableView>(CGRect{0, 0, 390, 400});
  auto source = std::make_shared<OffsetAtReload>();
  table->setDataSource(source);
  window->addSubview(table);
  table->setContentInset({100, 0, 0, 0});
  table->setContentOffset({0, -100});
  source->offsets.clear();
  table->reloadData();
  ASSERT_FALSE(source->offsets.empty());
  EXPECT_EQ(source->offsets.front(), (CGPoint{0, 100}));
  EXPECT_FALSE(collapsing(*table));
  EXPECT_FALSE(table->isCollapsing());
}

TEST(DetailPageTableView, ItsFooterIsSizedOnceInAWindowAndMeasuringPassesWaitForOne) {
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  auto table = std::make_shared<DetailPageTableView>();
  EXPECT_EQ(table->separatorStyle(), UITableView::SeparatorStyle::none);
  EXPECT_EQ(table->estimatedRowHeight(), 120);
  EXPECT_FALSE(table->showsVerticalScrollIndicator());
  auto footer = std::make_shared<UIView>();
  auto label = std::make_shared<UILabel>();
  label->setText("The end");
  addConstrainedSubviews(*footer, {label});
  NSLayoutConstraint::activate(fill(*label, *footer, ViewPinning::allEdges()));
  table->setTableFooterView(footer);
  table->setNeedsBatchUpdates();
  table->setNeedsBatchUpdates();
  table->layoutIfNeeded();  // off screen: nothing runs
  EXPECT_TRUE(table->needsBatchUpdates());
  EXPECT_TRUE(table->needsFooterUpdate());

  table->setFrame({0, 0, 390, 400});
  window->addSubview(table);
  window->layoutIfNeeded();
  EXPECT_FALSE(table->needsBatchUpdates());
  EXPECT_FALSE(table->needsFooterUpdate());
  EXPECT_GT(footer->frame().height(), 10);

  // A plain table ignores the request.
  UITableView plain;
  setNeedsUpdates(plain);
  EXPECT_FALSE(collapsing(plain));
}

}  // namespace
