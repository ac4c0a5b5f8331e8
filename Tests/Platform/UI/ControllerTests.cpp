// View controllers: loading, containment and the appearance callbacks it
// brings, the responder chain, size changes, safe areas, and the pager.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/Reactive/Scheduler.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIPageViewController.h"
#include "Platform/UI/UIPanGestureRecognizer.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Platform/UI/LoggingController.h"
#include "Tests/Platform/UI/Printing.h"

namespace {

using ::testing::ElementsAre;
using Log = std::vector<std::string>;

// The controllers of a test write to one log, so the order of callbacks between parent and child
// can be compared as well as the callbacks of each. A new fixture is built for each test, so the
// log starts empty.
class ControllerTest : public ::testing::Test {
 protected:
  // The window is visible before a test sets a root, so setRootViewController brings the
  // appearance callbacks at once, with nothing further to run.
  void SetUp() override { window->makeKeyAndVisible(); }
  std::shared_ptr<LoggingController> screen(const std::string& name) {
    return std::make_shared<LoggingController>(name, log);
  }
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<Log> log = std::make_shared<Log>();
};

TEST_F(ControllerTest, ChildrenAddedOnScreenAppearAndRemovedOnesDisappear) {
  auto parent = screen("P");
  window->setRootViewController(parent);
  auto child = screen("C");
  // Drops what P wrote while loading and appearing, since ElementsAre below accepts no entries
  // besides C's.
  log->clear();

  // The containment steps of an embedding: add, put the view in, tell it.
  parent->addChild(child);
  // The first call of child->view() loads the view, which is why viewDidLoad comes ahead of the
  // appearance entries.
  parent->view()->addSubview(child->view());
  child->didMove(parent.get());
  EXPECT_THAT(*log, ElementsAre("C viewDidLoad", "C viewWillAppear", "C viewDidAppear"));
  EXPECT_EQ(parent->children().back(), child);
  EXPECT_EQ(child->parent(), parent.get());
  log->clear();

  // The reverse of the embedding: the child is told while it still has its parent, then the view
  // goes, then the containment. The test's own pointer keeps the child alive for the parent()
  // check at the end.
  child->willMove(nullptr);
  child->view()->removeFromSuperview();
  child->removeFromParent();
  EXPECT_THAT(*log, ElementsAre("C viewWillDisappear", "C viewDidDisappear"));
  EXPECT_TRUE(parent->children().empty());
  EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(ControllerTest, ContainersForwardAppearanceToChildrenInTheirView) {
  auto parent = screen("P");
  auto shown = screen("S"), elsewhere = screen("E");
  parent->addChild(shown);
  parent->view()->addSubview(shown->view());
  shown->didMove(parent.get());
  parent->addChild(elsewhere);  // its view is not in the parent's
  // P and S have loaded their views by now through view(), so clearing here leaves only appearance
  // entries for the lists below.
  log->clear();

  window->setRootViewController(parent);
  // The parent comes before the child within each phase, and both get the will call before either
  // gets the did call. E is a child too but writes nothing: being contained is not enough without
  // a view inside the parent's.
  EXPECT_THAT(*log, ElementsAre("P viewWillAppear", "S viewWillAppear", "P viewDidAppear",
                                "S viewDidAppear"));
  log->clear();
  window->setRootViewController(nullptr);
  EXPECT_THAT(*log, ElementsAre("P viewWillDisappear", "S viewWillDisappear", "P viewDidDisappear",
                                "S viewDidDisappear"));
}

TEST_F(ControllerTest, ResponderChainRunsThroughViewsAndControllers) {
  auto parent = screen("P");
  window->setRootViewController(parent);
  auto child = screen("C");
  parent->addChild(child);
  parent->view()->addSubview(child->view());
  child->didMove(parent.get());
  auto leaf = std::make_shared<UIView>();
  child->view()->addSubview(leaf);

  std::vector<const UIResponder*> chain;
  // The walk ends at a null next(), so the exact list below also checks that nothing follows the
  // window.
  for (const UIResponder* r = leaf.get(); r; r = r->next()) chain.push_back(r);
  // A plain view hands on to its superview, but a controller's own view goes to that controller
  // first, and the controller then goes on to the view around its view.
  EXPECT_THAT(chain, ElementsAre(leaf.get(), child->view().get(), child.get(), parent->view().get(),
                                 parent.get(), window.get()));
}

TEST_F(ControllerTest, LayoutAndSizeChangesReachTheControllers) {
  class Measuring : public LoggingController {
   public:
    using LoggingController::LoggingController;
    void viewDidLayoutSubviews() override { write("laid out " + view()->bounds().description()); }
    void viewWillTransition(
        CGSize size,
        const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator) override {
      // Written before the base call, which passes the size on to the children; the other way
      // round, C's entry would come ahead of R's.
      write("will be " + size.description());
      LoggingController::viewWillTransition(size, coordinator);
    }
  };
  auto root = std::make_shared<Measuring>("R", log);
  auto child = std::make_shared<Measuring>("C", log);
  // The child's view is not put into the root's, so the size change has to reach it through
  // containment alone.
  root->addChild(child);
  window->setRootViewController(root);
  // Settles the first layout so that its entries go with the clear, and a later "laid out" can
  // only come from the new frame.
  window->layoutIfNeeded();
  log->clear();
  // Turns 390 by 844 into 844 by 390. The "will be" entries are read before the next layout, so
  // they must be written during this call.
  window->setFrame({0, 0, 844, 390});
  const CGSize landscape{844, 390};
  EXPECT_EQ(log->front(), "R will be " + landscape.description());
  EXPECT_EQ((*log)[1], "C will be " + landscape.description());
  window->layoutIfNeeded();
  EXPECT_EQ(log->back(), "R laid out " + CGRect({0, 0}, landscape).description());
}

TEST_F(ControllerTest, AdditionalSafeAreaInsetsAddToTheWindows) {
  window->setSafeAreaInsets({47, 0, 34, 0});
  auto root = screen("R");
  window->setRootViewController(root);
  root->setAdditionalSafeAreaInsets({0, 0, 49, 0});
  window->layoutIfNeeded();
  // The bottom adds up, 34 + 49 = 83, while the top keeps the window's 47.
  EXPECT_EQ(root->view()->safeAreaInsets(), (UIEdgeInsets{47, 0, 83, 0}));
  auto inner = std::make_shared<UIView>(CGRect{0, 400, 390, 444});
  root->view()->addSubview(inner);
  // Insets count only where the view reaches under them: inner starts at 400, well below the top
  // 47, and ends at 400 + 444 = 844, the window's bottom edge, so it gets all 83 there.
  EXPECT_EQ(inner->safeAreaInsets(), (UIEdgeInsets{0, 0, 83, 0}));
}

// Pages 0 to 2 in order, with what the pager reports.
class Pages : public UIPageViewControllerDataSource, public UIPageViewControllerDelegate {
 public:
  // In the initializer the outer name is the member and the inner one the parameter, which hides
  // the member.
  explicit Pages(std::vector<std::shared_ptr<UIViewController>> pages) : pages(std::move(pages)) {}
  std::shared_ptr<UIViewController> viewControllerBefore(UIPageViewController&,
                                                         UIViewController& page) override {
    const int i = indexOf(page);
    // Null for the first page and also for an unknown one, whose index is -1.
    return i > 0 ? pages[i - 1] : nullptr;
  }
  std::shared_ptr<UIViewController> viewControllerAfter(UIPageViewController&,
                                                        UIViewController& page) override {
    const int i = indexOf(page);
    // Without the check for i >= 0 an unknown page, at -1, would be followed by page 0.
    return i >= 0 && i + 1 < static_cast<int>(pages.size()) ? pages[i + 1] : nullptr;
  }
  void didFinishAnimating(UIPageViewController& pager, bool,
                          const std::vector<std::shared_ptr<UIViewController>>&,
                          bool completed) override {
    // One entry for each reported swipe: the index of the page shown afterwards, or -1 when the
    // swipe did not complete.
    finished.push_back(completed ? indexOf(*pager.viewControllers().front()) : -1);
  }
  int indexOf(const UIViewController& page) const {
    for (std::size_t i = 0; i < pages.size(); ++i) {
      if (pages[i].get() == &page) return static_cast<int>(i);
    }
    return -1;
  }
  std::vector<std::shared_ptr<UIViewController>> pages;
  std::vector<int> finished;
};

TEST_F(ControllerTest, PagerSetsPagesFromCodeAndFollowsSwipes) {
  auto pager =
      std::make_shared<UIPageViewController>(UIPageViewController::TransitionStyle::scroll);
  auto pages = std::make_shared<Pages>(
      std::vector<std::shared_ptr<UIViewController>>{screen("0"), screen("1"), screen("2")});
  pager->setDataSource(pages);
  pager->setDelegate(pages);
  window->setRootViewController(pager);

  TestScheduler scheduler;
  {
    // In force only within this block; the drags further down are checked without advancing the
    // scheduler.
    UITesting::ScopedAnimationScheduler clock(scheduler);
    std::optional<bool> done;
    pager->setViewControllers({pages->pages[0]}, UIPageViewController::NavigationDirection::forward,
                              true, [&](bool finished) { done = finished; });
    // Asks whether the optional is still empty, that is, whether the completion has yet to run,
    // not whether it was given false.
    EXPECT_FALSE(done);
    scheduler.advance(SchedulerStride::seconds(1));
    EXPECT_EQ(done, true);
  }
  EXPECT_EQ(pager->viewControllers().front(), pages->pages[0]);
  EXPECT_EQ(pages->pages[0]->parent(), pager.get());
  EXPECT_TRUE(pages->finished.empty());  // pages set from code are not reported

  // The finger moves 200 points, and half of the 390 wide window is 195.
  UITesting::drag(*window, {300, 400}, {100, 400});  // past half the width: to page 1
  // Only 50 points of the 195 needed.
  UITesting::drag(*window, {300, 400}, {250, 400});  // released early: stays on page 1
  UITesting::drag(*window, {100, 400}, {300, 400});  // back to page 0
  UITesting::drag(*window, {100, 400}, {300, 400});  // nothing before page 0
  // Four drags but three entries: the last had no page to go to and is not reported.
  EXPECT_THAT(pages->finished, ElementsAre(1, -1, 0));
  EXPECT_EQ(pager->viewControllers().front(), pages->pages[0]);
  // A page swiped away is no longer contained by the pager, though the data source still holds it.
  EXPECT_EQ(pages->pages[1]->parent(), nullptr);
  EXPECT_EQ(pages->pages[0]->view()->frame(), window->bounds());
  // Page 1 appeared, began to leave in the released swipe and came back, then left.
  EXPECT_EQ(std::count(log->begin(), log->end(), "1 viewWillDisappear"), 2);
  EXPECT_EQ(std::count(log->begin(), log->end(), "1 viewDidAppear"), 2);
  EXPECT_EQ(std::count(log->begin(), log->end(), "1 viewDidDisappear"), 1);
}

TEST_F(ControllerTest, PagerOffScreenSetsItsPagesWithoutASlide) {
  auto pager =
      std::make_shared<UIPageViewController>(UIPageViewController::TransitionStyle::scroll);
  auto pages = std::make_shared<Pages>(
      std::vector<std::shared_ptr<UIViewController>>{screen("0"), screen("1")});
  pager->setDataSource(pages);
  pager->setDelegate(pages);
  // Loads the pager's view while it is in no window, so the animated change below has no screen to
  // slide on.
  pager->loadViewIfNeeded();

  TestScheduler scheduler;
  UITesting::ScopedAnimationScheduler clock(scheduler);
  std::optional<bool> done;
  pager->setViewControllers({pages->pages[0]}, UIPageViewController::NavigationDirection::forward,
                            true, [&](bool finished) { done = finished; });
  scheduler.advance();  // no time passes
  EXPECT_EQ(done, true);

  // Shown, it follows a swipe at once: none is taken for one mid-slide.
  window->setRootViewController(pager);
  UITesting::drag(*window, {300, 400}, {100, 400});
  // The clock lasts to the end of this test, so time is let pass for the swipe to settle before
  // its report is checked.
  scheduler.advance(SchedulerStride::seconds(1));
  EXPECT_THAT(pages->finished, ElementsAre(1));
}

}  // namespace
