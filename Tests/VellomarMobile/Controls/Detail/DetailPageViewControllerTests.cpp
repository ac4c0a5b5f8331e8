// A list page's controller and its section title views: the inset and
// resting offset, row reloads, busy and refresh, scroll reporting, and
// the titles' texts, filter button and busy indicator.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIActivityIndicatorView.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIPanGestureRecognizer.h"
#include "Platform/UI/UIRefreshControl.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/VellomarMobile/Controls/Detail/DetailListRows.h"
#include "Tests/VellomarMobile/Controls/Detail/DetailTestRoot.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTitleView.h"

namespace {

// Drives a list page through its view model's published values and through simulated touches. In
// one direction a test sets a value on the model, drains the run loop and reads the table, the
// refresh control or the section titles; in the other it scrolls, pulls or taps and reads the
// result from the model. Requests are stood for by empty subscriptions put in the model's
// dataSubscriptions, which make it busy until they are erased. The title view tests share the
// fixture but build their headers straight over a model, with no page.
class ReloadLog : public DetailPageTableView {
 public:
  using DetailPageTableView::DetailPageTableView;
  void reloadRows(const std::vector<IndexPath>& rows, RowAnimation animation) override {
    reloads.push_back(rows);
    // Checked here so that an animated row reload fails whichever test causes it.
    EXPECT_EQ(animation, RowAnimation::none);
    DetailPageTableView::reloadRows(rows, animation);
  }
  std::vector<std::vector<IndexPath>> reloads;
};

using Page = TextListPage<ReloadLog>;

class DetailPageViewControllerTest : public testing::Test, protected DetailTestFixture {
 protected:
  void SetUp() override { window->makeKeyAndVisible(); }

  std::shared_ptr<Page> show(bool filters = false, bool refreshable = true) {
    auto model = makeViewModel<TextListPageViewModel>(root, 0, filters);
    auto page = makeViewController<Page>(model);
    // Set before the page becomes the window's root, so that the choice is in place by the first
    // layout.
    page->refreshable = refreshable;
    window->setRootViewController(page);
    window->layoutIfNeeded();
    drain();
    return page;
  }
  // The run loop goes first: values delivered there change the views, and the layout after it
  // brings their frames up to date for the checks.
  void drain() {
    RunLoop::main().runUntilIdle();
    window->layoutIfNeeded();
  }
  std::vector<ListItemRef<TextRowItem>> rows(int count) {
    std::vector<ListItemRef<TextRowItem>> made;
    for (int i = 0; i < count; ++i) {
      made.push_back(std::make_shared<TextRowItem>(root, "Row " + std::to_string(i)));
    }
    return made;
  }

  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
};

TEST_F(DetailPageViewControllerTest, TheTableRestsBelowTheInsetItsViewModelPublishes) {
  auto page = show();
  const auto& table = page->table();
  EXPECT_EQ(table->superview(), page->view().get());
  EXPECT_EQ(table->frame(), page->view()->bounds());
  EXPECT_EQ(page->view()->backgroundColor(), Colors::backgroundLists());
  // With no header height published the top inset is zero; the bottom one is already reduced by
  // the height of a list title.
  EXPECT_EQ(table->contentInset(),
            (UIEdgeInsets{0, 0, Sizes::scrollInsetBottom - Sizes::listTitleHeight, 0}));

  // The header's height becomes the top inset, and the table moves to minus that height, so the
  // first row starts just below the header.
  page->viewModel->headerViewHeight = 120;
  drain();
  EXPECT_EQ(table->contentInset().top, 120);
  EXPECT_EQ(table->contentOffset(), (CGPoint{0, -120}));

  // The same inset again puts the content back at its rest again.
  page->viewModel->state = TextRowState().append({.records = rows(40), .filter = "", .total = 40});
  drain();
  table->setContentOffset({0, 300});
  // This value equals the inset already in force. If repeats were dropped on the way to the table,
  // the list would stay at 300.
  page->viewModel->scrollInsetTop = 120;
  drain();
  EXPECT_EQ(table->contentOffset(), (CGPoint{0, -120}));
}

TEST_F(DetailPageViewControllerTest, ScrollingIsReportedFromTheRestingOffset) {
  auto page = show();
  page->viewModel->headerViewHeight = 100;
  page->viewModel->state = TextRowState().append({.records = rows(40), .filter = "", .total = 40});
  drain();
  const auto& table = page->table();
  table->setContentOffset({0, -100});
  // The reported value is -(offset + top inset). With an inset of 100, rest at -100 gives 0,
  // scrolling on to -70 gives -30, and pulling down to -110 gives 10.
  EXPECT_EQ(page->viewModel->adjustedScrollOffset.get(), 0);
  table->setContentOffset({0, -70});
  EXPECT_EQ(page->viewModel->adjustedScrollOffset.get(), -30);
  table->setContentOffset({0, -110});
  EXPECT_EQ(page->viewModel->adjustedScrollOffset.get(), 10);
}

TEST_F(DetailPageViewControllerTest, RequestedRowsAreReloadedOncePerNewList) {
  auto page = show();
  page->viewModel->state = TextRowState().append({.records = rows(10), .filter = "", .total = 10});
  drain();
  page->viewModel->reloadItemIndexes = std::vector<std::int64_t>{3, 5};
  drain();
  // The same list again adds no reload, unlike a repeated inset, which does act. The empty list
  // after it differs from the last one and so goes through.
  page->viewModel->reloadItemIndexes = std::vector<std::int64_t>{3, 5};
  drain();
  page->viewModel->reloadItemIndexes = std::vector<std::int64_t>{};
  drain();
  // The first, empty list when the page was made; then one reload per list.
  const auto& reloads = page->table()->reloads;
  ASSERT_EQ(reloads.size(), 3u);
  EXPECT_TRUE(reloads[0].empty());
  EXPECT_EQ(reloads[1], (std::vector<IndexPath>{{0, 3}, {0, 5}}));
  EXPECT_TRUE(reloads[2].empty());
}

TEST_F(DetailPageViewControllerTest, ABusyPageIgnoresTouchesAndAPullRefreshesOnce) {
  auto page = show();
  // The subscription does nothing; being in the set is what makes the page busy. The page has no
  // rows yet, which is why it stops taking touches.
  AnyCancellable request([] {});
  page->viewModel->dataSubscriptions.insert(request);
  drain();
  EXPECT_FALSE(page->view()->isUserInteractionEnabled());
  page->viewModel->dataSubscriptions.erase(request);
  drain();
  EXPECT_TRUE(page->view()->isUserInteractionEnabled());

  page->viewModel->state = TextRowState().append({.records = rows(20), .filter = "", .total = 20});
  drain();
  const auto& control = page->table()->refreshControl();
  ASSERT_EQ(control, page->refreshControl());
  EXPECT_EQ(control->transform(), CGAffineTransform::makeScale(0.65, 0.65));
  UITesting::drag(*window, {200, 200}, {200, 500});
  // Checked before draining: the pull reaches the view model during the drag itself.
  EXPECT_EQ(page->viewModel->refreshes, 1);
  EXPECT_TRUE(page->viewModel->isRefreshing.get());
  drain();
  EXPECT_TRUE(control->isRefreshing());  // until the view model says otherwise
  page->viewModel->updateRefreshing(false);
  drain();
  EXPECT_FALSE(control->isRefreshing());
}

// A busy list ignores touches only while it shows no rows: once rows are on
// screen it moves under a drag, and a tap on a row selects it, whatever is
// in flight. The first page lands while its request still counts, and the
// table asks for the next one from within it.
TEST_F(DetailPageViewControllerTest, AListShowingRowsTakesTouchesWhateverIsInFlight) {
  // Both overrides leave their request in flight until the test erases it, so the model stays busy
  // for as long as a step needs.
  struct PagingModel : TextListPageViewModel {
    using TextListPageViewModel::TextListPageViewModel;
    void searchNext() override {
      ++nextPages;
      dataSubscriptions.insert(nextPage);
    }
    void searchRefresh() override {
      ++refreshes;
      dataSubscriptions.insert(refresh);
    }
    AnyCancellable nextPage{[] {}}, refresh{[] {}};
  };
  auto model = makeViewModel<PagingModel>(root, 0);
  auto page = makeViewController<Page>(model);
  window->setRootViewController(page);
  drain();
  const auto& table = page->table();
  const auto takesTouches = [&](const char* while_) {
    SCOPED_TRACE(while_);
    // Without a request in flight the checks below would prove nothing about a busy list.
    ASSERT_TRUE(model->isBusy.get());
    EXPECT_FALSE(model->ignoresTouches.get());
    EXPECT_TRUE(page->view()->isUserInteractionEnabled());
    const CGFloat before = table->contentOffset().y;
    UITesting::drag(*window, {200, 600}, {200, 300});
    drain();
    // The finger moves 300 points; asking for just over 200 leaves room for the distance spent
    // before the pan is recognized.
    EXPECT_GT(table->contentOffset().y, before + 200);
    // Put back so that the tap below lands among the same rows and the next call starts from the
    // same place.
    table->setContentOffset({0, before});
    drain();
    // Clears the selection left by an earlier call, which would otherwise pass for this tap's.
    model->selectedItem = DetailPageSelectedItem{};
    UITesting::tap(*window, {200, 80});
    EXPECT_TRUE(model->selectedItem.get().isSelected());
  };

  AnyCancellable firstPage([] {});
  model->dataSubscriptions.insert(firstPage);
  drain();
  EXPECT_TRUE(model->ignoresTouches.get());
  EXPECT_FALSE(page->view()->isUserInteractionEnabled());

  // Ten of 60 rows arrive while firstPage is still in the set, and taking them in makes the table
  // ask for the next page.
  model->state = TextRowState().append({.records = rows(10), .filter = "a", .total = 60});
  drain();
  ASSERT_EQ(model->nextPages, 1);
  takesTouches("the first page's request still counted");
  model->dataSubscriptions.erase(firstPage);
  drain();
  takesTouches("the next page loading");
  model->updateRefreshing(true);
  drain();
  ASSERT_EQ(model->refreshes, 1);
  takesTouches("a refresh and the next page loading");
  AnyCancellable mutation([] {});
  // Added before the other two are erased, so the model doesn't fall idle in between.
  model->dataSubscriptions.insert(mutation);
  model->dataSubscriptions.erase(model->nextPage);
  model->dataSubscriptions.erase(model->refresh);
  drain();
  takesTouches("a row's mutation being sent");

  // A new search takes the rows away: busy with none, the list ignores
  // touches until it is idle or shows rows again.
  model->state = TextRowState(TextRowState::searching{});
  // The mutation is still in flight, so the model is busy and now has no rows to show.
  drain();
  EXPECT_FALSE(page->view()->isUserInteractionEnabled());
  model->dataSubscriptions.removeAll();
  drain();
  EXPECT_TRUE(page->view()->isUserInteractionEnabled());
}

TEST_F(DetailPageViewControllerTest, APageThatDoesNotRefreshShowsNoControl) {
  auto page = show(false, false);
  EXPECT_EQ(page->table()->refreshControl(), nullptr);
  // The control exists all the same; it just isn't attached to the table.
  EXPECT_NE(page->refreshControl(), nullptr);
  EXPECT_EQ(page->refreshControl()->transform(), CGAffineTransform::makeScale(0.65, 0.65));
}

TEST_F(DetailPageViewControllerTest, SectionTitleViewsAreMadeInOrderAndKept) {
  auto page = show();
  // Asking for section 1 first also makes section 0, so a view's place in the cache equals its
  // section index.
  auto second = page->sectionTitleView(1);
  ASSERT_EQ(page->titleViewCache().size(), 2u);
  EXPECT_EQ(page->titleViewCache()[1], second);
  EXPECT_EQ(page->titleViewCache()[0]->sectionIndex(), 0);
  EXPECT_EQ(page->sectionTitleView(1), second);
  EXPECT_EQ(page->titleViewCache().size(), 2u);
}

TEST_F(DetailPageViewControllerTest, InANavigationTheSwipeBackGoesFirst) {
  auto model = makeViewModel<TextListPageViewModel>(root, 0);
  auto page = makeViewController<Page>(model);
  auto navigation = std::make_shared<NavigationController>(page);
  window->setRootViewController(navigation);
  window->layoutIfNeeded();
  drain();
  const auto& pop = navigation->interactivePopGestureRecognizer();
  EXPECT_EQ(pop->delegate().lock().get(), static_cast<UIGestureRecognizerDelegate*>(page.get()));
  UIGestureRecognizer other;
  // True makes the other recognizer wait until the swipe back has failed.
  EXPECT_TRUE(page->shouldBeRequiredToFailBy(*pop, other));
}

// MARK: Section title views

class DetailPageTitleViewTest : public DetailPageViewControllerTest {};

TEST_F(DetailPageTitleViewTest, TextsComeFromTheTitleListsAtTheHeadersSection) {
  auto model = makeViewModel<TextListPageViewModel>(root, 0, true);
  auto first = makeView<DetailPageTitleView>(model, 0);
  testing::internal::CaptureStdout();
  // The title lists have no entry for section 1, so this header reports the range error and ends
  // up with no leading text, where the first has an empty one.
  auto second = makeView<DetailPageTitleView>(model, 1);
  drain();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Section Index range error\nSection Index range error\n");
  EXPECT_EQ(first->leadingTitleView()->text(), "");
  EXPECT_EQ(first->trailingTitleView()->title(UIControl::State::normal()), "FILTER");
  EXPECT_FALSE(first->trailingTitleView()->isHidden());
  EXPECT_FALSE(first->trailingTitleImage()->isHidden());
  EXPECT_TRUE(second->trailingTitleView()->isHidden());
  EXPECT_EQ(second->leadingTitleView()->text(), std::nullopt);
  EXPECT_EQ(first->backgroundColor(), UIColor::clear());

  model->updateLeadingTitleText("Tasks (3)");
  drain();
  EXPECT_EQ(first->leadingTitleView()->text(), "Tasks (3)");
  // The header is clear while its leading title is empty and takes the list's background once
  // there is text.
  EXPECT_EQ(first->backgroundColor(), Colors::backgroundLists());

  first->trailingTitleView()->sendActions(UIControl::Event::touchUpInside());
  // The tap carries the section of the header it came from.
  EXPECT_EQ(model->trailingTaps, std::vector<std::int64_t>{0});

  // Without a filter no header shows the trailing title.
  auto plain = makeViewModel<TextListPageViewModel>(root, 1);
  plain->updateTrailingTitleText("SORT");
  auto header = makeView<DetailPageTitleView>(plain, 0, 24);
  drain();
  EXPECT_TRUE(header->trailingTitleView()->isHidden());
  EXPECT_TRUE(header->trailingTitleImage()->isHidden());
  header->setFrame({0, 0, 390, 40});
  header->layoutIfNeeded();
  EXPECT_EQ(header->leadingTitleView()->frame().minX(), 24);
}

TEST_F(DetailPageTitleViewTest, TheBusyIndicatorShowsInTheFirstSectionUnlessARefreshShows) {
  auto model = makeViewModel<TextListPageViewModel>(root, 0);
  auto first = makeView<DetailPageTitleView>(model, 0);
  // Captured only to keep the range messages of the section 1 header out of the test output; the
  // text is dropped below.
  testing::internal::CaptureStdout();
  auto second = makeView<DetailPageTitleView>(model, 1);
  AnyCancellable request([] {});
  model->dataSubscriptions.insert(request);
  drain();
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(first->progressView()->isAnimating());
  EXPECT_EQ(first->progressView()->alpha(), 1);
  EXPECT_TRUE(second->progressView()->isAnimating());
  // Both indicators spin; the second section's is hidden by its alpha alone.
  EXPECT_EQ(second->progressView()->alpha(), 0);

  model->dataSubscriptions.erase(request);
  drain();
  EXPECT_FALSE(first->progressView()->isAnimating());

  // While a refresh shows its own progress, busy changes leave them.
  model->isRefreshing = true;
  model->dataSubscriptions.insert(request);
  drain();
  EXPECT_FALSE(first->progressView()->isAnimating());
  EXPECT_FALSE(second->progressView()->isAnimating());
}

}  // namespace
