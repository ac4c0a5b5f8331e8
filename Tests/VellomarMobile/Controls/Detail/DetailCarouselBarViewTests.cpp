// The tab bar and its item cells: sizes, selection and highlight, and what
// reaches the delegate.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Controls/Detail/DetailCarouselBarView.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"

namespace {

class TapLog : public DetailCarouselBarViewDelegate {
 public:
  // Appends, so two reports of one index stay two entries.
  void carouselBar(DetailCarouselBarView&, std::int64_t index) override { taps.push_back(index); }
  std::vector<std::int64_t> taps;
};

DetailCarouselBarViewCellConfiguration title(const std::string& text) {
  return {DetailCarouselBarViewCellConfiguration::title{text}};
}

class DetailCarouselBarViewTest : public testing::Test {
 protected:
  void SetUp() override { window->makeKeyAndVisible(); }
  // Resetting the shared main loop keeps work queued by one test from running in the next.
  void TearDown() override { RunLoop::main().reset(); }

  // Puts a bar 40 points high into the window, 100 below its top, and lays it out at once, since
  // callers read item frames and cells right after. The bar is returned so that a test can take it
  // off before it shows another.
  std::shared_ptr<DetailCarouselBarView> show(
      std::vector<DetailCarouselBarViewCellConfiguration> titles, bool fixedWidth = false,
      CGFloat width = 390) {
    auto bar = makeView<DetailCarouselBarView>(std::move(titles), selected, unselected, fixedWidth);
    bar->setDelegate(taps);
    addConstrainedSubviews(*window, {bar});
    NSLayoutConstraint::activate({
        bar->topAnchor().constraintEqualTo(window->topAnchor(), 100),
        bar->leadingAnchor().constraintEqualTo(window->leadingAnchor()),
        bar->widthAnchor().constraintEqualToConstant(width),
        bar->heightAnchor().constraintEqualToConstant(40),
    });
    window->layoutIfNeeded();
    return bar;
  }
  CGRect itemFrame(DetailCarouselBarView& bar, int item) {
    return bar.bar()->layoutAttributesForItem({0, item})->frame;
  }
  // Null when the strip has no cell at hand for the item, or when the cell is of another class.
  std::shared_ptr<DetailCarouselBarTextViewCell> cell(DetailCarouselBarView& bar, int item) {
    return std::dynamic_pointer_cast<DetailCarouselBarTextViewCell>(
        bar.bar()->cellForItem({0, item}));
  }

  UIColor selected = UIColor::systemBlue();
  UIColor unselected = UIColor::gray();
  std::shared_ptr<TapLog> taps = std::make_shared<TapLog>();
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
};

TEST_F(DetailCarouselBarViewTest, ItemsSizeToTheirTitlesOrShareAFixedWidth) {
  auto fixed = show({title("Day"), title("Week"), title("All")}, true, 300);
  // Three items share 300 points: 300 / 3 = 100 for each, whatever its title.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(itemFrame(*fixed, i).size, (CGSize{100, 40})) << i;
  // Off the window before the next bar takes the same place.
  fixed->removeFromSuperview();

  auto free = show({title("Day"), title("A title that is rather long")});
  // 80 is the floor for a free width: 32 of padding beside a title counted as at least 48. The
  // short title gets 48 + 32 = 80, the long one its own label width + 32.
  EXPECT_EQ(itemFrame(*free, 0).size, (CGSize{80, 40}));
  const CGFloat label = cell(*free, 1)->titleLabel()->intrinsicContentSize().width;
  EXPECT_GT(label, 48);
  EXPECT_NEAR(itemFrame(*free, 1).width(), label + 32, 0.5);
  EXPECT_EQ(itemFrame(*free, 1).minX(), 80);  // no spacing between items
  // An item of an icon takes the offered width too; a text cell with no
  // title still has its content area and its indicator line.
  EXPECT_EQ(cell(*free, 0)->cellView()->bounds().height(), 38);
  // The content's 38 and the line's 2 fill the bar's height of 40.
  EXPECT_EQ(cell(*free, 0)->indicatorView()->bounds().height(), 2);
}

TEST_F(DetailCarouselBarViewTest, OnlyTheOwnerOrATapSelectsAndOnlyATapIsReported) {
  // A new bar marks its first item; the strip selects nothing yet.
  auto unshown = makeView<DetailCarouselBarView>(std::vector{title("Details"), title("Notes")},
                                                 selected, unselected);
  EXPECT_TRUE(unshown->viewModels()[0]->isSelected.get());
  EXPECT_FALSE(unshown->viewModels()[1]->isSelected.get());
  EXPECT_TRUE(unshown->bar()->indexPathsForSelectedItems().empty());

  auto bar = show({title("Details"), title("Notes"), title("Documents")});
  bar->selectItem(2);
  // Drains what the selection may have queued, so that an empty log means no report rather than a
  // late one.
  RunLoop::main().runUntilIdle();
  EXPECT_TRUE(taps->taps.empty());
  EXPECT_EQ(bar->bar()->indexPathsForSelectedItems(), std::vector<IndexPath>{(IndexPath{0, 2})});
  EXPECT_TRUE(bar->viewModels()[2]->isSelected.get());
  // The item marked when the bar was made gives up its mark once another is selected.
  EXPECT_FALSE(bar->viewModels()[0]->isSelected.get());
  EXPECT_EQ(cell(*bar, 2)->indicatorView()->backgroundColor(), selected);
  EXPECT_EQ(cell(*bar, 2)->titleLabel()->textColor(), selected);
  EXPECT_EQ(cell(*bar, 0)->titleLabel()->textColor(), unselected);
  EXPECT_EQ(cell(*bar, 0)->indicatorView()->backgroundColor(), UIColor::clear());

  // The second tap hits an item that is already selected and is still reported, hence two entries
  // of 1.
  UITesting::tap(*cell(*bar, 1));
  UITesting::tap(*cell(*bar, 1));
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(taps->taps, (std::vector<std::int64_t>{1, 1}));
  EXPECT_TRUE(bar->viewModels()[1]->isSelected.get());
  EXPECT_FALSE(bar->viewModels()[2]->isSelected.get());
  EXPECT_EQ(cell(*bar, 2)->titleLabel()->textColor(), unselected);

  // An index without an item changes nothing.
  bar->selectItem(7);
  // The last index is 2, so 7 is out of range and the choice made by the taps, item 1, remains.
  EXPECT_EQ(bar->bar()->indexPathsForSelectedItems(), std::vector<IndexPath>{(IndexPath{0, 1})});
}

TEST_F(DetailCarouselBarViewTest, AFingerOnAnItemLooksSelectedUntilItLifts) {
  auto bar = show({title("Details"), title("Notes")});
  bar->selectItem(0);
  RunLoop::main().runUntilIdle();
  auto notes = cell(*bar, 1);
  // The run loop gets no turn between the highlight and the checks, so the colours have to change
  // within the call itself. After the finger lifts, the colour is read once the loop has been
  // drained.
  notes->setHighlighted(true);
  EXPECT_TRUE(bar->viewModels()[1]->isHighlighted.get());
  EXPECT_EQ(notes->titleLabel()->textColor(), selected);  // at once, under the finger
  EXPECT_EQ(notes->indicatorView()->backgroundColor(), selected);
  notes->setHighlighted(false);
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(notes->titleLabel()->textColor(), unselected);

  // New colours apply at once to the cell's current flags.
  notes->setUnselectedColor(UIColor::black());
  EXPECT_EQ(notes->titleLabel()->textColor(), UIColor::black());
}

TEST_F(DetailCarouselBarViewTest, WithoutTitlesThereIsNothingToSelectOrTap) {
  auto bar = show({});
  EXPECT_TRUE(bar->viewModels().empty());
  EXPECT_EQ(bar->bar()->numberOfItems(0), 0);
  // In an empty bar index 0 is already past the end, so this must do nothing.
  bar->selectItem(0);
  EXPECT_TRUE(taps->taps.empty());

  // b takes the id of a but differs in its selected flag: equality and hash go by the id, so a
  // change of selection does not turn an item into another one. A view model made without an id
  // gets one of its own and so differs from a.
  DetailCarouselBarItemViewModel a, b(a.id);
  b.isSelected = true;
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.hashValue(), b.hashValue());
  EXPECT_FALSE(DetailCarouselBarItemViewModel() == a);
}

}  // namespace
