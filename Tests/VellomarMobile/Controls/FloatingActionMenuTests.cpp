/*
 * Drives the floating action menu through a real screen in a window: a list set on the view model
 * becomes rows, a tap on the plus button flips displayFloatingState, and the rows, the dimming and
 * the button follow that flag. The flag lives in the view model shared by screen and button, and
 * the tests check it alongside the geometry. Views catch up through the main run loop, so settle()
 * has to come between a change and a look at the views.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UINavigationController.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Application/ViewModel/BaseViewModel.h"
#include "VellomarMobile/Application/ViewModel/PresentingViewModel.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"
#include "VellomarMobile/Controls/UIKit/BindableViewController.h"
#include "VellomarMobile/Controls/UIKit/FloatingActionsView.h"

namespace {

// Records the tapped types in order instead of acting on them, so a row tap opens no other screen
// here.
class MenuViewModel : public PresentingViewModel {
 public:
  std::vector<FloatingActionType> tapped;
  void floatingActionButtonTapped(const FloatingActionType& type) override {
    tapped.push_back(type);
  }
  using PresentingViewModel::floatingActionButtonTapped;
};

class RecordScreen : public BindableViewController<MenuViewModel> {
 public:
  using BindableViewController::BindableViewController;
  // Null until a test sets it, and a screen that returns null here has a menu that stays shut.
  std::shared_ptr<UIView> plus;
  std::shared_ptr<UIView> commandActionButton() override { return plus; }
};

const std::vector<FloatingActionType> kItems{
    {FloatingActionType::sendEmail{"Ada", "ada@example.com"}},
    {FloatingActionType::createTask{}},
    {FloatingActionType::addDocument{}},
};

class FloatingActionMenuTest : public ::testing::Test {
 protected:
  // The button is stored before the window takes the screen, so that commandActionButton() can
  // return it from the moment the screen is shown.
  void SetUp() override {
    screen->plus =
        makeView<MenuActionButton>(std::static_pointer_cast<MenuActionButtonViewModel>(viewModel));
    window->makeKeyAndVisible();
    window->setRootViewController(std::make_shared<UINavigationController>(screen));
    settle();
  }

  // Queued work runs first because it may change the layout; the pass after it brings the frames
  // up to date for rowBottoms().
  void settle() {
    RunLoop::main().runUntilIdle();
    window->layoutIfNeeded();
  }

  // Distance of each row's lower edge from the bottom of the 844-point window. Converting to
  // nullptr gives window coordinates, so an edge at y = 734 yields 110.
  std::vector<CGFloat> rowBottoms() {
    std::vector<CGFloat> bottoms;
    for (const auto& row : screen->floatingActionItemsView()) {
      bottoms.push_back(844 - row->convertTo(row->bounds(), nullptr).maxY());
    }
    return bottoms;
  }

  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  // Declared before the screen, whose initialiser uses it: members are initialised in the order of
  // declaration.
  std::shared_ptr<MenuViewModel> viewModel = makeViewModel<MenuViewModel>();
  std::shared_ptr<RecordScreen> screen = makeViewController<RecordScreen>(viewModel);
};

TEST_F(FloatingActionMenuTest, RowsWaitClosedAboveThePlusButtonAndOpenInItemOrder) {
  viewModel->floatingActionItems = kItems;
  settle();
  ASSERT_EQ(screen->floatingActionItemsView().size(), 3u);
  EXPECT_EQ(rowBottoms(), (std::vector<CGFloat>{110, 110, 110}));
  for (const auto& row : screen->floatingActionItemsView()) {
    EXPECT_EQ(row->alpha(), 0);
    EXPECT_EQ(row->frame().minX(), 20);
    EXPECT_EQ(row->frame().width(), 350);
  }

  UITesting::tap(*std::static_pointer_cast<MenuActionButton>(screen->plus)->button());
  settle();
  EXPECT_TRUE(viewModel->displayFloatingState.get());
  // Open rows stand 64 points apart, and the last item keeps its closed place: 110, then 110 + 64
  // = 174, then 174 + 64 = 238.
  EXPECT_EQ(rowBottoms(), (std::vector<CGFloat>{238, 174, 110}));
  EXPECT_EQ(screen->floatingActionsView()->alpha(), 1);
  // The last subview is drawn on top, so the dimming does not cover the plus button.
  EXPECT_EQ(screen->view()->subviews().back(), screen->plus);
  // Three quarters of pi is 135 degrees, which turns a plus sign into a cross.
  EXPECT_EQ(screen->plus->transform(), CGAffineTransform::makeRotation(std::numbers::pi / 4 * 3));

  // A row's button reports its item and leaves the menu open.
  auto button = UITesting::findView<UIButton>(screen->floatingActionItemsView()[1]);
  UITesting::tap(*button);
  EXPECT_EQ(viewModel->tapped, std::vector<FloatingActionType>{kItems[1]});
  EXPECT_TRUE(viewModel->displayFloatingState.get());

  // A tap on the dimming closes it through the view model.
  UITesting::tap(*window, {195, 200});
  settle();
  EXPECT_FALSE(viewModel->displayFloatingState.get());
  EXPECT_EQ(rowBottoms(), (std::vector<CGFloat>{110, 110, 110}));
  EXPECT_EQ(screen->plus->transform(), CGAffineTransform::identity());
  EXPECT_EQ(screen->view()->subviews().front(), screen->floatingActionsView());
}

TEST_F(FloatingActionMenuTest, AScreenOpenedFromARowComesBackWithTheMenuClosed) {
  viewModel->floatingActionItems = kItems;
  settle();
  UITesting::tap(*std::static_pointer_cast<MenuActionButton>(screen->plus)->button());
  settle();
  ASSERT_TRUE(viewModel->displayFloatingState.get());

  // The row opens a child screen, as create task does; it closes again.
  auto* navigation = screen->navigationController();
  navigation->pushViewController(std::make_shared<UIViewController>(), false);
  settle();
  navigation->popViewController(false);
  settle();

  // Leaving and coming back has to reset the flag as well as the views. Were the flag still true,
  // the next tap on the plus button would turn it false, and the menu would seem to ignore that
  // tap.
  EXPECT_FALSE(viewModel->displayFloatingState.get());
  EXPECT_EQ(screen->floatingActionsView()->alpha(), 0);
  EXPECT_EQ(screen->plus->transform(), CGAffineTransform::identity());
  EXPECT_EQ(rowBottoms(), (std::vector<CGFloat>{110, 110, 110}));
  for (const auto& row : screen->floatingActionItemsView()) EXPECT_EQ(row->alpha(), 0);

  // One tap on the plus button opens it again.
  UITesting::tap(*std::static_pointer_cast<MenuActionButton>(screen->plus)->button());
  settle();
  EXPECT_TRUE(viewModel->displayFloatingState.get());
  EXPECT_EQ(screen->floatingActionsView()->alpha(), 1);
}

TEST_F(FloatingActionMenuTest, SameOrEmptyListsKeepTheRows) {
  viewModel->floatingActionItems = kItems;
  settle();
  // Compared by pointer below, so rows rebuilt with equal content would fail.
  auto first = screen->floatingActionItemsView().front();
  viewModel->floatingActionItems = kItems;
  settle();
  EXPECT_EQ(screen->floatingActionItemsView().front(), first);
  // An empty list does not clear the menu: the three rows built earlier stay.
  viewModel->floatingActionItems = std::vector<FloatingActionType>{};
  settle();
  EXPECT_EQ(screen->floatingActionItemsView().size(), 3u);
}

TEST_F(FloatingActionMenuTest, WithoutAPlusButtonTheMenuNeverOpens) {
  auto bare = makeViewController<RecordScreen>(makeViewModel<MenuViewModel>());
  window->setRootViewController(bare);
  bare->viewModel->floatingActionItems = kItems;
  settle();
  // With no button to tap, the flag is set directly; the dimming and the rows must stay
  // transparent all the same.
  bare->viewModel->displayFloatingState = true;
  settle();
  EXPECT_EQ(bare->floatingActionsView()->alpha(), 0);
  for (const auto& row : bare->floatingActionItemsView()) EXPECT_EQ(row->alpha(), 0);
}

}  // namespace
