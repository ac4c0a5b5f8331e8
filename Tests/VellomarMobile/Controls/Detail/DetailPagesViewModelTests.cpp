// The paged screen's view model and its pages' view models: what reaches
// the pages and when, the derived inset and title offset, section titles,
// pull-to-refresh, selections and dismissals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/String.h"
#include "Tests/VellomarMobile/Controls/Detail/DetailTestRoot.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagesViewModel.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

class TestPage : public DetailPageViewModel {
 public:
  TestPage(PageDependencies dependencies, std::int64_t pageIndex, bool isCollapsing = false,
           bool filters = false, PlaceholderCreator creator = nullptr,
           PageMode mode = PageMode::view)
      : DetailPageViewModel(std::move(dependencies), pageIndex, isCollapsing, std::move(creator),
                            mode),
        filters_(filters) {}

  bool hasFilter() const override { return filters_; }
  void searchRefresh() override { ++refreshes; }
  std::vector<DismissMode> dismissals;
  int refreshes = 0;

 private:
  bool filters_;
};

class RecordingPresenter : public PresentingViewModel {
 public:
  void childViewModelDidDismiss(DismissMode mode) override { dismissals.push_back(mode); }
  std::vector<DismissMode> dismissals;
};

class CollapsingPages : public DetailPagesViewModel {
 public:
  using DetailPagesViewModel::DetailPagesViewModel;
  bool isCollapsing() const override { return true; }
};

class DetailPagesViewModelTest : public testing::Test, protected DetailTestFixture {
 protected:
  std::shared_ptr<TestPage> page(std::int64_t index, bool isCollapsing = false,
                                 bool filters = false) {
    return makeViewModel<TestPage>(root, index, isCollapsing, filters);
  }
  std::vector<std::shared_ptr<DetailPageViewModel>> pages(int count) {
    std::vector<std::shared_ptr<DetailPageViewModel>> made;
    for (int i = 0; i < count; ++i) made.push_back(page(i));
    return made;
  }
  static void drain() { RunLoop::main().runUntilIdle(); }
  static void turn() { RunLoop::main().runOneTurn(); }
};

TEST_F(DetailPagesViewModelTest, TheHeaderHeightReachesEveryPageItsInsetAndTitleOffset) {
  auto screen = makeViewModel<DetailPagesViewModel>(root, pages(3));
  drain();
  for (const auto& p : screen->pageViewModels()) {
    EXPECT_EQ(p->parentViewModel(), screen);
    EXPECT_EQ(p->headerViewHeight.get(), 0);
    EXPECT_EQ(p->carouselViewHeight.get(), 0);
    EXPECT_EQ(p->currentPageIndex.get(), -1);
  }

  screen->headerHeight = 120;
  const auto& first = screen->pageViewModels()[0];
  EXPECT_EQ(first->headerViewHeight.get(), 0);  // a turn of the queue later
  turn();
  EXPECT_EQ(first->headerViewHeight.get(), 120);
  EXPECT_EQ(first->scrollInsetTop.get(), 0);
  turn();
  EXPECT_EQ(first->scrollInsetTop.get(), 120);
  EXPECT_EQ(first->titleViewInitialOffset.get(), 120);
  EXPECT_EQ(first->titleViewOffset.get(), 0);
  drain();
  for (const auto& p : screen->pageViewModels()) {
    EXPECT_EQ(p->headerViewHeight.get(), 120);
    EXPECT_EQ(p->scrollInsetTop.get(), 120);
    EXPECT_EQ(p->titleViewOffset.get(), 120);
  }
  EXPECT_EQ(screen->headerOffset.get(), 0);

  // The current page reaches every page too, also when it is the same.
  std::vector<std::int64_t> indexes;
  auto subscription = first->currentPageIndex.publisher().dropFirst().sink(
      [&](std::int64_t index) { indexes.push_back(index); });
  screen->currentPageIndex = 2;
  drain();
  screen->currentPageIndex = 2;
  drain();
  EXPECT_EQ(indexes, (std::vector<std::int64_t>{2, 2}));
  screen->carouselBarHeight = 40;
  drain();
  EXPECT_EQ(first->carouselViewHeight.get(), 40);
  EXPECT_EQ(first->scrollInsetTop.get(), 120);  // the tab bar takes no part
}

TEST_F(DetailPagesViewModelTest, OnlyACollapsingScreenMovesItsHeaderAndNeverPastItsHeight) {
  auto still = makeViewModel<DetailPagesViewModel>(root, pages(1));
  auto collapsing = makeViewModel<CollapsingPages>(root, pages(2));
  still->headerHeight = 120;
  collapsing->headerHeight = 120;
  still->currentPageIndex = 0;
  collapsing->currentPageIndex = 1;
  drain();
  struct Case {
    CGFloat pageOffset;
    CGFloat headerOffset;
  };
  for (const Case c : {Case{-50, -50}, Case{-300, -120}, Case{30, 30}}) {
    collapsing->pageViewModels()[1]->adjustedScrollOffset = c.pageOffset;
    still->pageViewModels()[0]->adjustedScrollOffset = c.pageOffset;
    drain();
    EXPECT_EQ(collapsing->headerOffset.get(), c.headerOffset);
    EXPECT_EQ(still->headerOffset.get(), 0);
  }
}

TEST_F(DetailPagesViewModelTest, TheHeaderFollowsOnlyThePageOnScreen) {
  auto screen = makeViewModel<CollapsingPages>(root, pages(3));
  screen->headerHeight = 120;
  screen->currentPageIndex = 0;
  drain();
  const auto& shown = screen->pageViewModels();

  // A page off screen settling its own table moves nothing.
  shown[2]->adjustedScrollOffset = -90;
  drain();
  EXPECT_EQ(screen->headerOffset.get(), 0);
  shown[0]->adjustedScrollOffset = -40;
  shown[1]->adjustedScrollOffset = 0;
  drain();
  EXPECT_EQ(screen->headerOffset.get(), -40);

  // Turning to a page takes up where that page's table stands.
  screen->currentPageIndex = 2;
  drain();
  EXPECT_EQ(screen->headerOffset.get(), -90);
  shown[0]->adjustedScrollOffset = 0;
  drain();
  EXPECT_EQ(screen->headerOffset.get(), -90);
  shown[2]->adjustedScrollOffset = -300;
  drain();
  EXPECT_EQ(screen->headerOffset.get(), -120);
}

TEST_F(DetailPagesViewModelTest, ADismissalGoesToThePresenterThenToEveryPage) {
  auto presenter = makeViewModel<RecordingPresenter>();
  auto screen = makeViewModel<DetailPagesViewModel>(root, pages(2), presenter);
  auto item = std::make_shared<DetailPageItemViewModel>(root);
  screen->pageViewModels()[1]->itemSelected(item);
  std::vector<DetailPageSelectedItem> events;
  std::size_t presenterToldBefore = 0;
  auto subscription = screen->pageViewModels()[1]->selectedItem.publisher().dropFirst().sink(
      [&](const DetailPageSelectedItem& event) {
        events.push_back(event);
        presenterToldBefore = presenter->dismissals.size();
      });

  screen->childViewModelDidDismiss(DismissMode::swipedBack);
  EXPECT_EQ(presenter->dismissals, std::vector<DismissMode>{DismissMode::swipedBack});
  EXPECT_EQ(presenterToldBefore, 1u);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], DetailPageSelectedItem::dismiss(DismissMode::swipedBack));
  // The first page showed no selection and publishes nothing.
  EXPECT_FALSE(screen->pageViewModels()[0]->selectedItem.get().isSelected());
  EXPECT_EQ(screen->pageViewModels()[0]->selectedItem.get().dismissMode, DismissMode::none);

  // Without a presenter: the failure line, and no page is told.
  auto orphan = makeViewModel<DetailPagesViewModel>(root, pages(1));
  orphan->pageViewModels()[0]->itemSelected(item);
  root->log->lines.clear();
  orphan->childViewModelDidDismiss(DismissMode::manual);
  ASSERT_EQ(root->log->lines.size(), 1u);
  EXPECT_NE(root->log->lines[0].find("ERROR: `presentingViewModel` is not set!"),
            std::string::npos);
  EXPECT_TRUE(orphan->pageViewModels()[0]->selectedItem.get().isSelected());
}

TEST_F(DetailPagesViewModelTest, AScreenWithoutPagesKeepsItsIndexAndItsBarsDoNothing) {
  auto presenter = makeViewModel<RecordingPresenter>();
  auto screen = makeViewModel<DetailPagesViewModel>(root, pages(0), presenter);
  drain();
  EXPECT_EQ(screen->currentPageIndex.get(), -1);
  screen->childViewModelDidDismiss(DismissMode::manual);
  EXPECT_EQ(presenter->dismissals, std::vector<DismissMode>{DismissMode::manual});

  screen->title = "Ann Lee";
  EXPECT_EQ(screen->titleBar(), "Ann Lee");
  EXPECT_EQ(screen->searchText(), std::nullopt);
  EXPECT_EQ(screen->avatarViewModel(), nullptr);
  EXPECT_EQ(screen->subtitleBar(), std::nullopt);
  EXPECT_EQ(screen->leadingTitleBar(), "");
  screen->contactNumber = "0400 123 456";
  EXPECT_EQ(screen->commandBarContactNumber(), "0400 123 456");
  screen->titleBarLeadingButtonTapped();
  screen->commandBarLeadingButtonTapped();
  screen->search("ann");
  EXPECT_EQ(presenter->dismissals.size(), 1u);
}

TEST_F(DetailPagesViewModelTest, SelectionEventsCompareByTheirItemsAndModes) {
  auto a = std::make_shared<DetailPageItemViewModel>(root);
  auto b = std::make_shared<DetailPageItemViewModel>(root);
  EXPECT_EQ(DetailPageSelectedItem::dismiss(),
            (DetailPageSelectedItem{nullptr, DismissMode::manual}));
  EXPECT_EQ(DetailPageSelectedItem::select(a).dismissMode, DismissMode::none);
  EXPECT_TRUE(DetailPageSelectedItem::select(a).isSelected());
  EXPECT_FALSE(DetailPageSelectedItem::dismiss(DismissMode::autoMode).isSelected());
  EXPECT_EQ(DetailPageSelectedItem::select(a), DetailPageSelectedItem::select(a));
  EXPECT_NE(DetailPageSelectedItem::select(a), DetailPageSelectedItem::select(b));
  EXPECT_NE(DetailPageSelectedItem::select(a), DetailPageSelectedItem{});
}

TEST_F(DetailPagesViewModelTest, ANewPageStartsAtRestInViewMode) {
  auto plain = page(0);
  auto filtering = page(1, false, true);
  auto editing = makeViewModel<TestPage>(root, 2, false, false, nullptr, PageMode::edit);
  EXPECT_EQ(plain->pageMode.get(), PageMode::view);
  EXPECT_EQ(editing->pageMode.get(), PageMode::edit);
  EXPECT_EQ(plain->leadingTitleTexts.get(), std::vector<std::string>{""});
  EXPECT_EQ(plain->trailingTitleTexts.get(), std::vector<std::string>{""});
  EXPECT_EQ(filtering->trailingTitleTexts.get(),
            std::vector<std::string>{uppercased(
                Translatable::localized("listTitleView-filter-title"), Locale::current())});
  EXPECT_EQ(filtering->trailingTitleTexts.get()[0], "FILTER");
  EXPECT_TRUE(plain->isTitleEmpty.get());
  EXPECT_FALSE(plain->selectedItem.get().isSelected());
  EXPECT_FALSE(plain->isRefreshing.get());
  EXPECT_EQ(plain->currentPageIndex.get(), 0);
  EXPECT_EQ(plain->parentViewModel(), nullptr);
  EXPECT_EQ(plain->createPlaceholderItem(3), nullptr);
  EXPECT_EQ(DetailPageViewModel::recordsPerPage, 10);

  auto made = std::make_shared<DetailPageItemViewModel>(root);
  auto withCreator = makeViewModel<TestPage>(
      root, 3, false, false, [&](std::int64_t id) { return id == 3 ? made : nullptr; });
  // The page marks what its creator makes as a placeholder.
  EXPECT_EQ(withCreator->createPlaceholderItem(3), made);
  EXPECT_TRUE(made->isPlaceholder());
  EXPECT_EQ(withCreator->createPlaceholderItem(4), nullptr);
}

TEST_F(DetailPagesViewModelTest, TheTitleOffsetFollowsTheScrollingOnlyOnACollapsingPage) {
  auto collapsing = page(0, true);
  auto still = page(1);
  for (const auto& p : {collapsing, still}) p->headerViewHeight = 200;
  drain();
  struct Case {
    CGFloat offset;
    CGFloat collapsingTitle;
  };
  for (const Case c : {Case{-150, 50}, Case{-260, 0}, Case{40, 240}}) {
    collapsing->adjustedScrollOffset = c.offset;
    still->adjustedScrollOffset = -150;
    drain();
    EXPECT_EQ(collapsing->titleViewOffset.get(), c.collapsingTitle);
    EXPECT_EQ(still->titleViewOffset.get(), 200);
  }
  // A new header height takes the scroll offset of that moment.
  still->headerViewHeight = 100;
  drain();
  EXPECT_EQ(still->titleViewOffset.get(), 0);

  // The section title area adds to the inset; the tab bar does not.
  still->titleViewHeight = 24;
  still->carouselViewHeight = 48;
  drain();
  EXPECT_EQ(still->scrollInsetTop.get(), 124);

  // An equal header height is published but derives nothing again; an
  // equal resting offset derives the title offset again.
  int insets = 0, offsets = 0;
  auto a = still->scrollInsetTop.publisher().dropFirst().sink([&](CGFloat) { ++insets; });
  auto b = still->titleViewOffset.publisher().dropFirst().sink([&](CGFloat) { ++offsets; });
  still->headerViewHeight = 100;
  drain();
  EXPECT_EQ(insets, 0);
  still->titleViewInitialOffset = 100;
  drain();
  EXPECT_EQ(offsets, 1);
}

TEST_F(DetailPagesViewModelTest, SectionTitlesChangeOnlyWhereTheyExistAndDifferentlySo) {
  auto p = page(0);
  int published = 0;
  auto subscription =
      p->leadingTitleTexts.publisher().dropFirst().sink([&](const auto&) { ++published; });
  p->updateLeadingTitleText("Tasks (3)");
  EXPECT_EQ(p->leadingTitleTexts.get(), std::vector<std::string>{"Tasks (3)"});
  // The titles' background follows with the texts, at once.
  EXPECT_FALSE(p->isTitleEmpty.get());
  p->updateLeadingTitleText("Tasks (3)");
  p->updateLeadingTitleText("Other", 1);
  EXPECT_EQ(published, 1);
  p->updateTrailingTitleText("SORT");
  drain();
  EXPECT_FALSE(p->isTitleEmpty.get());  // trailing titles take no part
  p->updateLeadingTitleText("");
  drain();
  EXPECT_TRUE(p->isTitleEmpty.get());
  EXPECT_EQ(p->trailingTitleTexts.get(), std::vector<std::string>{"SORT"});
}

TEST_F(DetailPagesViewModelTest, APullRefreshesOnceAndEndsWhenTheWorkEnds) {
  auto p = page(0);
  drain();
  p->updateRefreshing(true);
  EXPECT_TRUE(p->isRefreshing.get());
  EXPECT_EQ(p->refreshes, 1);
  p->updateRefreshing(false);
  EXPECT_EQ(p->refreshes, 1);

  // Busy and idle again while refreshing: the refresh ends.
  p->updateRefreshing(true);
  AnyCancellable request([] {});
  p->dataSubscriptions.insert(request);
  drain();
  EXPECT_TRUE(p->isRefreshing.get());
  p->dataSubscriptions.erase(request);
  drain();
  EXPECT_FALSE(p->isRefreshing.get());
  EXPECT_EQ(p->refreshes, 2);

  // Idle while not refreshing changes nothing.
  int changes = 0;
  auto subscription = p->isRefreshing.publisher().dropFirst().sink([&](bool) { ++changes; });
  p->dataSubscriptions.insert(request);
  p->dataSubscriptions.erase(request);
  drain();
  EXPECT_EQ(changes, 0);
}

TEST_F(DetailPagesViewModelTest, ASelectionIsDismissedOnce) {
  auto p = page(0);
  auto item = std::make_shared<DetailPageItemViewModel>(root);
  std::vector<DetailPageSelectedItem> events;
  auto subscription = p->selectedItem.publisher().dropFirst().sink(
      [&](const DetailPageSelectedItem& event) { events.push_back(event); });
  p->itemSelected(item);
  p->itemSelected(item);
  p->childViewModelDidDismiss(DismissMode::swipedBack);
  p->childViewModelDidDismiss(DismissMode::swipedBack);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0], events[1]);
  EXPECT_EQ(events[0].item, item);
  EXPECT_EQ(events[2], DetailPageSelectedItem::dismiss(DismissMode::swipedBack));
}

}  // namespace
