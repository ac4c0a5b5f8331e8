// Modal presentation: styles, callbacks and completion order, the clock,
// custom transitions, refusals, and the application's actions and URLs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Foundation/URLOpener.h"
#include "Platform/Reactive/Scheduler.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIApplication.h"
#include "Platform/UI/UIKitDiagnostics.h"
#include "Platform/UI/UIViewControllerTransitioning.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Platform/UI/LoggingController.h"
#include "Tests/Platform/UI/Printing.h"
#include "Tests/Support/TestSupport.h"

namespace {

using ::testing::ElementsAre;
using Log = std::vector<std::string>;
using Style = UIModalPresentationStyle;

// Puts root R in a 390 by 844 key window for each test, with every controller from `screen`
// writing to one shared log. Tests read that log for callback order, and `reports` for the
// messages of refused presentations.
class PresentationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window->setSafeAreaInsets({47, 0, 34, 0});
    window->makeKeyAndVisible();
    // R loads and appears here and logs its own callbacks, so the log is cleared last: a test's
    // expected entries then start with what the test itself does.
    window->setRootViewController(root);
    UIKitDiagnostics::setHandler([this](const std::string& m) { reports.push_back(m); });
    log->clear();
  }
  // The handler set in SetUp is static and captures this fixture; left in place, it would write to
  // `reports` after the fixture is gone.
  void TearDown() override { UIKitDiagnostics::setHandler(nullptr); }

  std::shared_ptr<LoggingController> screen(const std::string& name) {
    return std::make_shared<LoggingController>(name, log);
  }

  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  // Must stay declared above `root`: members are initialised in order, and `screen("R")` copies
  // this pointer into the controller.
  std::shared_ptr<Log> log = std::make_shared<Log>();
  std::shared_ptr<LoggingController> root = screen("R");
  std::vector<std::string> reports;
};

// With no test scheduler installed even an animated presentation finishes before `present`
// returns, so the log can be read straight away.
TEST_F(PresentationTest, CompletionsRunAfterTheAppearanceCallbacks) {
  auto presented = screen("P");
  presented->setModalPresentationStyle(Style::fullScreen);
  root->present(presented, true, [this] { log->push_back("presented"); });
  // In each pair P's callback comes before R's, in both directions: here P appears and then R
  // disappears, and in the dismissal below P disappears and then R appears. The completion follows
  // both pairs.
  EXPECT_THAT(*log, ElementsAre("P viewDidLoad", "P viewWillAppear", "R viewWillDisappear",
                                "P viewDidAppear", "R viewDidDisappear", "presented"));
  EXPECT_EQ(root->presentedViewController(), presented.get());
  EXPECT_EQ(presented->presentingViewController(), root.get());
  // The responder chain goes from the presented controller to its presenter, though their views
  // are not nested.
  EXPECT_EQ(presented->next(), root.get());
  EXPECT_EQ(root->view()->window(), nullptr);  // full screen: the presenter's view leaves
  EXPECT_EQ(presented->view()->frame(), window->bounds());
  log->clear();

  // Called on P, which presents nothing itself, so it is P that goes; other tests dismiss through
  // the presenter, with the same outcome.
  presented->dismiss(true, [this] { log->push_back("dismissed"); });
  EXPECT_THAT(*log, ElementsAre("P viewWillDisappear", "R viewWillAppear", "P viewDidDisappear",
                                "R viewDidAppear", "dismissed"));
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_EQ(presented->presentingViewController(), nullptr);
  EXPECT_EQ(root->view()->window(), window.get());
  EXPECT_EQ(presented->view()->window(), nullptr);
}

TEST_F(PresentationTest, CompletionsFollowTheAnimationClock) {
  TestScheduler scheduler;
  // Declared after `scheduler`, so it is destroyed first and never refers to a scheduler that is
  // gone.
  UITesting::ScopedAnimationScheduler clock(scheduler);
  auto presented = screen("P");
  presented->setModalPresentationStyle(Style::overFullScreen);
  bool presentedDone = false;
  root->present(presented, true, [&] { presentedDone = true; });
  EXPECT_FALSE(presentedDone);
  // R logs nothing because its view stays beneath an over-full-screen presentation, and P's
  // viewDidAppear is held back until the clock moves.
  EXPECT_THAT(*log, ElementsAre("P viewDidLoad", "P viewWillAppear"));
  ASSERT_NE(presented->transitionCoordinator(), nullptr);
  // The frame says nothing about progress: it holds the final value from the start. The completion
  // and the transition coordinator are what tell a running transition from a finished one.
  EXPECT_EQ(presented->view()->frame(), window->bounds());  // the end value at once

  scheduler.advance(SchedulerStride::seconds(1));
  EXPECT_TRUE(presentedDone);
  EXPECT_EQ(presented->transitionCoordinator(), nullptr);

  // Asked while the dismissal runs, a presentation waits for it.
  bool dismissed = false;
  auto next = screen("N");
  root->dismiss(true, [&] { dismissed = true; });
  // P still counts as presented here, yet this is queued and not refused as a second presentation.
  // N is not animated, so the one advance below both ends the dismissal and shows N.
  root->present(next, false);
  EXPECT_FALSE(dismissed);
  EXPECT_EQ(root->presentedViewController(), presented.get());
  scheduler.advance(SchedulerStride::seconds(1));
  EXPECT_TRUE(dismissed);
  EXPECT_EQ(root->presentedViewController(), next.get());
}

TEST_F(PresentationTest, StylesDecideFrameAndWhetherThePresenterStays) {
  // `top` is the presented view's minY: 0 for styles that fill the window, 57 for sheets, which is
  // 10 points below the window's top inset of 47.
  struct Case {
    Style style;
    bool presenterStays;
    CGFloat top;
  };
  for (const Case& c : {Case{Style::fullScreen, false, 0}, Case{Style::overFullScreen, true, 0},
                        Case{Style::overCurrentContext, true, 0}, Case{Style::formSheet, true, 57},
                        Case{Style::automatic, true, 57}}) {
    SCOPED_TRACE(static_cast<int>(c.style));
    auto presented = screen("P");
    presented->setModalPresentationStyle(c.style);
    root->present(presented, false);
    EXPECT_EQ(root->view()->window() != nullptr, c.presenterStays);
    EXPECT_EQ(presented->view()->frame().minY(), c.top);
    root->dismiss(false);
    EXPECT_EQ(root->view()->window(), window.get());
    // `viewIfLoaded` keeps the check from loading a view by itself; it can be dereferenced because
    // presenting has loaded the view.
    EXPECT_EQ(presented->viewIfLoaded()->window(), nullptr);
  }
  // All passes share one root, so a presentation left over from one pass would make the next be
  // refused, and that would show here.
  EXPECT_TRUE(reports.empty());
}

TEST_F(PresentationTest, CurrentContextCoversTheControllerThatDefinesIt) {
  auto container = screen("C");
  container->setDefinesPresentationContext(true);
  root->addChild(container);
  // Smaller than the window, so that covering the container can be told from covering the screen.
  container->view()->setFrame({0, 100, 390, 400});
  root->view()->addSubview(container->view());
  container->didMove(root.get());
  auto child = screen("D");
  container->addChild(child);
  container->view()->addSubview(child->view());

  auto presented = screen("P");
  presented->setModalPresentationStyle(Style::currentContext);
  // D asks, but the search goes up to C, the ancestor that defines the context. C becomes the
  // presenter, while D too reports P as its presented controller.
  child->present(presented, false);
  EXPECT_EQ(presented->presentingViewController(), container.get());
  EXPECT_EQ(child->presentedViewController(), presented.get());
  // Compared in window coordinates, since P's own frame is relative to the view that holds it.
  EXPECT_EQ(presented->view()->convertTo(presented->view()->bounds(), window.get()),
            (CGRect{0, 100, 390, 400}));
  // Only the container's view makes way, as a presenter's does for full screen; the root's stays
  // in the window.
  EXPECT_EQ(container->viewIfLoaded()->window(), nullptr);
  EXPECT_EQ(root->view()->window(), window.get());

  child->dismiss(false);
  EXPECT_EQ(container->view()->window(), window.get());
}

TEST_F(PresentationTest, DismissingTakesAwayEverythingPresentedAbove) {
  auto first = screen("P1"), second = screen("P2");
  first->setModalPresentationStyle(Style::fullScreen);
  root->present(first, false);
  first->present(second, false);
  log->clear();
  root->dismiss(false);
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_EQ(first->presentedViewController(), nullptr);
  EXPECT_EQ(second->viewIfLoaded()->window(), nullptr);
  EXPECT_EQ(first->viewIfLoaded()->window(), nullptr);
  EXPECT_EQ(std::count(log->begin(), log->end(), "P2 viewDidDisappear"), 1);
  // R left the screen under the full-screen P1, so it reappears once for the whole stack, not once
  // for each controller taken away.
  EXPECT_EQ(std::count(log->begin(), log->end(), "R viewDidAppear"), 1);
}

TEST_F(PresentationTest, RefusedPresentationsAreReported) {
  auto one = screen("P1"), two = screen("P2");
  root->present(one, false);
  bool ran = false;
  // Both refused calls share `ran`: a refusal drops the completion and does not call it with a
  // failure.
  root->present(two, false, [&] { ran = true; });  // already presenting
  auto offScreen = screen("X");
  offScreen->present(screen("Y"), false, [&] { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_EQ(root->presentedViewController(), one.get());
  // An ASSERT, because the lines below index into `reports`.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_THAT(reports[0], ::testing::HasSubstr("already presenting"));
  EXPECT_THAT(reports[1], ::testing::HasSubstr("not in the window hierarchy"));
}

// A transition of the app's own: the presented view grows from a rectangle.
class GrowAnimator : public UIViewControllerAnimatedTransitioning {
 public:
  // Must agree with the 0.5 passed to `animate` below.
  TimeInterval transitionDuration(const UIViewControllerContextTransitioning*) const override {
    return 0.5;
  }
  // Every path has to end in `completeTransition`, or the transition would stay open; with no
  // incoming view it ends at once as not completed.
  void animateTransition(
      const std::shared_ptr<UIViewControllerContextTransitioning>& context) override {
    const auto to = context->view(UITransitionContextKey::to);
    if (!to) {
      context->completeTransition(false);
      return;
    }
    const auto controller = context->viewController(UITransitionContextKey::to);
    context->containerView().addSubview(to);
    // The starting frame is set outside the animation block, so the view grows from this 40 by 40
    // square to the presentation controller's final frame.
    to->setFrame({20, 100, 40, 40});
    // The completion holds `context` by value because it runs after this method has returned.
    UIView::animate(
        0.5, [&] { to->setFrame(context->finalFrame(*controller)); },
        [context](bool) { context->completeTransition(true); });
  }
  void animationEnded(bool completed) override { ended.push_back(completed); }
  std::vector<bool> ended;
};

class TransitioningDelegate : public UIViewControllerTransitioningDelegate {
 public:
  std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForPresented(
      UIViewController&, UIViewController&, UIViewController&) override {
    // The same animator each time, so the test can read its `ended` afterwards.
    return animator;
  }
  std::shared_ptr<UIPresentationController> presentationControllerForPresented(
      UIViewController& presented, UIViewController* presenting, UIViewController&) override {
    class Inset : public UIPresentationController {
     public:
      using UIPresentationController::UIPresentationController;
      // Ends flush with the window's bottom: 200 + 644 = 844.
      CGRect frameOfPresentedViewInContainerView() const override { return {0, 200, 390, 644}; }
    };
    return std::make_shared<Inset>(
        std::static_pointer_cast<UIViewController>(
            std::static_pointer_cast<UIResponder>(presented.shared_from_this())),
        presenting);
  }
  std::shared_ptr<GrowAnimator> animator = std::make_shared<GrowAnimator>();
};

TEST_F(PresentationTest, CustomTransitionUsesTheDelegatesAnimatorAndController) {
  TestScheduler scheduler;
  UITesting::ScopedAnimationScheduler clock(scheduler);
  auto delegate = std::make_shared<TransitioningDelegate>();
  auto presented = screen("P");
  presented->setModalPresentationStyle(Style::custom);
  presented->setTransitioningDelegate(delegate);
  bool done = false;
  root->present(presented, true, [&] { done = true; });
  EXPECT_EQ(presented->view()->frame(), (CGRect{0, 200, 390, 644}));  // the end value at once
  EXPECT_FALSE(done);
  // Exactly the animator's duration, so a completion waiting on anything longer would fail the
  // test.
  scheduler.advance(SchedulerStride::seconds(0.5));
  EXPECT_TRUE(done);
  EXPECT_THAT(delegate->animator->ended, ElementsAre(true));
  EXPECT_EQ(root->view()->window(), window.get());  // a custom presentation keeps the presenter
  EXPECT_EQ(presented->presentationController()->presentedView(), presented->view().get());
}

TEST(ApplicationTest, SendsActionsToTheFirstResponderAndOpensURLsThroughTheOpener) {
  class Field : public UIView {
   public:
    bool canBecomeFirstResponder() const override { return true; }
  };
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  window->makeKeyAndVisible();
  auto field = std::make_shared<Field>();
  window->addSubview(field);
  ASSERT_TRUE(field->becomeFirstResponder());
  const auto& application = UIApplication::shared();
  EXPECT_EQ(application->keyWindow(), window.get());
  EXPECT_TRUE(application->sendAction(&UIResponder::resignFirstResponder));
  EXPECT_FALSE(field->isFirstResponder());
  EXPECT_FALSE(application->sendAction(&UIResponder::resignFirstResponder));  // nobody is first

  // An opener that takes "tel" URLs only.
  class PhoneOpener final : public URLOpener {
   public:
    bool canOpenURL(const URL& url) override { return schemeOf(url) == "tel"; }
    // Records the URL whether or not it takes it, and answers later on the main queue, so a caller
    // must run the main loop. `taken` is worked out now, which leaves the block independent of the
    // opener.
    void open(const URL& url, Completion completion) override {
      opened.push_back(url);
      DispatchQueue::main().async([completion, taken = canOpenURL(url)] { completion(taken); });
    }
    std::vector<URL> opened;
  };
  const URL call = *URL::fromString("tel://0412345678");
  // Empty means not answered yet, which a plain bool could not tell from a refusal.
  std::optional<bool> opened;
  application->open(call, {}, [&](bool success) { opened = success; });
  testsupport::runMainLoopUntil([&] { return opened.has_value(); });
  EXPECT_EQ(opened, false) << "without an opener no app takes a URL";
  EXPECT_FALSE(application->canOpenURL(call));

  auto opener = std::make_shared<PhoneOpener>();
  application->setURLOpener(opener);
  EXPECT_TRUE(application->canOpenURL(call));
  EXPECT_FALSE(application->canOpenURL(*URL::fromString("sms://0412345678")));
  // Without this the wait below would end at once on the earlier answer.
  opened.reset();
  application->open(call, {}, [&](bool success) { opened = success; });
  testsupport::runMainLoopUntil([&] { return opened.has_value(); });
  EXPECT_EQ(opened, true);
  EXPECT_EQ(opener->opened.size(), 1u);
  // The application is shared by the whole process, so the opener is removed before later tests
  // run.
  application->setURLOpener(nullptr);
}

}  // namespace
