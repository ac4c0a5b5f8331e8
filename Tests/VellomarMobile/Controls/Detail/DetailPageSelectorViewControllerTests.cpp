// The bottom-sheet page: its card's size, the drag that moves it, and the
// release that dismisses it or lets it spring back.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIPanGestureRecognizer.h"
#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/VellomarMobile/Controls/Detail/DetailTestRoot.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageSelectorViewController.h"

namespace {

// Presents a bottom sheet over a plain controller in an 844-point window and checks the card's
// resting geometry, how a pan shortens it, and what the release does. Animations run on a test
// clock, so a test can read the state right after a gesture and again once settle() has let the
// animations finish. The view model counts its dismissal calls: a sheet that springs back reports
// none, a closed one reports one.
class SheetModel : public DetailPageSelectorViewModel {
 public:
  using DetailPageSelectorViewModel::DetailPageSelectorViewModel;
  void onDismissedView() override { ++dismissals; }
  int dismissals = 0;
};

class PageSelectorSheet : public DetailPageSelectorViewController<SheetModel> {
 public:
  using DetailPageSelectorViewController::DetailPageSelectorViewController;
  bool draggable = true;
  bool dismissiblePanGesture() const override { return draggable; }
};

class DetailPageSelectorViewControllerTest : public testing::Test, protected DetailTestFixture {
 protected:
  void SetUp() override {
    // The top inset of 47 gives the card its full height, 844 - 47 = 797, from which the drag
    // tests measure.
    window->setSafeAreaInsets({47, 0, 34, 0});
    window->makeKeyAndVisible();
    window->setRootViewController(presenter);
    window->layoutIfNeeded();
  }

  std::shared_ptr<PageSelectorSheet> present(bool draggable = true) {
    auto sheet = makeViewController<PageSelectorSheet>(makeViewModel<SheetModel>(root, 0));
    // Set before presenting, so the sheet goes up already knowing whether a pan may move it.
    sheet->draggable = draggable;
    sheet->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
    presenter->present(sheet, false);
    settle();
    return sheet;
  }
  // Ten rounds rather than one long step: work that an animation's end puts on the run loop can
  // start another animation, which then needs the clock to move again.
  void settle() {
    for (int i = 0; i < 10; ++i) {
      clock.advance(SchedulerStride::seconds(1));
      RunLoop::main().runUntilIdle();
      window->layoutIfNeeded();
    }
  }
  // Null when the sheet has no pan, which is how a test tells a sheet that can't be dragged.
  static std::shared_ptr<UIPanGestureRecognizer> panOf(PageSelectorSheet& sheet) {
    for (const auto& recognizer : sheet.view()->gestureRecognizers()) {
      if (auto pan = std::dynamic_pointer_cast<UIPanGestureRecognizer>(recognizer)) return pan;
    }
    return nullptr;
  }
  // A drag down by `distance` points, released or not.
  static void drag(PageSelectorSheet& sheet, CGFloat distance, bool release = true) {
    auto pan = panOf(sheet);
    ASSERT_NE(pan, nullptr);
    const UIView* view = sheet.view().get();
    // Translations are totals from the start of the pan, not steps, so the second one replaces
    // this single point instead of adding to it.
    pan->setTranslation({0, 1}, view);
    pan->setState(UIGestureRecognizer::State::began);
    pan->setTranslation({0, distance}, view);
    pan->setState(UIGestureRecognizer::State::changed);
    if (release) pan->setState(UIGestureRecognizer::State::ended);
  }

  TestScheduler clock;
  // Declared after the clock it refers to, so it is destroyed first and never outlives it.
  UITesting::ScopedAnimationScheduler animations{clock};
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<UIViewController> presenter = std::make_shared<UIViewController>();
};

TEST_F(DetailPageSelectorViewControllerTest, TheCardFillsTheScreenBelowTheStatusArea) {
  ASSERT_EQ(UIScreen::main().bounds().height(), 844);
  auto sheet = present();
  EXPECT_EQ(sheet->defaultHeight(), 797);
  EXPECT_EQ(sheet->containerView()->frame(), (CGRect{0, 47, 390, 797}));
  // 797 less the 5 points of the handle bar.
  EXPECT_EQ(sheet->contentStackView()->frame().height(), 792);
  EXPECT_EQ(sheet->handleBarView()->frame().size, (CGSize{40, 5}));
  EXPECT_EQ(sheet->mainTitleBarView()->frame().height(), 52);
  EXPECT_NEAR(sheet->dimmedView()->alpha(), Sizes::maxDimmedAlpha, 1e-6);
  EXPECT_EQ(sheet->view()->backgroundColor(), UIColor::clear());
  EXPECT_EQ(sheet->statusBarStyle(), UIStatusBarStyle::lightContent);
}

TEST_F(DetailPageSelectorViewControllerTest, ADragMovesTheCardDownAndARelease300HighSnapsBack) {
  auto sheet = present();
  drag(*sheet, -100);  // up: nothing
  settle();
  EXPECT_EQ(sheet->containerViewHeightConstraint()->constant(), 797);

  drag(*sheet, 100, false);
  // Read before the clock moves: the card follows the finger directly, 797 - 100 = 697, and its
  // top edge is at 844 - 697 = 147.
  EXPECT_EQ(sheet->containerViewHeightConstraint()->constant(), 697);
  EXPECT_EQ(sheet->containerView()->frame().minY(), 147);
  panOf(*sheet)->setState(UIGestureRecognizer::State::ended);
  settle();
  EXPECT_EQ(sheet->containerViewHeightConstraint()->constant(), 797);

  drag(*sheet, 797 - 300);  // exactly 300 points left
  settle();
  EXPECT_EQ(sheet->containerViewHeightConstraint()->constant(), 797);
  EXPECT_EQ(presenter->presentedViewController(), sheet.get());
  EXPECT_EQ(sheet->viewModel->dismissals, 0);
}

TEST_F(DetailPageSelectorViewControllerTest, AReleaseBelow300DismissesAndTellsOnce) {
  auto sheet = present();
  // A drag of 498 points leaves 299, one short of the height that still snaps back.
  drag(*sheet, 797 - 299);
  EXPECT_EQ(sheet->dimmedView()->alpha(), 0);  // fading
  // The alpha has its final value as soon as the fade starts, but the view model is told only
  // after the clock has run.
  EXPECT_EQ(sheet->viewModel->dismissals, 0);
  settle();
  EXPECT_EQ(sheet->viewModel->dismissals, 1);
  EXPECT_EQ(presenter->presentedViewController(), nullptr);
  // The card leaves by being pushed down its full height, not by being shortened to nothing.
  EXPECT_EQ(sheet->containerViewBottomConstraint()->constant(), 797);
}

TEST_F(DetailPageSelectorViewControllerTest,
       AButtonDismissalRunsItsCompletionAfterTheSheetHasGone) {
  auto sheet = present(false);
  EXPECT_EQ(panOf(*sheet), nullptr);
  int completions = 0;
  sheet->animateDismissView([&] {
    // Checked inside the completion, because after settle() the sheet would be gone whichever of
    // the two came first.
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
    ++completions;
  });
  settle();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(sheet->viewModel->dismissals, 1);
}

}  // namespace
