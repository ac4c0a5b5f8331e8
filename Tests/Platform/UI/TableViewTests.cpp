// Tables: cells on screen and their reuse, automatic row heights, batch
// updates and their checks, headers and footers, selection, prefetching
// and pull to refresh.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/NSLayoutAnchor.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIKitDiagnostics.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIRefreshControl.h"
#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UITableView.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Platform/UI/Printing.h"

namespace {

using ::testing::ElementsAre;
using Rows = std::vector<std::vector<std::string>>;

// A row of wrapped text inside 12-point vertical and 16-point side margins.
class TextCell : public UITableViewCell {
  UI_TYPE_NAME(TextCell)

 public:
  TextCell(CellStyle style, const std::string& identifier) : UITableViewCell(style, identifier) {
    label->setNumberOfLines(0);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    contentView()->addSubview(label);
    const auto& content = contentView();
    NSLayoutConstraint::activate({
        label->topAnchor().constraintEqualTo(content->topAnchor(), 12),
        label->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 16),
        label->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -16),
        label->bottomAnchor().constraintEqualTo(content->bottomAnchor(), -12),
    });
  }

  void prepareForReuse() override {
    UITableViewCell::prepareForReuse();
    ++reuses;
    label->setText(std::nullopt);
  }

  std::shared_ptr<UILabel> label = std::make_shared<UILabel>();
  int reuses = 0;
};

// Rows of text in sections; a cell per row from the reuse queue.
class TextSource : public UITableViewDataSource, public UITableViewDelegate {
 public:
  int numberOfSections(UITableView&) override { return static_cast<int>(rows.size()); }
  int numberOfRowsInSection(UITableView&, int section) override {
    return static_cast<int>(rows[section].size());
  }
  std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& ip) override {
    auto cell = table.dequeueReusableCell<TextCell>("TextCell", ip);
    cell->label->setText(rows[ip.section][ip.row]);
    made.insert(cell.get());
    return cell;
  }
  void didSelectRowAt(UITableView&, const IndexPath& ip) override { selections.push_back(ip); }

  Rows rows;
  std::set<const UITableViewCell*> made;
  std::vector<IndexPath> selections;
};

std::vector<std::string> shownTexts(UITableView& table) {
  std::vector<std::string> texts;
  for (const auto& cell : table.visibleCells()) {
    texts.push_back(static_cast<TextCell&>(*cell).label->text().value_or(""));
  }
  return texts;
}

class TableViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window->makeKeyAndVisible();
    window->addSubview(table);
    table->registerCell<TextCell>();
    table->setDataSource(source);
    table->setDelegate(source);
    UIKitDiagnostics::setHandler([this](const std::string& m) { reports.push_back(m); });
  }
  void TearDown() override { UIKitDiagnostics::setHandler(nullptr); }

  void show(Rows rows) {
    source->rows = std::move(rows);
    table->reloadData();
    window->layoutIfNeeded();
  }

  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<UITableView> table = std::make_shared<UITableView>(CGRect{0, 0, 390, 400});
  std::shared_ptr<TextSource> source = std::make_shared<TextSource>();
  std::vector<std::string> reports;
};

Rows numbered(int count) {
  std::vector<std::string> section;
  for (int i = 0; i < count; ++i) section.push_back("Row " + std::to_string(i));
  return {section};
}

TEST_F(TableViewTest, OnlyRowsOnScreenHaveCellsAndScrolledAwayCellsAreReused) {
  table->setRowHeight(50);
  show(numbered(100));
  EXPECT_EQ(table->indexPathsForVisibleRows().size(), 8u);  // 400 / 50
  EXPECT_EQ(table->contentSize(), (CGSize{390, 5000}));
  const std::size_t firstCells = source->made.size();

  table->setContentOffset({0, 2000});
  EXPECT_EQ(table->indexPathsForVisibleRows().front(), (IndexPath{0, 40}));
  EXPECT_THAT(shownTexts(*table), ::testing::Each(::testing::StartsWith("Row 4")));
  EXPECT_EQ(source->made.size(), firstCells);  // the same cells, handed out again
  int reuses = 0;
  for (const auto& cell : table->visibleCells()) {
    reuses += static_cast<TextCell&>(*cell).reuses;
    EXPECT_EQ(cell->superview(), table.get());
    EXPECT_EQ(cell->frame().minY(), table->rectForRow(*table->indexPathFor(*cell)).minY());
  }
  EXPECT_EQ(reuses, 8);
  EXPECT_EQ(table->cellForRow({0, 0}), nullptr);
}

TEST_F(TableViewTest, AutomaticRowHeightsFollowTheText) {
  const std::string longText =
      "A task with a long description that wraps over several lines of the row, "
      "so that the row grows with it and pushes the rows below it down the table.";
  show({{"Short", longText, "Short again"}});
  const CGRect shortRow = table->rectForRow({0, 0});
  const CGRect longRow = table->rectForRow({0, 1});
  auto probe = std::make_shared<UILabel>();
  probe->setNumberOfLines(0);
  probe->setText(longText);
  const CGFloat textHeight = probe->sizeThatFits({390 - 32, 0}).height;
  EXPECT_GT(textHeight, 2 * probe->font().lineHeight());
  EXPECT_NEAR(longRow.height(), textHeight + 24, 1);
  EXPECT_LT(shortRow.height(), longRow.height());
  EXPECT_EQ(table->rectForRow({0, 2}).minY(), longRow.maxY());

  // New text in a row: an update without changes measures it again.
  source->rows[0][1] = "Short now";
  table->cellForRow({0, 1})->setNeedsLayout();
  static_cast<TextCell&>(*table->cellForRow({0, 1})).label->setText("Short now");
  table->performBatchUpdates(nullptr);
  EXPECT_NEAR(table->rectForRow({0, 1}).height(), shortRow.height(), 0.5);
}

// A cell that arranges itself by the width it is measured at: a short row
// up to 300 points, a tall one beyond.
class WidthCell : public TextCell {
  UI_TYPE_NAME(WidthCell)

 public:
  using TextCell::TextCell;
  CGFloat fittingHeight(CGFloat width) override {
    widths.push_back(width);
    return width > 300 ? 120 : 40;
  }
  static inline std::vector<CGFloat> widths;
};

TEST_F(TableViewTest, ACellMeasuresItselfAtTheTablesWidth) {
  WidthCell::widths.clear();
  table->registerCell<WidthCell>("TextCell");
  show({{"Row"}});
  ASSERT_FALSE(WidthCell::widths.empty());
  EXPECT_EQ(WidthCell::widths.back(), 390);
  EXPECT_EQ(table->rectForRow({0, 0}).height(), 120);
}

TEST_F(TableViewTest, BatchUpdatesEndWithTheRowsTheDataSourceReports) {
  show({{"a", "b", "c"}, {"x"}});
  bool completed = false;
  table->performBatchUpdates(
      [&] {
        source->rows[0] = {"z", "a", "c", "d"};  // b deleted, z and d inserted
        source->rows.push_back({"new"});
        table->deleteRows({{0, 1}}, UITableView::RowAnimation::fade);
        table->insertRows({{0, 0}, {0, 3}}, UITableView::RowAnimation::fade);
        table->insertSections({2}, UITableView::RowAnimation::fade);
      },
      [&](bool finished) { completed = finished; });
  EXPECT_TRUE(completed);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(table->numberOfSections(), 3);
  EXPECT_EQ(table->numberOfRows(0), 4);
  EXPECT_THAT(shownTexts(*table), ElementsAre("z", "a", "c", "d", "x", "new"));

  // Reload one row and delete a section with begin and end.
  source->rows[0][2] = "C";
  source->rows.erase(source->rows.begin() + 1);
  table->beginUpdates();
  table->reloadRows({{0, 2}}, UITableView::RowAnimation::none);
  table->deleteSections({1}, UITableView::RowAnimation::none);
  table->endUpdates();
  EXPECT_TRUE(reports.empty());
  EXPECT_THAT(shownTexts(*table), ElementsAre("z", "a", "C", "d", "new"));
}

TEST_F(TableViewTest, AMismatchedUpdateIsReportedAndTheTableReloads) {
  show({{"a", "b"}});
  bool finished = true;
  table->performBatchUpdates(
      [&] {
        source->rows[0].push_back("c");  // a row more, but nothing inserted
      },
      [&](bool f) { finished = f; });
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(reports[0], ::testing::HasSubstr("invalid number of rows in section 0"));
  EXPECT_THAT(reports[0], ::testing::HasSubstr("(3) must be equal to"));
  EXPECT_FALSE(finished);
  EXPECT_THAT(shownTexts(*table), ElementsAre("a", "b", "c"));

  table->deleteRows({{0, 7}}, UITableView::RowAnimation::none);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_THAT(reports[1], ::testing::HasSubstr("attempt to delete row 7"));
}

// A data source whose cells, as they are made, ask the table what it shows
// and for an update (as a cell telling of a new height does while it is
// bound) or for a reload: the table makes no cell inside another's making,
// and the update or the reload follows once the cells are made.
class AskingSource : public TextSource {
 public:
  std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& ip) override {
    ++depth;
    deepest = std::max(deepest, depth);
    auto cell = TextSource::cellForRowAt(table, ip);
    ++made[ip];
    if (asks) {
      (void)table.indexPathsForVisibleRows();
      table.beginUpdates();
      table.endUpdates();
      if (reloads && reloads-- > 0) table.reloadData();
    }
    --depth;
    return cell;
  }
  bool asks = true;
  int reloads = 0;
  int depth = 0, deepest = 0;
  std::map<IndexPath, int> made;
};

TEST_F(TableViewTest, ACellMadeAsksTheTableAgainWithoutMakingCellsInside) {
  auto asking = std::make_shared<AskingSource>();
  table->setDataSource(asking);
  table->setDelegate(asking);
  table->setEstimatedRowHeight(20);
  Rows rows = numbered(30);
  // Taller than estimated: the rows below move.
  rows[0][2] =
      "A row of many words that wraps over four or five lines of the table's width, "
      "much taller than the rows were estimated to be.";
  for (const int reloads : {0, 1}) {
    asking->reloads = reloads;
    asking->rows = rows;
    asking->made.clear();
    table->reloadData();
    window->layoutIfNeeded();
    EXPECT_EQ(asking->deepest, 1) << reloads;
    const auto shown = table->indexPathsForVisibleRows();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), (IndexPath{0, 0}));
    EXPECT_THAT(shownTexts(*table), ::testing::Each(::testing::Not(::testing::IsEmpty())));
    // The rows are measured: the tall row pushes the next one down.
    EXPECT_GT(table->rectForRow({0, 2}).height(), 50);
    EXPECT_EQ(table->rectForRow({0, 3}).minY(), table->rectForRow({0, 2}).maxY());
    // Each row was made once (twice across a reload).
    for (const auto& [ip, times] : asking->made) EXPECT_LE(times, 1 + reloads) << ip.description();
  }
}

// Sections of wrapped rows (some tall) with headers and footers of their
// own heights, for the geometry checks below.
class SectionedSource : public TextSource {
 public:
  std::optional<CGFloat> heightForHeaderInSection(UITableView&, int section) override {
    return section % 2 == 0 ? 30 : 0;
  }
  std::optional<CGFloat> heightForFooterInSection(UITableView&, int section) override {
    return section == 1 ? 12.5 : 0;
  }
  std::optional<CGFloat> heightForRowAt(UITableView&, const IndexPath& ip) override {
    const auto it = fixed.find(ip);
    if (it == fixed.end()) return std::nullopt;
    return it->second;
  }

  // Rows of a fixed height, the others measured.
  std::map<IndexPath, CGFloat> fixed;
};

std::string rowText(int i) {
  return i % 7 == 3 ? "Row " + std::to_string(i) +
                          " with words enough to wrap over two or three lines of the table's "
                          "width, taller than its estimate"
                    : "Row " + std::to_string(i);
}

Rows sectioned(const std::vector<int>& counts) {
  Rows rows;
  int i = 0;
  for (const int count : counts) {
    rows.emplace_back();
    for (int r = 0; r < count; ++r) rows.back().push_back(rowText(i++));
  }
  return rows;
}

// Every row, header and footer sits where the heights before it add up to,
// from the top; the content ends below the last; the rows on screen are
// those that reach into it, and a point in a row finds that row.
void expectGeometryIsTheSumOfItsHeights(UITableView& table, const std::string& what) {
  SCOPED_TRACE(what);
  CGFloat y = table.tableHeaderView() ? table.tableHeaderView()->bounds().height() : 0;
  const CGFloat top = table.contentOffset().y, bottom = top + table.bounds().height();
  std::vector<IndexPath> reaching;
  for (int s = 0; s < table.numberOfSections(); ++s) {
    EXPECT_DOUBLE_EQ(table.rectForSection(s).minY(), y) << "section " << s;
    const CGRect header = table.rectForHeader(s);
    if (header.height() > 0) y += 22;  // a plain table's space above a header
    EXPECT_DOUBLE_EQ(header.minY(), y) << "header " << s;
    y += header.height();
    for (int r = 0; r < table.numberOfRows(s); ++r) {
      const CGRect row = table.rectForRow({s, r});
      EXPECT_DOUBLE_EQ(row.minY(), y) << "row " << s << "," << r;
      if (row.height() > 0 && row.maxY() > top && row.minY() < bottom) {
        reaching.push_back({s, r});
        // Placed where the rows above it end.
        if (const auto cell = table.cellForRow({s, r})) {
          EXPECT_DOUBLE_EQ(cell->frame().minY(), y) << "cell " << s << "," << r;
          EXPECT_DOUBLE_EQ(cell->frame().height(), row.height()) << "cell " << s << "," << r;
        }
      }
      if (row.height() > 0) {
        EXPECT_EQ(table.indexPathForRow({10, row.midY()}), (IndexPath{s, r}));
      }
      y += row.height();
    }
    y += table.rectForFooter(s).height();
    EXPECT_DOUBLE_EQ(table.rectForFooter(s).maxY(), y) << "footer " << s;
  }
  if (table.tableFooterView()) y += table.tableFooterView()->bounds().height();
  EXPECT_DOUBLE_EQ(table.contentSize().height, y);
  EXPECT_EQ(table.indexPathsForVisibleRows(), reaching);
}

// The row shown `n` rows below the first on screen.
IndexPath onScreen(UITableView& table, std::size_t n) {
  const auto shown = table.indexPathsForVisibleRows();
  EXPECT_GT(shown.size(), n);
  return shown.size() > n ? shown[n] : IndexPath{0, 0};
}

// The tops are kept between layouts and summed again from the first row
// that changed: after each change below they still add up, whichever row
// or section it reached.
TEST_F(TableViewTest, TheGeometryAddsUpAfterEveryKindOfChange) {
  struct Change {
    std::string what;
    std::function<void(UITableView&, SectionedSource&, UIWindow&)> apply;
  };
  const std::vector<Change> changes = {
      {"a row in the middle grows and is measured again",
       [](UITableView& table, SectionedSource& rows, UIWindow&) {
         const IndexPath middle = onScreen(table, 2);
         rows.rows[middle.section][middle.row] = rowText(3) + " " + rowText(3);
         static_cast<TextCell&>(*table.cellForRow(middle))
             .label->setText(rows.rows[middle.section][middle.row]);
         table.beginUpdates();
         table.endUpdates();
       }},
      {"a row on screen reloaded",
       [](UITableView& table, SectionedSource& rows, UIWindow&) {
         const IndexPath shown = onScreen(table, 1);
         rows.rows[shown.section][shown.row] = rowText(3);
         table.reloadRows({shown}, UITableView::RowAnimation::none);
       }},
      {"rows reloaded above the screen and below it",
       [](UITableView& table, SectionedSource& rows, UIWindow&) {
         rows.rows[0][2] = rowText(3);
         rows.rows[2][30] = rowText(3);
         table.reloadRows({{0, 2}, {2, 30}}, UITableView::RowAnimation::none);
       }},
      {"rows inserted and deleted",
       [](UITableView& table, SectionedSource& rows, UIWindow&) {
         const IndexPath middle = onScreen(table, 2);
         auto& section = rows.rows[middle.section];
         section.insert(section.begin() + middle.row, rowText(10));
         rows.rows[0].erase(rows.rows[0].begin() + 5);
         table.performBatchUpdates([&] {
           table.insertRows({middle}, UITableView::RowAnimation::none);
           table.deleteRows({{0, 5}}, UITableView::RowAnimation::none);
         });
       }},
      {"a section inserted at the top",
       [](UITableView& table, SectionedSource& rows, UIWindow&) {
         rows.rows.insert(rows.rows.begin(), {rowText(3), "first"});
         table.insertSections({0}, UITableView::RowAnimation::none);
       }},
      {"a section deleted",
       [](UITableView& table, SectionedSource& rows, UIWindow&) {
         rows.rows.erase(rows.rows.begin() + 2);
         table.deleteSections({2}, UITableView::RowAnimation::none);
       }},
      {"everything reloaded with other rows",
       [](UITableView& table, SectionedSource& rows, UIWindow&) {
         rows.rows = sectioned({10, 50, 5});
         table.reloadData();
       }},
      {"a narrower table",
       [](UITableView& table, SectionedSource&, UIWindow&) {
         table.setFrame({0, 0, 250, 400});
       }},
      {"a taller table header",
       [](UITableView& table, SectionedSource&, UIWindow&) {
         table.setTableHeaderView(std::make_shared<UIView>(CGRect{0, 0, 10, 75}));
       }},
      {"scrolled to the end",
       [](UITableView& table, SectionedSource&, UIWindow&) {
         table.setContentOffset({0, table.maximumContentOffset().y});
       }},
      {"a row above the screen measured again on a jump to the top and back",
       [](UITableView& table, SectionedSource& rows, UIWindow& window) {
         const CGFloat y = table.contentOffset().y;
         rows.rows[0][3] = rowText(3) + " " + rowText(3);
         table.reloadRows({{0, 3}}, UITableView::RowAnimation::none);
         table.setContentOffset({0, 0});
         window.layoutIfNeeded();
         table.setContentOffset({0, y});
       }},
      {"rows of fixed heights in thirds of a point, measured again",
       [](UITableView& table, SectionedSource& rows, UIWindow&) {
         rows.fixed[onScreen(table, 1)] = 100.0 / 3;
         rows.fixed[{0, 4}] = 200.0 / 3;
         rows.fixed[{2, 35}] = 10.0 / 3;
         table.beginUpdates();
         table.endUpdates();
       }},
  };
  for (const Change& change : changes) {
    auto rows = std::make_shared<SectionedSource>();
    rows->rows = sectioned({40, 40, 40});
    table->setFrame({0, 0, 390, 400});
    table->setTableHeaderView(std::make_shared<UIView>(CGRect{0, 0, 10, 20}));
    table->setTableFooterView(std::make_shared<UIView>(CGRect{0, 0, 10, 15}));
    table->setEstimatedRowHeight(30);
    table->setDataSource(rows);
    table->setDelegate(rows);
    table->reloadData();
    window->layoutIfNeeded();
    // Into the middle section, past rows measured on the way.
    for (const CGFloat y : {800.0, 1600.0, 2300.0}) {
      table->setContentOffset({0, y});
      window->layoutIfNeeded();
    }
    expectGeometryIsTheSumOfItsHeights(*table, "before " + change.what);
    change.apply(*table, *rows, *window);
    window->layoutIfNeeded();
    expectGeometryIsTheSumOfItsHeights(*table, change.what);
    EXPECT_TRUE(reports.empty()) << change.what;
  }
}

// Rows of a fixed height keep it when an update measures the rows again.
TEST_F(TableViewTest, AnEmptyUpdateKeepsFixedRowHeights) {
  table->setRowHeight(60);
  show(numbered(20));
  table->beginUpdates();
  table->endUpdates();
  window->layoutIfNeeded();
  EXPECT_EQ(table->rectForRow({0, 1}), (CGRect{0, 60, 390, 60}));
  EXPECT_EQ(table->contentSize().height, 1200);
}

// With an estimate, a long list's rows are asked for a fixed height only as
// they come on screen, and an update asks no row off screen; without one,
// every row has its height before it shows.
TEST_F(TableViewTest, FixedHeightsAreAskedOfRowsAsTheyShowWhenThereIsAnEstimate) {
  struct Asking : TextSource {
    std::optional<CGFloat> heightForRowAt(UITableView&, const IndexPath& ip) override {
      asked.insert(ip);
      return 50;
    }
    std::set<IndexPath> asked;
  };
  for (const bool estimated : {true, false}) {
    SCOPED_TRACE(estimated ? "with an estimate" : "without");
    auto asking = std::make_shared<Asking>();
    table->setDataSource(asking);
    table->setDelegate(asking);
    table->setEstimatedRowHeight(estimated ? 40 : UITableView::automaticDimension);
    show({});
    asking->rows = numbered(20000);
    table->reloadData();
    window->layoutIfNeeded();
    table->setContentOffset({0, 400000});
    window->layoutIfNeeded();
    table->beginUpdates();
    table->endUpdates();
    window->layoutIfNeeded();
    const auto visible = table->indexPathsForVisibleRows();
    ASSERT_FALSE(visible.empty());
    EXPECT_EQ(table->rectForRow(visible.front()).height(), 50);
    if (estimated) {
      // The two screens' rows, and a few that came on screen as the rows
      // settled.
      EXPECT_LT(asking->asked.size(), 40u);
    } else {
      EXPECT_EQ(asking->asked.size(), 20000u);
      EXPECT_EQ(table->rectForRow({0, 19999}).minY(), 19999 * 50);
    }
  }
}

TEST_F(TableViewTest, HeadersFootersAndTheTableFooterTakeTheirPlaces) {
  struct Sections : TextSource {
    std::optional<CGFloat> heightForHeaderInSection(UITableView&, int) override { return 40; }
    std::optional<CGFloat> heightForFooterInSection(UITableView&, int) override { return 10; }
    std::shared_ptr<UIView> viewForHeaderInSection(UITableView&, int section) override {
      auto view = std::make_shared<UIView>();
      view->setTag(section + 1);
      return view;
    }
  };
  auto sections = std::make_shared<Sections>();
  sections->rows = {{"a", "b"}, {"c"}};
  table->setDataSource(sections);
  table->setDelegate(sections);
  table->setRowHeight(50);
  table->setSectionHeaderTopPadding(0);
  auto footer = std::make_shared<UIView>(CGRect{0, 0, 10, 30});
  table->setTableFooterView(footer);
  window->layoutIfNeeded();

  EXPECT_EQ(table->rectForRow({0, 0}), (CGRect{0, 40, 390, 50}));
  EXPECT_EQ(table->rectForRow({1, 0}), (CGRect{0, 190, 390, 50}));  // 40 + 100 + 10 + 40
  ASSERT_NE(table->headerView(1), nullptr);
  EXPECT_EQ(table->headerView(1)->tag(), 2);
  EXPECT_EQ(table->headerView(1)->frame(), (CGRect{0, 150, 390, 40}));
  EXPECT_EQ(footer->frame(), (CGRect{0, 250, 390, 30}));
  EXPECT_EQ(table->contentSize().height, 280);
  EXPECT_EQ(table->rectForHeader(1), (CGRect{0, 150, 390, 40}));
  // A section that does not exist has no header.
  EXPECT_EQ(table->rectForHeader(-1), CGRect{});
  EXPECT_EQ(table->rectForHeader(2), CGRect{});

  // A plain table keeps a section's header at the top while the section scrolls.
  table->setContentOffset({0, 170});
  window->layoutIfNeeded();
  EXPECT_EQ(table->headerView(1)->frame().minY(), 170);
}

TEST_F(TableViewTest, InsetGroupedRowsSitInsideTheMargins) {
  auto grouped =
      std::make_shared<UITableView>(CGRect{0, 0, 390, 400}, UITableView::Style::insetGrouped);
  window->addSubview(grouped);
  grouped->registerCell<TextCell>();
  grouped->setDataSource(source);
  source->rows = {{"a", "b"}};
  window->layoutIfNeeded();
  const CGRect first = grouped->rectForRow({0, 0});
  EXPECT_EQ(first.minX(), 16);
  EXPECT_EQ(first.width(), 358);
  EXPECT_EQ(first.minY(), 18);  // the grouped header space
  EXPECT_EQ(grouped->cellForRow({0, 0})->layer().cornerRadius(), 10);
}

TEST_F(TableViewTest, TapsSelectRowsAndDragsDoNot) {
  table->setRowHeight(50);
  show(numbered(20));
  UITesting::tap(*window, {100, 75});
  EXPECT_THAT(source->selections, ElementsAre(IndexPath{0, 1}));
  EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 1}));
  EXPECT_TRUE(table->cellForRow({0, 1})->isSelected());

  UITesting::tap(*window, {100, 125});
  EXPECT_EQ(table->indexPathsForSelectedRows(), std::vector<IndexPath>{(IndexPath{0, 2})});
  EXPECT_FALSE(table->cellForRow({0, 1})->isSelected());

  UITesting::drag(*window, {100, 300}, {100, 100});
  EXPECT_EQ(source->selections.size(), 2u);
  EXPECT_EQ(table->contentOffset().y, 200);
}

TEST_F(TableViewTest, PrefetchingAnnouncesTheRowsAheadOnce) {
  struct Prefetcher : UITableViewDataSourcePrefetching {
    void prefetchRowsAt(UITableView&, const std::vector<IndexPath>& rows) override {
      calls.push_back(rows);
    }
    std::vector<std::vector<IndexPath>> calls;
  };
  auto prefetcher = std::make_shared<Prefetcher>();
  table->setPrefetchDataSource(prefetcher);
  table->setRowHeight(50);
  show(numbered(30));
  ASSERT_EQ(prefetcher->calls.size(), 1u);
  EXPECT_EQ(prefetcher->calls[0].front(), (IndexPath{0, 8}));
  EXPECT_EQ(prefetcher->calls[0].back(), (IndexPath{0, 17}));
  window->layoutIfNeeded();
  EXPECT_EQ(prefetcher->calls.size(), 1u);
  table->setContentOffset({0, 100});
  window->layoutIfNeeded();
  ASSERT_EQ(prefetcher->calls.size(), 2u);
  EXPECT_THAT(prefetcher->calls[1], ElementsAre(IndexPath{0, 18}, IndexPath{0, 19}));

  // After an update, even one that changes no row, the rows ahead are
  // announced again: the data source's data for them may have changed.
  for (const auto& update : std::vector<std::function<void()>>{
           [&] { table->reloadRows({}, UITableView::RowAnimation::none); },
           [&] { table->performBatchUpdates([] {}); },
           [&] {
             table->reloadRows({{0, 3}}, UITableView::RowAnimation::none);
           }}) {
    const std::size_t before = prefetcher->calls.size();
    update();
    window->layoutIfNeeded();
    ASSERT_EQ(prefetcher->calls.size(), before + 1);
    EXPECT_EQ(prefetcher->calls.back().front(), (IndexPath{0, 10}));
    EXPECT_EQ(prefetcher->calls.back().back(), (IndexPath{0, 19}));
  }
}

TEST_F(TableViewTest, PullingPastTheTopStartsARefresh) {
  auto refresh = std::make_shared<UIRefreshControl>();
  int refreshes = 0;
  refresh->addAction(UIAction::make([&](UIAction&) { ++refreshes; }),
                     UIControl::Event::valueChanged());
  table->setRefreshControl(refresh);
  show(numbered(20));
  UITesting::drag(*window, {100, 100}, {100, 180});  // not far enough
  EXPECT_EQ(refreshes, 0);
  UITesting::drag(*window, {100, 100}, {100, 400});
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(refresh->isRefreshing());
  refresh->endRefreshing();
  EXPECT_FALSE(refresh->isRefreshing());
}

// The header a plain table keeps at its top covers the table's top row of
// device pixels, and its own last row, at any scroll position: nothing that
// scrolls under it shows along its edges, at 1x or 2x.
TEST_F(TableViewTest, APinnedHeaderCoversTheRowsThatScrollUnderIt) {
  struct Sections : TextSource {
    std::optional<CGFloat> heightForHeaderInSection(UITableView&, int) override { return 40; }
    std::shared_ptr<UIView> viewForHeaderInSection(UITableView&, int) override {
      auto view = std::make_shared<UIView>();
      view->setBackgroundColor(UIColor(1, 0, 0, 1));
      return view;
    }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table,
                                                  const IndexPath& ip) override {
      auto cell = TextSource::cellForRowAt(table, ip);
      cell->setBackgroundColor(UIColor(0, 0, 1, 1));
      return cell;
    }
  };
  auto sections = std::make_shared<Sections>();
  sections->rows = numbered(40);
  table->setDataSource(sections);
  table->setDelegate(sections);
  table->setRowHeight(50);
  table->setSectionHeaderTopPadding(0);
  table->setFrame({0, 131, 390, 400});
  window->setBackgroundColor(UIColor(1, 1, 1, 1));
  struct ScreenScale {
    ~ScreenScale() { UIScreen::main().setScale(saved); }
    CGFloat saved = UIScreen::main().scale();
  } restored;

  const UIImage::RGBA red{255, 0, 0, 255};
  for (const CGFloat scale : {1.0, 2.0}) {
    UIScreen::main().setScale(scale);
    for (const CGFloat offset : {0.0, 0.4, 37.6, 100.25, 100.3, 100.75, 251.1}) {
      SCOPED_TRACE("scale " + std::to_string(scale) + ", offset " + std::to_string(offset));
      table->setContentOffset({0, offset});
      window->layoutIfNeeded();
      const auto image = ViewRenderer::image(*window, scale);
      const int top = static_cast<int>(131 * scale), last = static_cast<int>(171 * scale) - 1;
      for (const int x : {static_cast<int>(20 * scale), static_cast<int>(200 * scale)}) {
        EXPECT_EQ(image->pixel(x, top), red) << "at the table's top, x " << x;
        EXPECT_EQ(image->pixel(x, last), red) << "at the header's last row, x " << x;
        EXPECT_NE(image->pixel(x, last + 1), red) << "below the header, x " << x;
      }
    }
  }
}

TEST_F(TableViewTest, TheBackgroundViewStaysBehindEverythingAndStandsStill) {
  auto background = std::make_shared<UIView>();
  table->setBackgroundView(background);
  table->setRefreshControl(std::make_shared<UIRefreshControl>());
  table->setRowHeight(50);
  show(numbered(30));
  EXPECT_EQ(table->subviews().front(), background);
  EXPECT_EQ(background->frame(), (CGRect{0, 0, 390, 400}));

  // It covers what shows, wherever the content is scrolled to.
  table->setContentOffset({0, 300});
  window->layoutIfNeeded();
  EXPECT_EQ(background->frame(), (CGRect{0, 300, 390, 400}));
  EXPECT_EQ(table->subviews().front(), background);

  // Another one takes its place; none removes it.
  auto other = std::make_shared<UIView>();
  table->setBackgroundView(other);
  EXPECT_EQ(background->superview(), nullptr);
  table->setBackgroundView(nullptr);
  EXPECT_EQ(other->superview(), nullptr);
  EXPECT_EQ(table->backgroundView(), nullptr);
}

TEST_F(TableViewTest, AnOffsetBeyondFewerRowsComesBackWithinThem) {
  table->setRowHeight(50);
  table->setContentInset({60, 0, 0, 0});
  show(numbered(30));
  table->setContentOffset({0, 1000});
  window->layoutIfNeeded();
  EXPECT_EQ(table->contentOffset().y, 1000);  // 1500 of rows in 400 points

  show(numbered(20));
  EXPECT_EQ(table->contentOffset().y, 600);  // the last row at the bottom
  show(numbered(3));
  EXPECT_EQ(table->contentOffset().y, -60);  // all of them below the inset
  EXPECT_EQ(shownTexts(*table), (std::vector<std::string>{"Row 0", "Row 1", "Row 2"}));
}

}  // namespace

// A cell that shows its row's text a turn of the main loop after it is made,
// as a binding waiting behind other deliveries does: until then a reused
// cell still shows the row it showed before.
class LateTextCell : public TextCell {
  UI_TYPE_NAME(LateTextCell)

 public:
  using TextCell::TextCell;
  void prepareForReuse() override {
    UITableViewCell::prepareForReuse();
    ++generation;  // a text still on its way is for the row before
  }
  int generation = 0;
};

class LateTextSource : public TextSource {
 public:
  std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& ip) override {
    auto cell = table.dequeueReusableCell<LateTextCell>("LateTextCell", ip);
    DispatchQueue::main().async([weak = std::weak_ptr<LateTextCell>(cell), at = cell->generation,
                                 text = rows[ip.section][ip.row]] {
      const auto alive = weak.lock();
      if (alive && alive->generation == at) alive->label->setText(text);
    });
    return cell;
  }
};

// A row of text within its content view's margins guide.
class MarginsCell : public UITableViewCell {
  UI_TYPE_NAME(MarginsCell)

 public:
  MarginsCell(CellStyle style, const std::string& identifier) : UITableViewCell(style, identifier) {
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    label->setText("Row");
    contentView()->addSubview(label);
    const auto& margins = *contentView()->layoutMarginsGuide();
    NSLayoutConstraint::activate({
        label->topAnchor().constraintEqualTo(margins.topAnchor()),
        label->leadingAnchor().constraintEqualTo(margins.leadingAnchor()),
        label->trailingAnchor().constraintEqualTo(margins.trailingAnchor()),
        label->bottomAnchor().constraintEqualTo(margins.bottomAnchor()),
    });
  }

  std::shared_ptr<UILabel> label = std::make_shared<UILabel>();
};

class MarginsSource : public UITableViewDataSource {
 public:
  int numberOfRowsInSection(UITableView&, int) override { return 40; }
  std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& ip) override {
    return table.dequeueReusableCell("MarginsCell", ip);
  }
};

// Rows scroll under the window's unsafe edges above and below: what a cell
// holds keeps clear of those at the sides only, and lies in its row as it
// was measured wherever the row is, under the edges too.
TEST_F(TableViewTest, CellsKeepClearOfTheUnsafeEdgesAtTheSidesOnly) {
  auto margins = std::make_shared<MarginsSource>();
  table->registerCell<MarginsCell>();
  table->setDataSource(margins);
  table->setFrame(window->bounds());
  window->setSafeAreaInsets({47, 10, 34, 10});
  table->reloadData();
  for (const CGFloat offset : {0.0, 20.0, 333.0, 700.0}) {
    table->setContentOffset({0, offset});
    window->layoutIfNeeded();
    for (const auto& cell : table->visibleCells()) {
      const auto& label = *static_cast<MarginsCell&>(*cell).label;
      const std::string where = "at " + std::to_string(offset) + ", row " +
                                std::to_string(table->indexPathFor(*cell)->row);
      EXPECT_EQ(cell->contentView()->safeAreaInsets(), (UIEdgeInsets{0, 10, 0, 10})) << where;
      EXPECT_EQ(label.frame(), (CGRect{18, 8, 390 - 36, cell->frame().height() - 16})) << where;
      EXPECT_NEAR(cell->frame().height(), cell->fittingHeight(390), 0.5) << where;
    }
  }
}

// Rows of one to five lines whose cells get their texts a turn late, dragged
// down and back up (the rows measured again on the way up, as they come in
// at the top): once a step's turn has run, every row on screen is as high
// as its cell's content, and a row that changed height above the top of
// the screen moved none of the rows on screen, then or at the next move of
// the finger.
TEST_F(TableViewTest, RowsFollowContentThatArrivesAfterTheirCellsInBothDirections) {
  auto late = std::make_shared<LateTextSource>();
  table->registerCell<LateTextCell>();
  table->setDataSource(late);
  table->setDelegate(late);
  table->setEstimatedRowHeight(60);
  const std::string words = "a few words that wrap onto another line of the row";
  std::vector<std::string> rows;
  for (int i = 0; i < 80; ++i) {
    std::string text = "Row " + std::to_string(i);
    for (int line = 0; line < (i * 7) % 5; ++line) text += ", " + words;
    rows.push_back(text);
  }
  late->rows = {rows};
  table->reloadData();
  window->layoutIfNeeded();
  RunLoop::main().runUntilIdle();

  auto expectRowsFitTheirCells = [&](const std::string& where) {
    for (const auto& cell : table->visibleCells()) {
      const IndexPath ip = *table->indexPathFor(*cell);
      const auto& shown = static_cast<LateTextCell&>(*cell);
      ASSERT_EQ(shown.label->text().value_or(""), rows[ip.row]) << where;
      EXPECT_NEAR(cell->frame().height(), cell->fittingHeight(390), 0.5)
          << where << ", row " << ip.row;
      EXPECT_EQ(cell->frame(), table->rectForRow(ip)) << where << ", row " << ip.row;
    }
  };
  // Where the last row fully on screen is, on screen.
  auto lastRowOnScreen = [&]() -> std::pair<int, CGFloat> {
    const auto shown = table->indexPathsForVisibleRows();
    const IndexPath ip = shown.size() > 1 ? shown[shown.size() - 2] : shown.back();
    return {ip.row, table->rectForRow(ip).minY() - table->contentOffset().y};
  };
  for (const CGFloat step : {-53.0, 53.0}) {
    table->beginDragging();
    CGFloat moved = 0;
    // Down some 3,000 points, then back up short of the top (where the
    // drag would pull past the end).
    for (int n = 0; n < 60 && table->contentOffset().y > 2 * step; ++n) {
      const std::string where = (step < 0 ? "down, step " : "up, step ") + std::to_string(n);
      const auto before = lastRowOnScreen();
      moved += step;
      table->dragBy({0, moved});
      window->layoutIfNeeded();
      // The finger's move moved the rows by as much.
      const auto after = lastRowOnScreen();
      if (after.first == before.first)
        EXPECT_DOUBLE_EQ(after.second, before.second + step) << where;
      RunLoop::main().runUntilIdle();
      // The texts that came changed no row on screen but those they are in.
      const auto settled = lastRowOnScreen();
      if (settled.first == after.first) EXPECT_DOUBLE_EQ(settled.second, after.second) << where;
      expectRowsFitTheirCells(where);
    }
    table->endDragging({0, 0});
    // An update without changes (a page of rows arriving, say) leaves every
    // row to be measured again as it shows: on the way up, above the top.
    table->beginUpdates();
    table->endUpdates();
  }
  EXPECT_TRUE(reports.empty());
}
