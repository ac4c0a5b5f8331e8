// Navigation stacks: push and pop with their appearance callbacks and
// delegate, the bar and the safe area under it, and the swipe back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/Reactive/Scheduler.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIBarButtonItem.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UINavigationBar.h"
#include "Platform/UI/UINavigationController.h"
#include "Platform/UI/UINavigationItem.h"
#include "Platform/UI/UIPanGestureRecognizer.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UIViewControllerTransitioning.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Platform/UI/LoggingController.h"
#include "Tests/Platform/UI/Printing.h"

namespace {

using ::testing::ElementsAre;
using Log = std::vector<std::string>;

// Registers for the end of the swipe's interaction on every call of the
// gesture, the way screens learn that a swipe back went through.
struct SwipeWatcher {
  // Not owned, and dereferenced unchecked in gestureChanged, so showStack sets it before adding
  // the watcher as a target.
  UINavigationController* navigation = nullptr;
  // False means the swipe went through. Registering again on later calls of the same gesture can
  // leave several equal entries for one swipe.
  std::vector<bool> cancelled;

  void gestureChanged() {
    UIViewController* top = navigation->topViewController();
    const auto coordinator = top ? top->transitionCoordinator() : nullptr;
    // With no transition running there is no coordinator, and the call registers nothing.
    if (!coordinator) return;
    coordinator->notifyWhenInteractionChanges(
        [this](const UIViewControllerTransitionCoordinatorContext& context) {
          // The callback holds a plain `this`, so the watcher has to outlive the transition; the
          // fixture's shared pointer sees to that.
          cancelled.push_back(context.isCancelled());
        });
  }
};

class NavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The top inset of 47 and the bottom one of 34 are the base of the frames and safe areas
    // expected below, such as 47 + 44 = 91 under the bar.
    window->setSafeAreaInsets({47, 0, 34, 0});
    window->makeKeyAndVisible();
  }

  // The name doubles as the title, so the bar's title and back button can be checked with the same
  // letters as the log.
  std::shared_ptr<LoggingController> screen(const std::string& name) {
    auto controller = std::make_shared<LoggingController>(name, log);
    controller->setTitle(name);
    return controller;
  }

  // A stack A, B, C on screen, the log emptied.
  void showStack() {
    navigation = std::make_shared<UINavigationController>(a);
    window->setRootViewController(navigation);
    // Pushed without animation, so that no transition is under way when a test starts its own.
    navigation->pushViewController(b, false);
    navigation->pushViewController(c, false);
    window->layoutIfNeeded();
    watcher->navigation = navigation.get();
    navigation->interactivePopGestureRecognizer()->addTarget(watcher,
                                                             &SwipeWatcher::gestureChanged);
    // Drops the entries of loading and of the two pushes; the tests compare the whole log and
    // would otherwise see those first.
    log->clear();
  }

  // Plain pointers, for comparing with a.get() and the like; they are borrowed from the
  // controllers the fixture keeps alive.
  std::vector<UIViewController*> stack() const {
    std::vector<UIViewController*> controllers;
    for (const auto& c : navigation->viewControllers()) controllers.push_back(c.get());
    return controllers;
  }

  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<Log> log = std::make_shared<Log>();
  // Has to stay below `log`: members are initialized in the order of declaration, and screen()
  // hands the log to each controller.
  std::shared_ptr<LoggingController> a = screen("A"), b = screen("B"), c = screen("C");
  std::shared_ptr<UINavigationController> navigation;
  std::shared_ptr<SwipeWatcher> watcher = std::make_shared<SwipeWatcher>();
};

TEST_F(NavigationTest, PushAndPopSendAppearanceCallbacksInOrder) {
  navigation = std::make_shared<UINavigationController>(a);
  window->setRootViewController(navigation);
  // The window is already visible, so setting the root is enough to load A and make it appear.
  EXPECT_THAT(*log, ElementsAre("A viewDidLoad", "A viewWillAppear", "A viewDidAppear"));
  log->clear();

  navigation->pushViewController(b, true);
  // The "did" callbacks are expected as soon as the call returns: with no test scheduler
  // installed, the animated push must be over by then.
  EXPECT_THAT(*log, ElementsAre("B viewDidLoad", "A viewWillDisappear", "B viewWillAppear",
                                "A viewDidDisappear", "B viewDidAppear"));
  EXPECT_EQ(b->parent(), navigation.get());
  EXPECT_EQ(b->navigationController(), navigation.get());
  EXPECT_EQ(a->viewIfLoaded()->superview(), nullptr);
  log->clear();

  const auto popped = navigation->popViewController(true);
  EXPECT_EQ(popped, b);
  EXPECT_THAT(*log, ElementsAre("B viewWillDisappear", "A viewWillAppear", "B viewDidDisappear",
                                "A viewDidAppear"));
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(navigation->popViewController(true), nullptr);  // never the root
}

TEST_F(NavigationTest, DelegateSeesACoordinatorOnlyForAnimatedMoves) {
  struct Delegate : UINavigationControllerDelegate {
    std::vector<std::string> calls;
    void willShow(UINavigationController& n, UIViewController& shown, bool animated) override {
      // Asked inside the callback, because the coordinator is gone once the transition has ended.
      const bool coordinated = n.topViewController()->transitionCoordinator() != nullptr;
      calls.push_back("will " + std::string(static_cast<LoggingController&>(shown).name()) +
                      (animated ? " animated" : "") + (coordinated ? " coordinated" : ""));
    }
    void didShow(UINavigationController&, UIViewController& shown, bool) override {
      calls.push_back("did " + static_cast<LoggingController&>(shown).name());
    }
  };
  navigation = std::make_shared<UINavigationController>(a);
  window->setRootViewController(navigation);
  auto delegate = std::make_shared<Delegate>();
  // Set after the root is in place, so the calls begin with B and hold nothing of A's first
  // showing.
  navigation->setDelegate(delegate);

  navigation->pushViewController(b, true);
  navigation->pushViewController(c, false);
  // Leaves two controllers at once but is one move: a single will and did pair for A, with B not
  // reported on the way.
  navigation->popToRootViewController(true);
  EXPECT_THAT(delegate->calls, ElementsAre("will B animated coordinated", "did B", "will C",
                                           "did C", "will A animated coordinated", "did A"));
  EXPECT_EQ(stack(), std::vector<UIViewController*>{a.get()});
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(c->parent(), nullptr);
}

TEST_F(NavigationTest, BarSitsUnderTheStatusBarAndExtendsTheSafeArea) {
  showStack();
  const auto& bar = navigation->navigationBar();
  EXPECT_EQ(bar->frame(), (CGRect{0, 47, 390, 44}));
  // The top inset is the status bar's 47 plus the bar's 44; the bottom one stays as the window has
  // it.
  EXPECT_EQ(c->view()->safeAreaInsets(), (UIEdgeInsets{91, 0, 34, 0}));
  EXPECT_EQ(bar->titleLabel()->text(), "C");
  ASSERT_NE(bar->backButton(), nullptr);
  EXPECT_EQ(bar->backButton()->currentTitle(), "B");

  // The bar has to follow the item at once, as no layout is run before the check. The button is
  // then brought back for the tap that pops C.
  c->navigationItem()->setHidesBackButton(true);
  EXPECT_EQ(bar->backButton(), nullptr);
  c->navigationItem()->setHidesBackButton(false);

  UITesting::tap(*bar->backButton());
  EXPECT_EQ(stack(), (std::vector<UIViewController*>{a.get(), b.get()}));
  EXPECT_EQ(bar->titleLabel()->text(), "B");

  navigation->setNavigationBarHidden(true);
  // The layout brings the insets up to date before they are read: without the bar's 44 the top
  // falls from 91 back to 47.
  window->layoutIfNeeded();
  EXPECT_EQ(b->view()->safeAreaInsets(), (UIEdgeInsets{47, 0, 34, 0}));
}

TEST_F(NavigationTest, ABarItemOfConstraintsTakesItsFittingSize) {
  showStack();
  std::vector<std::string> broken;
  // The handler writes into a local by reference, so it is reset after the last layout, before
  // `broken` goes out of scope.
  NSLayoutConstraint::setDiagnosticsHandler([&](const std::string& m) { broken.push_back(m); });
  auto label = std::make_shared<UILabel>();
  label->setText("Today");
  auto stack = std::make_shared<UIStackView>();
  stack->setAxis(NSLayoutConstraint::Axis::horizontal);
  stack->setAlignment(UIStackView::Alignment::center);
  stack->setSpacing(4);
  auto icon = std::make_shared<UIView>();
  stack->addArrangedSubview(icon);
  stack->addArrangedSubview(label);
  icon->widthAnchor().constraintEqualToConstant(24)->setActive(true);
  icon->heightAnchor().constraintEqualToConstant(24)->setActive(true);
  // A view whose own constraints fix its size, as an avatar's do.
  auto avatar = std::make_shared<UIView>();
  avatar->widthAnchor().constraintEqualToConstant(40)->setActive(true);
  // The height follows the width, so 40 by 40 comes from the view's constraints alone and any
  // other imposed size would contradict them.
  avatar->heightAnchor().constraintEqualTo(avatar->widthAnchor())->setActive(true);
  c->navigationItem()->setLeftBarButtonItem(std::make_shared<UIBarButtonItem>(stack));
  c->navigationItem()->setRightBarButtonItem(std::make_shared<UIBarButtonItem>(avatar));
  const auto& bar = navigation->navigationBar();
  window->layoutIfNeeded();
  // A title view stretched over the bar whose buttons need room side by side.
  class WideTitle : public UIView {
   public:
    // Asks for far more room than the bar has, so the bar has to limit the width it gives.
    CGSize intrinsicContentSize() const override { return layoutFittingExpandedSize(); }
  };
  auto title = std::make_shared<WideTitle>();
  auto cancel = std::make_shared<UIView>();
  auto save = std::make_shared<UIView>();
  for (const auto& button : {cancel, save}) {
    // Otherwise the autoresizing mask would add constraints of its own that clash with those
    // below.
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    title->addSubview(button);
    button->widthAnchor().constraintGreaterThanOrEqualToConstant(44)->setActive(true);
    button->topAnchor().constraintEqualTo(title->topAnchor())->setActive(true);
    button->bottomAnchor().constraintEqualTo(title->bottomAnchor())->setActive(true);
  }
  cancel->leadingAnchor().constraintEqualTo(title->leadingAnchor())->setActive(true);
  save->trailingAnchor().constraintEqualTo(title->trailingAnchor())->setActive(true);
  // The two buttons may not overlap and need 44 points each, so a title narrower than 88, even for
  // one layout pass, would break a constraint and reach the handler.
  cancel->trailingAnchor().constraintLessThanOrEqualTo(save->leadingAnchor())->setActive(true);
  c->navigationItem()->setTitleView(title);
  window->layoutIfNeeded();
  NSLayoutConstraint::setDiagnosticsHandler(nullptr);
  // None joined the layout at a size that contradicts its constraints.
  EXPECT_THAT(broken, ::testing::IsEmpty());
  EXPECT_EQ(avatar->bounds().size, (CGSize{40, 40}));
  EXPECT_GT(title->bounds().width(), 88);
  const CGSize text = label->intrinsicContentSize();
  // The icon's 24, the spacing of 4 and the text's own width; in height, the taller of icon and
  // text.
  EXPECT_EQ(stack->bounds().width(), 24 + 4 + text.width);
  EXPECT_EQ(stack->bounds().height(), std::max<CGFloat>(24, text.height));

  // A longer text widens it at the next layout.
  label->setText("Friday, 18 December");
  // The bar is marked by hand, so this checks the size taken at the bar's next layout, not that a
  // new text triggers one.
  bar->setNeedsLayout();
  window->layoutIfNeeded();
  EXPECT_EQ(stack->bounds().width(), 24 + 4 + label->intrinsicContentSize().width);
}

TEST_F(NavigationTest, SwipeBackDrivenToTheEndPopsTheTopController) {
  showStack();
  // Starts 5 points from the edge and covers 295 of the 390 points, about three quarters.
  UITesting::drag(*window, {5, 400}, {300, 400});

  EXPECT_EQ(stack(), (std::vector<UIViewController*>{a.get(), b.get()}));
  // Checked first because Each passes on an empty list, which would hide a watcher that was never
  // told.
  ASSERT_FALSE(watcher->cancelled.empty());
  EXPECT_THAT(watcher->cancelled, ::testing::Each(false));
  EXPECT_THAT(*log, ElementsAre("C viewWillDisappear", "B viewWillAppear", "C viewDidDisappear",
                                "B viewDidAppear"));
  EXPECT_EQ(c->parent(), nullptr);
  EXPECT_EQ(c->viewIfLoaded()->window(), nullptr);
  EXPECT_EQ(b->view()->frame(), (CGRect{0, 0, 390, 844}));
}

TEST_F(NavigationTest, SwipeBackReleasedHalfWayFallsBackAndKeepsTheTopController) {
  showStack();
  UITesting::drag(*window, {5, 400}, {200, 400});  // 195 of 390 points

  EXPECT_EQ(stack(), (std::vector<UIViewController*>{a.get(), b.get(), c.get()}));
  ASSERT_FALSE(watcher->cancelled.empty());
  EXPECT_THAT(watcher->cancelled, ::testing::Each(true));
  // The swipe had announced C's leaving and B's coming, so falling back takes both back: B leaves
  // and C appears again. C gets no viewDidDisappear and B no viewDidAppear.
  EXPECT_THAT(*log, ElementsAre("C viewWillDisappear", "B viewWillAppear", "B viewWillDisappear",
                                "B viewDidDisappear", "C viewWillAppear", "C viewDidAppear"));
  EXPECT_EQ(c->parent(), navigation.get());
  EXPECT_EQ(c->view()->window(), window.get());
  EXPECT_EQ(c->view()->frame(), (CGRect{0, 0, 390, 844}));
  EXPECT_EQ(b->viewIfLoaded()->window(), nullptr);
  EXPECT_EQ(navigation->navigationBar()->titleLabel()->text(), "C");
}

TEST_F(NavigationTest, SwipeBackFlickFinishesAndASwipeAwayFromTheEdgeDoesNothing) {
  showStack();
  // At 200 points this is longer than half the width, so only its starting point keeps it from
  // popping; the empty log shows that no transition even began.
  UITesting::drag(*window, {100, 400}, {300, 400});  // not from the edge
  EXPECT_EQ(stack().size(), 3u);
  EXPECT_TRUE(log->empty());

  // Covers 115 points, less than the 195 that fall back in the test above, but in 0.1 seconds,
  // which makes 1150 points a second: here the speed decides.
  UITesting::drag(*window, {5, 400}, {120, 400}, 4, 0.1);  // quick: over 1000 points a second
  EXPECT_EQ(stack(), (std::vector<UIViewController*>{a.get(), b.get()}));
}

TEST_F(NavigationTest, SwipeBackDrivenByStatesFollowsTheFingerAndTheClock) {
  showStack();
  TestScheduler scheduler;
  // Animations now wait for scheduler.advance(), so the states between release and end can be
  // checked. Declared after the scheduler, it is destroyed before it.
  UITesting::ScopedAnimationScheduler clock(scheduler);
  const auto& pan = navigation->interactivePopGestureRecognizer();

  pan->setState(UIGestureRecognizer::State::began);
  // The stack already shows the controller being uncovered.
  EXPECT_EQ(stack(), (std::vector<UIViewController*>{a.get(), b.get()}));
  ASSERT_NE(b->transitionCoordinator(), nullptr);
  EXPECT_TRUE(b->transitionCoordinator()->isInteractive());

  // Set before the state, since the state change is what makes the gesture's targets read it.
  pan->setTranslation({300, 0}, navigation->view().get());
  pan->setState(UIGestureRecognizer::State::changed);
  // The view being uncovered from moves point for point with the finger.
  EXPECT_EQ(c->view()->frame().minX(), 300);

  pan->setState(UIGestureRecognizer::State::ended);
  // Three states were set but two entries are expected, both present at release, before the slide
  // ends. The count depends on when the watcher registers and when the coordinator notifies.
  EXPECT_THAT(watcher->cancelled, ElementsAre(false, false));
  EXPECT_EQ(c->view()->window(), window.get());  // still sliding out
  EXPECT_THAT(*log, ElementsAre("C viewWillDisappear", "B viewWillAppear"));

  // Long enough for the rest of the slide; only then come the "did" callbacks, C's view leaves the
  // window and the coordinator goes.
  scheduler.advance(SchedulerStride::seconds(1));
  EXPECT_THAT(*log, ElementsAre("C viewWillDisappear", "B viewWillAppear", "C viewDidDisappear",
                                "B viewDidAppear"));
  EXPECT_EQ(c->viewIfLoaded()->window(), nullptr);
  EXPECT_EQ(b->transitionCoordinator(), nullptr);
}

TEST_F(NavigationTest, StatusBarFollowsTheControllerTheContainerNames) {
  class TopDecides : public UINavigationController {
   public:
    using UINavigationController::UINavigationController;
    // Hands the choice of style to whichever controller is on top, so each push or pop can change
    // the window's style.
    UIViewController* childForStatusBarStyle() const override { return topViewController(); }
  };
  auto top = std::make_shared<TopDecides>(a);
  window->setRootViewController(top);
  EXPECT_EQ(window->statusBarStyle(), UIStatusBarStyle::defaultStyle);
  // Set before the push, as the move is what makes the window take up the new style; the pop
  // without animation has to update it too.
  b->setStyle(UIStatusBarStyle::lightContent);
  top->pushViewController(b, true);
  EXPECT_EQ(window->statusBarStyle(), UIStatusBarStyle::lightContent);
  top->popViewController(false);
  EXPECT_EQ(window->statusBarStyle(), UIStatusBarStyle::defaultStyle);
}

}  // namespace
