/*
 * Checks how two list pages share one title offset. The page on screen writes the offset as it
 * scrolls, and the other page reads it to keep its top from lying below the title. PagesFixture
 * hosts both pages, moves their scroll views and settles the screen after each move, so that
 * offsets have passed through the shared state before they are read. The results depend on the
 * sequence of scrolls, because the title moves relative to where it was.
 */
#include "VellomarMobile/Controls/SwiftUI/DetailListView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/FileManager.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Tests/Platform/DeclarativeUI/HostedScreen.h"
#include "Tests/Support/PictureForAPerson.h"

namespace {

constexpr CGFloat kTopPadding = 10;
constexpr CGFloat kTitleHeight = 50;
constexpr CGFloat kBottomPadding = 20;

// What the test reads and changes of the screen's state.
struct DetailPages {
  // Empty until the screen's body has run once; from then on these handles read and write the
  // view's own state from outside.
  std::optional<State<CGFloat>> topOffset;
  std::optional<State<int>> currentTab;
  int refreshes = 0;
};

DetailListView page(int tab, int currentTab, CGFloat maxTitleOffset, Binding<CGFloat> topOffset,
                    DetailPages* pages) {
  const std::string name = std::to_string(tab);
  return DetailListView(
      tab, currentTab, {195, 600}, kTopPadding, kTitleHeight, maxTitleOffset, kBottomPadding,
      std::move(topOffset),
      [pages](std::function<void()> completion) {
        // Completes at once, so a refresh is over by the time the call returns.
        ++pages->refreshes;
        completion();
      },
      [name] {
        return Text("Title " + name)
            .frame(std::nullopt, 40)
            .accessibilityIdentifier("title" + name);
      },
      [name] {
        return VStack({.spacing = 0}, {Text("Row " + name).frame(std::nullopt, 30),
                                       Color::blue().frame(150, 1500)});
      },
      [] { return EmptyView(); });
}

// Two pages of one screen side by side, sharing the title offset.
class DetailListScreen : public View {
 public:
  DetailListScreen(DetailPages* pages, CGFloat maxTitleOffset)
      : pages_(pages), maxTitleOffset_(maxTitleOffset) {}
  // Each evaluation hands the state handles out again. Both pages get the same binding and the
  // same current tab, which is how a scroll on one can move the other.
  AnyView body() const override {
    pages_->topOffset.emplace(topOffset_);
    pages_->currentTab.emplace(currentTab_);
    return HStack({.spacing = 0},
                  {page(0, currentTab_.get(), maxTitleOffset_, topOffset_.binding(), pages_),
                   page(1, currentTab_.get(), maxTitleOffset_, topOffset_.binding(), pages_)});
  }

 private:
  DetailPages* pages_;
  CGFloat maxTitleOffset_;
  State<CGFloat> topOffset_{this, 0};
  State<int> currentTab_{this, 0};
};

// The screen's body writes into pages, so pages must be declared, and thus constructed, before
// screen.
struct PagesFixture {
  explicit PagesFixture(CGFloat maxTitleOffset = -50)
      : screen(DetailListScreen(&pages, maxTitleOffset)) {
    screen.settle();
    // Looked up after settling; the tests use the position in this vector as the tab number, the
    // left page being 0.
    lists = UITesting::findViews<UIScrollView>(screen.window);
  }
  // Scrolls a page's list so that its content's top lies at `y`.
  void scroll(int tab, CGFloat y) {
    // The sign is turned round: a y of -30 is a content offset of 30, the list scrolled up by 30,
    // and a positive y is a list pulled down.
    lists.at(tab)->setContentOffset({0, -y});
    screen.settle();
  }
  CGFloat title() const { return pages.topOffset->get(); }
  CGFloat y(int tab) const { return -lists.at(tab)->contentOffset().y; }

  DetailPages pages;
  HostedScreen screen;
  std::vector<std::shared_ptr<UIScrollView>> lists;
};

TEST(DetailListView, LaysTheTitleOverTheListAndPadsTheList) {
  PagesFixture f;
  ASSERT_EQ(f.lists.size(), 2u);
  const auto title = DeclarativeTesting::findIdentifier(*f.screen.host, "title0");
  ASSERT_TRUE(title);
  EXPECT_DOUBLE_EQ(title->globalFrame().minY(), kTopPadding);
  EXPECT_DOUBLE_EQ(title->globalFrame().midX(), 195 / 2.0);
  EXPECT_TRUE(f.lists[0]->refreshControl());
  // The list fills the screen's 844 points even though the page size passed in is only 600 high.
  EXPECT_EQ(f.lists[0]->frame().size, (CGSize{195, 844}));
  // The list: top padding, title space, the rows, bottom padding.
  EXPECT_EQ(f.lists[0]->contentSize(),
            (CGSize{195, kTopPadding + kTitleHeight + 30 + 1500 + kBottomPadding}));
  // The rows live in a hosting view of their own inside the scroll view, so it is found by the
  // text it contains.
  std::shared_ptr<HostingView> rows;
  for (const auto& host : UITesting::findViews<HostingView>(f.screen.window)) {
    if (DeclarativeTesting::findText(*host, "Row 0")) rows = host;
  }
  ASSERT_TRUE(rows);
  EXPECT_DOUBLE_EQ(DeclarativeTesting::findText(*rows, "Row 0")->globalFrame().midY(),
                   kTopPadding + kTitleHeight + 15);

  testsupport::writePictureForAPerson(*f.screen.window, "detail-list.png");
}

TEST(DetailListView, PageOnScreenCollapsesTheTitleDownToItsLimit) {
  PagesFixture f;
  f.scroll(0, -30);
  EXPECT_EQ(f.title(), -30);
  f.scroll(0, -70);
  // The list moved to -70 but the title stops at the limit of -50.
  EXPECT_EQ(f.title(), -50);
  // Scrolled far up, moving back down leaves the title collapsed until the
  // content's top comes below it.
  f.scroll(0, -200);
  f.scroll(0, -190);
  f.scroll(0, -60);
  EXPECT_EQ(f.title(), -50);
  // The title moves by the length of the step, not to the content's top: from -60 to -45 is 15,
  // and -50 + 15 = -35. The next step of 45 then takes it to 10.
  f.scroll(0, -45);
  EXPECT_EQ(f.title(), -35);
  f.scroll(0, 0);
  EXPECT_EQ(f.title(), 10);  // moved with each step down, without an upper bound
}

TEST(DetailListView, TitleFollowsTheListPulledDownAndBack) {
  PagesFixture f;
  f.scroll(0, 20);
  EXPECT_EQ(f.title(), 20);
  f.scroll(0, 10);
  // While the list is pulled down the title matches its top on the way back as well, 20, then 10,
  // then 0.
  EXPECT_EQ(f.title(), 10);
  f.scroll(0, 0);
  EXPECT_EQ(f.title(), 0);
  // Scrolling and pulling the page off screen moves nothing.
  f.scroll(1, 25);
  // Tab 0 is still the current one, so page 1 does not write the shared offset.
  EXPECT_EQ(f.title(), 0);
}

TEST(DetailListView, PagesOffScreenKeepTheirTopUnderTheTitle) {
  PagesFixture f;
  f.scroll(1, -20);
  f.scroll(0, -50);
  EXPECT_EQ(f.title(), -50);
  // Page 1 had its top at -20, which would leave a gap of 30 under a title at -50.
  EXPECT_EQ(f.y(1), -50);  // brought up to the title
  // A page scrolled further keeps its place.
  f.scroll(1, -120);
  f.scroll(0, -20);
  f.scroll(0, -60);
  EXPECT_EQ(f.title(), -50);
  // Its top was already above the title throughout, at -120 against -20 and then -50, so there was
  // no gap to close.
  EXPECT_EQ(f.y(1), -120);
  // A title pulled down takes every other page with it.
  f.scroll(0, 0);
  f.scroll(0, 15);
  EXPECT_EQ(f.title(), 15);
  // Page 1 comes down from -120 although it was scrolled far; a positive offset overrides the
  // place it had kept.
  EXPECT_EQ(f.y(1), 15);
}

TEST(DetailListView, ChangingTheCurrentTabAloneMovesNothing) {
  PagesFixture f;
  f.scroll(0, -30);
  f.pages.currentTab->set(1);
  f.screen.settle();
  EXPECT_EQ(f.title(), -30);
  EXPECT_EQ(f.y(0), -30);
  // Page 1 was already brought to -30 by the first scroll, so making it current leaves nothing to
  // adjust.
  EXPECT_EQ(f.y(1), -30);
  // Now the second page drives the title.
  f.scroll(1, -45);
  EXPECT_EQ(f.title(), -45);
}

// A limit of 0 keeps the title from moving up when the page on screen scrolls.
TEST(DetailListView, WithoutCollapsingTheOtherPagesStillFollowTheTitle) {
  PagesFixture f(0);
  f.scroll(0, -40);
  EXPECT_EQ(f.title(), 0);
  // Written straight to the state, since scrolling cannot take the title above 0 here.
  f.pages.topOffset->set(-70);
  f.screen.settle();
  EXPECT_EQ(f.y(0), -40);  // the page on screen is not moved
  EXPECT_EQ(f.y(1), -70);
}

// Needs no hosted screen: the binding reads and writes a local variable, so a write through the
// copy can be seen directly.
TEST(DetailListView, ContentColourCopyKeepsEverythingElse) {
  CGFloat shared = 0;
  Binding<CGFloat> offset([&] { return shared; }, [&](CGFloat value) { shared = value; });
  DetailPages pages;
  const DetailListView original = page(3, 1, -50, offset, &pages);
  // With an argument contentColor returns a changed copy; without one it reads the colour. The
  // original must keep its default.
  const DetailListView red = original.contentColor(Color::red());
  EXPECT_EQ(original.contentColor(), DeclarativeColors::backgroundLists());
  EXPECT_EQ(red.contentColor(), Color::red());
  EXPECT_EQ(red.tab, 3);
  EXPECT_EQ(red.currentTab, 1);
  EXPECT_EQ(red.pageSize, (CGSize{195, 600}));
  EXPECT_EQ(red.maxTitleOffset, -50);
  // The copy shares the binding and the refresh closure with the original, so its writes reach the
  // same variable and the same counter.
  red.topOffset.set(-12);
  EXPECT_EQ(shared, -12);
  red.refresh([] {});
  EXPECT_EQ(pages.refreshes, 1);
}

}  // namespace
