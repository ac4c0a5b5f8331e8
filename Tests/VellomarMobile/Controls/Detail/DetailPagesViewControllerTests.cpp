// The paged screen controller with its tab bar and pager: one current
// index kept in step by tab taps and swipes, the measured heights, and the
// push and pop of a selected row's screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIPanGestureRecognizer.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/VellomarMobile/Controls/Detail/DetailTestRoot.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewController.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagesViewController.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"

namespace {

using PagesLog = std::vector<std::string>;

class PlainPage : public DetailPageViewController<DetailPageViewModel> {
 public:
  using DetailPageViewController::DetailPageViewController;
};

// The tab bar and the pager, telling what they are asked.
class LoggingBar : public DetailCarouselBarView {
 public:
  LoggingBar(PagesLog& log, std::vector<DetailCarouselBarViewCellConfiguration> titles)
      : DetailCarouselBarView(std::move(titles), UIColor::black(), UIColor::gray()), log_(log) {}
  void selectItem(std::int64_t index) override {
    log_.push_back("tab " + std::to_string(index));
    DetailCarouselBarView::selectItem(index);
  }

 private:
  PagesLog& log_;
};

class LoggingPager : public DetailPagingViewController {
 public:
  explicit LoggingPager(PagesLog& log)
      : DetailPagingViewController(TransitionStyle::scroll, NavigationOrientation::horizontal),
        log_(log) {}
  void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers,
                          NavigationDirection direction, bool animated,
                          std::function<void(bool)> completion) override {
    log_.push_back(std::string(direction == NavigationDirection::forward ? "slide forward "
                                                                         : "slide reverse ") +
                   controllers.front()->title().value_or(""));
    DetailPagingViewController::setViewControllers(std::move(controllers), direction, animated,
                                                   std::move(completion));
  }

 private:
  PagesLog& log_;
};

class PagedScreen : public DetailPagesViewController<DetailPagesViewModel> {
 public:
  PagedScreen(std::shared_ptr<DetailPagesViewModel> viewModel, PagesLog& log,
              std::shared_ptr<UIView> header = nullptr)
      : DetailPagesViewController(std::move(viewModel)), log_(log), header_(std::move(header)) {
    for (std::size_t i = 0; i < this->viewModel->pageViewModels().size(); ++i) {
      auto page = makeViewController<PlainPage>(this->viewModel->pageViewModels()[i]);
      page->setTitle("page " + std::to_string(i));
      pages_.push_back(page);
    }
  }

  std::vector<DetailCarouselBarViewCellConfiguration> carouselBarTitles() const override {
    std::vector<DetailCarouselBarViewCellConfiguration> titles;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
      titles.push_back({DetailCarouselBarViewCellConfiguration::title{"Tab " + std::to_string(i)}});
    }
    return titles;
  }
  std::shared_ptr<UIView> headerView() override { return header_; }
  Controllers controllers() override { return pages_; }
  std::shared_ptr<UIViewController> viewController(const DetailPageSelectedItem&) override {
    auto screen = std::make_shared<UIViewController>();
    screen->setTitle("detail");
    return screen;
  }

  void carouselBar(DetailCarouselBarView& bar, std::int64_t index) override {
    log_.push_back("tap " + std::to_string(index));
    DetailPagesViewController::carouselBar(bar, index);
  }
  void pagingViewControllerDidSelectPage(DetailPagingViewController& pager,
                                         std::int64_t index) override {
    log_.push_back("report " + std::to_string(index));
    DetailPagesViewController::pagingViewControllerDidSelectPage(pager, index);
  }

 protected:
  std::shared_ptr<DetailCarouselBarView> newCarouselBarView() override {
    return makeView<LoggingBar>(log_, carouselBarTitles());
  }
  std::shared_ptr<DetailPagingViewController> newPagesController() override {
    auto pager = std::make_shared<LoggingPager>(log_);
    pager->didInit();
    return pager;
  }

 private:
  PagesLog& log_;
  std::shared_ptr<UIView> header_;
  Controllers pages_;
};

class DetailPagesViewControllerTest : public testing::Test, protected DetailTestFixture {
 protected:
  void SetUp() override { window->makeKeyAndVisible(); }

  std::shared_ptr<DetailPagesViewModel> model(int pages) {
    std::vector<std::shared_ptr<DetailPageViewModel>> made;
    for (int i = 0; i < pages; ++i) made.push_back(makeViewModel<DetailPageViewModel>(root, i));
    auto screen = makeViewModel<DetailPagesViewModel>(root, made);
    // Subscribed before the screen: each new index is logged first.
    screen->currentPageIndex.publisher()
        .dropFirst()
        .sink([this](std::int64_t index) { log.push_back("index " + std::to_string(index)); })
        .store(subscriptions);
    return screen;
  }
  // A screen of three pages, in a navigation controller in the window,
  // showing page 0.
  std::shared_ptr<PagedScreen> show(std::shared_ptr<UIView> header = nullptr) {
    auto screen = makeViewController<PagedScreen>(model(3), log, std::move(header));
    navigation = std::make_shared<NavigationController>(screen);
    window->setRootViewController(navigation);
    window->layoutIfNeeded();
    settle();
    return screen;
  }
  void settle() {
    for (int i = 0; i < 20; ++i) {
      clock.advance(SchedulerStride::seconds(1));
      RunLoop::main().runUntilIdle();
      window->layoutIfNeeded();
    }
  }
  void swipe(PagedScreen& screen, CGFloat distance) {
    const auto& pan = screen.pagesController()->panGestureRecognizer();
    const auto* view = screen.pagesController()->view().get();
    pan->setTranslation({distance / 2, 0}, view);
    pan->setState(UIGestureRecognizer::State::began);
    pan->setState(UIGestureRecognizer::State::changed);
    pan->setTranslation({distance, 0}, view);
    pan->setState(UIGestureRecognizer::State::changed);
    pan->setState(UIGestureRecognizer::State::ended);
  }

  TestScheduler clock;
  UITesting::ScopedAnimationScheduler animations{clock};
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<NavigationController> navigation;
  PagesLog log;
  CancellableSet subscriptions;
};

TEST_F(DetailPagesViewControllerTest, LoadingSelectsTheFirstTabAndPage) {
  auto screen = show();
  EXPECT_EQ(log,
            (PagesLog{"index 0", "tab 0", "slide forward page 0", "report 0", "index 0", "tab 0"}));
  EXPECT_EQ(screen->viewModel->currentPageIndex.get(), 0);
  EXPECT_EQ(screen->pagesController()->viewControllers().front()->title(), "page 0");
  EXPECT_EQ(screen->carouselBarView()->bar()->indexPathsForSelectedItems(),
            std::vector<IndexPath>{(IndexPath{0, 0})});
  // Without a header the tab bar is the header area.
  EXPECT_EQ(screen->headerTopConstraint(), nullptr);
  EXPECT_EQ(screen->viewModel->headerHeight.get(), 0);
  EXPECT_EQ(screen->viewModel->carouselBarHeight.get(), 40);
}

TEST_F(DetailPagesViewControllerTest, ATapOnATabMovesForwardAndReportsWhenTheSlideEnds) {
  auto screen = show();
  log.clear();
  UITesting::tap(*screen->carouselBarView()->bar()->cellForItem({0, 2}));
  EXPECT_EQ(log, (PagesLog{"tap 2", "index 2", "tab 2", "slide forward page 2"}));
  settle();
  EXPECT_EQ(log, (PagesLog{"tap 2", "index 2", "tab 2", "slide forward page 2", "report 2",
                           "index 2", "tab 2"}));
  EXPECT_EQ(screen->pagesController()->viewControllers().front()->title(), "page 2");
  EXPECT_TRUE(screen->viewModel->pageViewModels()[1]->currentPageIndex.get() == 2);
}

TEST_F(DetailPagesViewControllerTest, ASwipeBackReportsThenSetsItsPageAgainInReverse) {
  auto screen = show();
  screen->viewModel->currentPageIndex = 1;
  settle();
  log.clear();
  swipe(*screen, 300);
  settle();
  EXPECT_EQ(log, (PagesLog{"report 0", "index 0", "tab 0", "slide reverse page 0", "report 0",
                           "index 0", "tab 0"}));
  EXPECT_EQ(screen->pagesController()->viewControllers().front()->title(), "page 0");

  // A swipe that falls back reports nothing; at the first page there is no
  // page before.
  log.clear();
  swipe(*screen, 100);
  settle();
  swipe(*screen, 300);
  settle();
  EXPECT_TRUE(log.empty());
}

TEST_F(DetailPagesViewControllerTest, ThePagerMovesOnlyToAnotherPageThatExists) {
  auto screen = show();
  log.clear();
  const auto& pager = screen->pagesController();
  for (std::int64_t index : {-1, 0, 5}) pager->selectPage(index);
  EXPECT_TRUE(log.empty());
  // Told from outside the screen, the pager slides, reports, and the new
  // index (announced while the old one is still held) sets the same page
  // once more before it comes to rest.
  pager->selectPage(2);
  settle();
  EXPECT_EQ(log, (PagesLog{"slide forward page 2", "report 2", "index 2", "tab 2",
                           "slide forward page 2", "report 2", "index 2", "tab 2"}));

  // Without a paging delegate: nothing shown, no neighbours, no reports.
  auto lone =
      makeDetailPagingViewController(UIPageViewController::TransitionStyle::scroll,
                                     UIPageViewController::NavigationOrientation::horizontal);
  lone->selectPage(1);
  EXPECT_TRUE(lone->viewControllers().empty());
  EXPECT_EQ(lone->viewControllerAfter(*lone, *pager->viewControllers().front()), nullptr);
}

TEST_F(DetailPagesViewControllerTest, AHeaderIsMeasuredOnceAboveTheTabBar) {
  auto header = std::make_shared<UIView>();
  header->heightAnchor().constraintEqualToConstant(180)->setActive(true);
  auto screen = show(header);
  EXPECT_EQ(screen->viewModel->headerHeight.get(), 180);
  EXPECT_EQ(screen->viewModel->carouselBarHeight.get(), 40);
  EXPECT_NE(screen->headerTopConstraint(), nullptr);
  const CGRect bar =
      screen->carouselBarView()->convertTo(screen->carouselBarView()->bounds(), window.get());
  EXPECT_EQ(bar.minY(), header->convertTo(header->bounds(), window.get()).maxY());
  // Every page hears of the header and rests below it.
  for (const auto& page : screen->viewModel->pageViewModels()) {
    EXPECT_EQ(page->headerViewHeight.get(), 180);
    EXPECT_EQ(page->scrollInsetTop.get(), 180);
  }
}

TEST_F(DetailPagesViewControllerTest, ASelectionPushesOnceAndADismissalPopsUnlessAuto) {
  auto screen = show();
  const auto& page = screen->viewModel->pageViewModels()[0];
  auto item = std::make_shared<DetailPageItemViewModel>(root);
  page->itemSelected(item);
  page->itemSelected(item);
  settle();
  ASSERT_EQ(navigation->viewControllers().size(), 2u);
  EXPECT_EQ(navigation->topViewController()->title(), "detail");
  EXPECT_TRUE(screen->viewModel->isShowingDetail.get());

  // `auto`: the navigation already took the screen away; nothing is popped.
  page->childViewModelDidDismiss(DismissMode::autoMode);
  settle();
  EXPECT_FALSE(screen->viewModel->isShowingDetail.get());
  EXPECT_EQ(navigation->viewControllers().size(), 2u);

  page->itemSelected(item);
  settle();
  ASSERT_EQ(navigation->viewControllers().size(), 3u);
  page->childViewModelDidDismiss(DismissMode::manual);
  settle();
  EXPECT_EQ(navigation->viewControllers().size(), 2u);
  EXPECT_FALSE(screen->viewModel->isShowingDetail.get());
}

TEST_F(DetailPagesViewControllerTest, AfterASwipeBackThePagedScreenItselfStays) {
  auto screen = makeViewController<PagedScreen>(model(3), log);
  navigation = std::make_shared<NavigationController>(std::make_shared<UIViewController>());
  window->setRootViewController(navigation);
  navigation->pushViewController(screen, false);
  settle();
  const auto& page = screen->viewModel->pageViewModels()[0];
  page->itemSelected(std::make_shared<DetailPageItemViewModel>(root));
  settle();
  ASSERT_EQ(navigation->viewControllers().size(), 3u);
  navigation->popViewController(false);  // the swipe took the child away
  page->childViewModelDidDismiss(DismissMode::swipedBack);
  settle();
  ASSERT_EQ(navigation->viewControllers().size(), 2u);
  EXPECT_EQ(navigation->topViewController(), screen.get());
  EXPECT_FALSE(screen->viewModel->isShowingDetail.get());
}

TEST_F(DetailPagesViewControllerTest, ThePhotoZoomsOutOfTheTransitionViewAndBack) {
  auto screen = show();
  auto shown = std::make_shared<UIViewController>();
  UIViewController& photo = *shown;
  // With no transition view the zoom starts where the animator last had it.
  auto animator = screen->animationControllerForPresented(photo, *screen, *screen);
  EXPECT_EQ(animator, screen->transition());
  EXPECT_EQ(screen->transition()->originFrame, CGRect{});
  EXPECT_TRUE(screen->transition()->isPresenting);

  auto avatar = std::make_shared<UIView>(CGRect{16, 16, 48, 48});
  screen->carouselBarView()->addSubview(avatar);
  avatar->setAlpha(0);
  screen->setTransitionView(avatar);
  screen->animationControllerForPresented(photo, *screen, *screen);
  EXPECT_EQ(screen->transition()->originFrame,
            avatar->superview()->convertTo(avatar->frame(), screen->view().get()));
  screen->animationControllerForDismissed(photo);
  EXPECT_FALSE(screen->transition()->isPresenting);
  screen->transition()->dismissCompletionAnimation(true);
  EXPECT_EQ(avatar->alpha(), 1);
  EXPECT_NE(screen->presentationControllerForPresented(photo, screen.get(), *screen), nullptr);
}

TEST_F(DetailPagesViewControllerTest, WithoutPagesNothingIsSelectedOrShown) {
  auto screen = makeViewController<PagedScreen>(model(0), log);
  window->setRootViewController(screen);
  window->layoutIfNeeded();
  settle();
  EXPECT_EQ(screen->viewModel->currentPageIndex.get(), -1);
  EXPECT_TRUE(screen->pagesController()->viewControllers().empty());
  EXPECT_EQ(screen->carouselBarView()->bar()->numberOfItems(0), 0);
  EXPECT_TRUE(log.empty());
}

}  // namespace
