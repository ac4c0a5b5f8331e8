// Collection views: flow layout lines and self-sizing items, selection by
// tap and from code, and the diffable data source.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/UI/NSLayoutAnchor.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UICollectionViewDiffableDataSource.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Platform/UI/Printing.h"

namespace {

using ::testing::ElementsAre;

// A tab of a carousel: a title 16 points inside each side, at least 48
// points wide, 40 high.
class TabCell : public UICollectionViewCell {
  UI_TYPE_NAME(TabCell)

 public:
  // The label is centred and may not come nearer than 16 points to either side, so a long title
  // pushes the cell wider: its width plus 32. The constraints sit on the content view, which is
  // what lets the cell work out its own size.
  explicit TabCell(const CGRect& frame) : UICollectionViewCell(frame) {
    // Without this the label's autoresizing mask would add constraints of its own, which could
    // conflict with those activated below.
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    contentView()->addSubview(label);
    const auto& content = contentView();
    auto minimumWidth = content->widthAnchor().constraintGreaterThanOrEqualToConstant(48);
    // Below the required priority, so the minimum gives way instead of conflicting when something
    // stronger asks for a narrower cell.
    minimumWidth->setPriority(UILayoutPriority::defaultHigh());
    NSLayoutConstraint::activate({
        label->centerXAnchor().constraintEqualTo(content->centerXAnchor()),
        label->centerYAnchor().constraintEqualTo(content->centerYAnchor()),
        label->leadingAnchor().constraintGreaterThanOrEqualTo(content->leadingAnchor(), 16),
        label->trailingAnchor().constraintLessThanOrEqualTo(content->trailingAnchor(), -16),
        content->heightAnchor().constraintEqualToConstant(40),
        minimumWidth,
    });
  }
  // Counts the trips through the reuse queue, which lets a test see that a cell taken off the
  // screen was handed back.
  void prepareForReuse() override {
    UICollectionViewCell::prepareForReuse();
    ++reuses;
  }
  void setSelected(bool selected) override {
    UICollectionViewCell::setSelected(selected);
    label->setTextColor(selected ? UIColor::systemBlue() : UIColor::black());
  }

  // Made by its initializer, before the constructor body runs, because the body already adds it to
  // the content view and constrains it.
  std::shared_ptr<UILabel> label = std::make_shared<UILabel>();
  int reuses = 0;
};

// Serves one list of titles as both data source and delegate, and records the items it is told
// were selected. The titles must be set before the collection view asks for its items.
class Tabs : public UICollectionViewDataSource, public UICollectionViewDelegateFlowLayout {
 public:
  int numberOfItemsInSection(UICollectionView&, int) override {
    return static_cast<int>(titles.size());
  }
  std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                      const IndexPath& ip) override {
    // The identifier is the cell's type name, since the fixture registers the class without giving
    // another.
    auto cell = view.dequeueReusableCell<TabCell>("TabCell", ip);
    cell->label->setText(titles[ip.item()]);
    return cell;
  }
  // The offered size. With an estimated item size set on the layout a cell may still grow beyond
  // it; with a zero estimate it is used as it stands.
  std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                      const IndexPath&) override {
    return CGSize{80, 40};
  }
  void didSelectItemAt(UICollectionView&, const IndexPath& ip) override {
    selections.push_back(ip.item());
  }
  std::vector<std::string> titles;
  std::vector<int> selections;
};

// A horizontal strip, 390 by 40, of self-sizing items. The data source is left for each test to
// set, because the tests use different ones and some change the layout first.
class CollectionViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window->makeKeyAndVisible();
    layout->setScrollDirection(UICollectionViewFlowLayout::ScrollDirection::horizontal);
    // An estimate other than zero turns self-sizing on; tests that want fixed sizes set it back to
    // zero.
    layout->setEstimatedItemSize({80, 40});
    // With no spacing the items touch, so an item's position is just the sum of the widths before
    // it.
    layout->setMinimumLineSpacing(0);
    layout->setMinimumInteritemSpacing(0);
    collection->registerCell<TabCell>();
    window->addSubview(collection);
  }

  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  // Declared before the collection view, whose initializer uses it; members are initialized in the
  // order of their declaration.
  std::shared_ptr<UICollectionViewFlowLayout> layout =
      std::make_shared<UICollectionViewFlowLayout>();
  std::shared_ptr<UICollectionView> collection =
      std::make_shared<UICollectionView>(CGRect{0, 0, 390, 40}, layout);
  std::shared_ptr<Tabs> tabs = std::make_shared<Tabs>();
};

TEST_F(CollectionViewTest, SelfSizingItemsKeepTheOfferedWidthUnlessTheyNeedMore) {
  // Measures the title with a label like the cell's own, so the expected width follows the font in
  // use instead of being written down as a number.
  auto probe = std::make_shared<UILabel>();
  probe->setText("Placements and more");
  const CGFloat longTitle = probe->intrinsicContentSize().width;
  // The test means something only if this title, with its two insets of 16, does not fit in the
  // offered 80 points.
  ASSERT_GT(longTitle + 32, 80);
  tabs->titles = {"Jobs", "Placements and more", "A"};
  collection->setDataSource(tabs);
  collection->setDelegate(tabs);
  window->layoutIfNeeded();

  std::vector<CGRect> frames;
  for (int i = 0; i < 3; ++i) frames.push_back(collection->layoutAttributesForItem({0, i})->frame);
  EXPECT_EQ(frames[0], (CGRect{0, 0, 80, 40}));
  EXPECT_NEAR(frames[1].width(), longTitle + 32, 0.5);
  EXPECT_EQ(frames[1].minX(), 80);
  EXPECT_EQ(frames[2].minX(), frames[1].maxX());
  EXPECT_EQ(frames[2].width(), 80);
  // The content ends exactly where the last item does, so the measured width of item 1 has to
  // reach the content size as well as the frames after it.
  EXPECT_EQ(collection->contentSize().width, frames[2].maxX());
  EXPECT_EQ(collection->cellForItem({0, 1})->frame(), frames[1]);
}

// Tabs whose cells, as they are made, ask which items are on screen (as a
// cell's binding reaching the collection view does).
class AskingTabs : public Tabs {
 public:
  std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                      const IndexPath& ip) override {
    // Depth is 1 during an ordinary call and would be 2 if the question below made the collection
    // view ask for another cell before this one is returned. The deepest value is kept, as the
    // depth itself is back at 0 afterwards.
    deepest = std::max(deepest, ++depth);
    auto cell = Tabs::cellForItemAt(view, ip);
    (void)view.indexPathsForVisibleItems();
    --depth;
    return cell;
  }
  int depth = 0, deepest = 0;
};

TEST_F(CollectionViewTest, ACellMadeAsksAgainWithoutMakingCellsInside) {
  auto asking = std::make_shared<AskingTabs>();
  asking->titles = {"Jobs", "Placements and more", "A", "B", "C", "D", "E"};
  collection->setDataSource(asking);
  collection->setDelegate(asking);
  window->layoutIfNeeded();
  // Asking for the visible items while a cell is being made must not start making cells again.
  EXPECT_EQ(asking->deepest, 1);
  const auto shown = collection->indexPathsForVisibleItems();
  // How many items fit depends on the measured width of the long title, so only a lower bound is
  // checked.
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.front(), (IndexPath{0, 0}));
  EXPECT_EQ(static_cast<TabCell&>(*collection->cellForItem({0, 1})).label->text(),
            "Placements and more");
}

TEST_F(CollectionViewTest, VerticalFlowWrapsItemsIntoRows) {
  layout->setScrollDirection(UICollectionViewFlowLayout::ScrollDirection::vertical);
  // An empty estimate turns off the self-sizing set up by the fixture, so the item size below is
  // used unchanged.
  layout->setEstimatedItemSize({});
  layout->setItemSize({100, 40});
  layout->setMinimumLineSpacing(10);
  layout->setMinimumInteritemSpacing(10);
  layout->setSectionInset({5, 0, 5, 0});
  collection->setFrame({0, 0, 390, 400});
  // Gives no size of its own, which makes the layout fall back to its item size; the inherited 80
  // by 40 would otherwise win.
  struct Plain : Tabs {
    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                        const IndexPath&) override {
      return std::nullopt;
    }
  };
  auto plain = std::make_shared<Plain>();
  plain->titles = {"1", "2", "3", "4", "5"};
  collection->setDataSource(plain);
  collection->setDelegate(plain);
  window->layoutIfNeeded();
  // Three items and two gaps take 320 points and a fourth would need 430, more than 390, so it
  // wraps. Items keep the minimum gap and are not spread over the row: item 2 is at 2 * 110 = 220,
  // below the top inset of 5. The second row starts at 5 + 40 + 10 = 55, and the content ends at
  // 55 + 40 + 5 = 100.
  EXPECT_EQ(collection->layoutAttributesForItem({0, 2})->frame, (CGRect{220, 5, 100, 40}));
  EXPECT_EQ(collection->layoutAttributesForItem({0, 3})->frame, (CGRect{0, 55, 100, 40}));
  EXPECT_EQ(collection->contentSize(), (CGSize{390, 100}));
}

TEST_F(CollectionViewTest, TapsSelectAndTellTheDelegateButCodeDoesNot) {
  tabs->titles = {"A", "B", "C"};
  collection->setDataSource(tabs);
  collection->setDelegate(tabs);
  window->layoutIfNeeded();

  collection->selectItem(IndexPath{0, 2}, true,
                         UICollectionView::ScrollPosition::centeredHorizontally());
  EXPECT_TRUE(collection->cellForItem({0, 2})->isSelected());
  EXPECT_TRUE(tabs->selections.empty());

  // The three items are 80 wide and all fit, so nothing has scrolled and x = 120 falls in item 1,
  // which covers 80 to 160.
  UITesting::tap(*window, {120, 20});  // item 1
  UITesting::tap(*window, {120, 20});  // again: reported again
  EXPECT_THAT(tabs->selections, ElementsAre(1, 1));
  // Only one item is selected at a time: the tap takes the selection from item 2, which had been
  // selected in code, and the second tap does not undo it.
  EXPECT_THAT(collection->indexPathsForSelectedItems(), ElementsAre(IndexPath{0, 1}));
  EXPECT_FALSE(collection->cellForItem({0, 2})->isSelected());
  EXPECT_FALSE(collection->cellForItem({0, 1})->isHighlighted());
}

TEST_F(CollectionViewTest, DiffableSnapshotsBecomeBatchUpdates) {
  using DataSource = UICollectionViewDiffableDataSource<int, std::string>;
  auto source = std::make_shared<DataSource>(
      collection, [](UICollectionView& view, const IndexPath& ip, const std::string& title) {
        auto cell = view.dequeueReusableCell<TabCell>("TabCell", ip);
        cell->label->setText(title);
        return cell;
      });
  DataSource::Snapshot first;
  first.appendSections({0});
  first.appendItems({"a", "b", "c"});
  source->apply(first, false);
  window->layoutIfNeeded();
  // Reads the titles from the visible cells and not from the snapshot, so the checks show what is
  // really on screen and in which order.
  auto shown = [&] {
    std::vector<std::string> titles;
    for (const auto& cell : collection->visibleCells()) {
      titles.push_back(static_cast<TabCell&>(*cell).label->text().value_or(""));
    }
    return titles;
  };
  EXPECT_THAT(shown(), ElementsAre("a", "b", "c"));
  // Held here so that the cell can still be examined after its item has been deleted.
  const auto cellOfB = collection->cellForItem({0, 1});

  // Starts from the snapshot in force: a, b, c becomes a, c, then a, c, d, then z, a, c, d.
  DataSource::Snapshot second = source->snapshot();
  second.deleteItems({"b"});
  second.appendItems({"d"});
  second.insertItemsBefore({"z"}, "a");
  bool done = false;
  source->apply(second, true, [&] { done = true; });
  // The completion has already run when apply returns, and the new cells are in place without a
  // further layout pass being asked for.
  EXPECT_TRUE(done);
  EXPECT_THAT(shown(), ElementsAre("z", "a", "c", "d"));
  EXPECT_EQ(source->itemIdentifier({0, 3}), "d");
  EXPECT_EQ(source->indexPath("c"), (IndexPath{0, 2}));
  // The cell of the deleted item came back through the queue.
  EXPECT_GE(static_cast<TabCell&>(*cellOfB).reuses, 1);

  DataSource::Snapshot empty;
  // The empty snapshot has no section either, so the view must cope with losing its only section
  // as well as the items.
  source->applySnapshotUsingReloadData(empty);
  EXPECT_TRUE(collection->visibleCells().empty());
}

TEST_F(CollectionViewTest, AnOffsetBeyondTheEndsComesBackWhenTheViewGrows) {
  tabs->titles = {"Day", "Week", "Month", "Year", "All"};
  collection->setDataSource(tabs);
  collection->setDelegate(tabs);
  collection->setFrame({0, 0, 100, 40});
  window->layoutIfNeeded();
  // Centring item 4 would ask for 320 + 40 - 50 = 310, but the content is 400 wide and the view
  // 100, so the offset stops at 300.
  collection->scrollToItem({0, 4}, UICollectionView::ScrollPosition::centeredHorizontally(), false);
  EXPECT_EQ(collection->contentOffset().x, 300);  // the last 100 of 400 points

  // Wider: the offset comes back to the end of the content.
  collection->setFrame({0, 0, 390, 40});
  window->layoutIfNeeded();
  // At 390 points wide the largest offset is 400 - 390 = 10. That hides only the first 10 points
  // of item 0, so all five items still count as visible.
  EXPECT_EQ(collection->contentOffset().x, 10);
  EXPECT_EQ(collection->indexPathsForVisibleItems().size(), 5u);
  collection->setFrame({0, 0, 500, 40});
  window->layoutIfNeeded();
  // The view is now wider than the content. The limit is 0, not 400 - 500 = -100.
  EXPECT_EQ(collection->contentOffset().x, 0);
}

TEST_F(CollectionViewTest, AScrollAskedBeforeTheViewHasItsSizeWaitsForIt) {
  layout->setEstimatedItemSize({0, 0});  // the delegate's sizes, not self-sizing
  tabs->titles = {"All", "Candidates", "Contacts", "Companies", "Jobs", "Tasks"};
  collection->setDataSource(tabs);
  collection->setDelegate(tabs);
  collection->setFrame({0, 0, 0, 40});
  // There is no width to centre in yet. The selection is made at once, while the scroll that goes
  // with it has to wait for a size.
  collection->selectItem(IndexPath{0, 0}, true,
                         UICollectionView::ScrollPosition::centeredHorizontally());
  EXPECT_EQ(collection->contentOffset().x, 0);

  // Once it has its width the first item is centred as far as the content
  // lets it: it starts at the leading edge.
  collection->setFrame({0, 0, 390, 40});
  window->layoutIfNeeded();
  // Centred in 390 points, item 0 would need 40 - 195 = -155, which is held at 0.
  EXPECT_EQ(collection->contentOffset().x, 0);
  const std::vector<IndexPath> first{IndexPath{0, 0}};
  EXPECT_EQ(collection->indexPathsForSelectedItems(), first);

  // A later scroll replaces one still waiting; with a size it is at once.
  collection->setFrame({0, 0, 0, 40});
  window->layoutIfNeeded();
  collection->scrollToItem({0, 5}, UICollectionView::ScrollPosition::centeredHorizontally(), false);
  // Only this scroll may take effect. Item 3 gives an offset of 240 + 40 - 50 = 230, while item 5
  // would end at the limit of 480 - 100 = 380, so the result shows which one was kept.
  collection->scrollToItem({0, 3}, UICollectionView::ScrollPosition::centeredHorizontally(), false);
  collection->setFrame({0, 0, 100, 40});
  window->layoutIfNeeded();
  // The tabs are 80 points wide each (the delegate's size).
  EXPECT_EQ(collection->contentOffset().x, 3 * 80 + 40 - 50);
  // The view has its size now, so the offset is right straight away, with no layout pass in
  // between.
  collection->scrollToItem({0, 1}, UICollectionView::ScrollPosition::centeredHorizontally(), false);
  EXPECT_EQ(collection->contentOffset().x, 80 + 40 - 50);
}

}  // namespace
