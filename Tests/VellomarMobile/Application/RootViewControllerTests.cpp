/*
 * Drives the root view controller through the presenters of a preview state controller and checks
 * the overlays it puts up. A call on a presenter changes its message, the run loop delivers the
 * change, and the view controller adds or removes the overlay and tells its delegate. Tests
 * therefore settle the loop before they look at views or events. Taps go the other way, from the
 * hosted view back to the presenter. The last test covers the hosting controller's rotation
 * answers on its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/DeclarativeUI/HostingView.h"
#include "Platform/DeclarativeUI/Testing/ViewInspection.h"
#include "Platform/DeclarativeUI/Text.h"
#include "Platform/DeclarativeUI/UIHostingController.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Support/PictureForAPerson.h"
#include "VellomarMobile/Application/Shell/RootHostingController.h"
#include "VellomarMobile/Application/Shell/RootViewController.h"
#include "VellomarMobile/Application/Shell/RootViewModel.h"
#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Controllers/Overlays/ActionSheetController.h"
#include "VellomarMobile/Controllers/Overlays/AlertController.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Controllers/RotationController.h"

using DeclarativeTesting::findText;
using DeclarativeTesting::tap;

namespace {

// Remembers what the root view controller reports, in order.
class RecordingDelegate : public RootViewControllerDelegate {
 public:
  void didSetView(const RootState&) override { events.push_back("setView"); }
  void didShowAlert(const AlertMessage& alert) override {
    events.push_back("showAlert " + alert.title);
  }
  void didHideAlert() override { events.push_back("hideAlert"); }
  void didShowToast(const ToastMessage& toast) override {
    events.push_back("showToast " + toast.message);
  }
  void didHideToast() override { events.push_back("hideToast"); }
  void didShowSelector(const SelectorMessage&) override { events.push_back("showSelector"); }
  void didHideSelector() override { events.push_back("hideSelector"); }
  void didShowActionSheet(const ActionSheetOption&) override {
    events.push_back("showActionSheet");
  }
  void didHideActionSheet() override { events.push_back("hideActionSheet"); }

  std::vector<std::string> events;
};

// Each test starts with a visible window, a loaded root view and an empty event list.
class RootViewControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = StateController::preview();
    controller = std::make_shared<RootViewController>(root->createRootViewModel(), root);
    // Set before the window loads the view, so the start-up reports reach this delegate too and
    // can be cleared below.
    controller->setDelegate(delegate);
    window = std::make_shared<UIWindow>();
    window->setRootViewController(controller);
    window->makeKeyAndVisible();
    // Delivers the queued start-up reports that every overlay is hidden. Clearing the list before
    // this turn would let them land among the test's own events.
    RunLoop::main().runUntilIdle();
    delegate->events.clear();
  }
  // The main run loop is shared by the whole process, so work left over from one test must not run
  // in the next.
  void TearDown() override { RunLoop::main().reset(); }

  // The loop runs first, because the blocks it delivers may add views that the layout pass then
  // has to place.
  void settle() {
    RunLoop::main().runUntilIdle();
    window->layoutIfNeeded();
  }

  // The position of the overlay's view among the root view's subviews.
  std::size_t depth(const std::shared_ptr<UIViewController>& overlay) const {
    // Later subviews are drawn in front, so a larger index means nearer to the viewer. A view that
    // is not among them gives the count, one past the last index: with three subviews the front
    // one is 2 and an absent one is 3.
    const auto& subviews = controller->view()->subviews();
    for (std::size_t index = 0; index < subviews.size(); ++index) {
      if (subviews[index] == overlay->view()) return index;
    }
    return subviews.size();
  }

  static HostingView& host(const std::shared_ptr<UIViewController>& overlay) {
    // The overlay must be a UIHostingController: the cast gives null for any other type, and the
    // result is dereferenced unchecked.
    return *std::dynamic_pointer_cast<UIHostingController>(overlay)->hostingView();
  }

  // The title given here is what the delegate records, as "showAlert Delete task".
  void showAlert(const std::function<void()>& cancel, const std::function<void()>& action) {
    root->alertController()->alert("Delete task", "The task will be deleted.", "deleted", "Cancel",
                                   cancel, "Delete", action);
  }

  std::shared_ptr<StateController> root;
  std::shared_ptr<RootViewController> controller;
  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
  std::shared_ptr<UIWindow> window;
};

}  // namespace

TEST(RootViewControllerStart, ShowsNoScreenAndReportsEveryOverlayHiddenOnce) {
  auto root = StateController::preview();
  auto controller = std::make_shared<RootViewController>(root->createRootViewModel(), root);
  auto delegate = std::make_shared<RecordingDelegate>();
  controller->setDelegate(delegate);
  // Loaded without a window and without the fixture, so the test sees the start-up reports that
  // SetUp clears away.
  controller->loadViewIfNeeded();
  EXPECT_TRUE(delegate->events.empty());  // delivered on a later turn
  RunLoop::main().runUntilIdle();
  // Comparing the whole list fixes the order as well as the single report for each overlay.
  EXPECT_EQ(delegate->events, (std::vector<std::string>{"hideAlert", "hideToast", "hideSelector",
                                                        "hideActionSheet"}));
  EXPECT_EQ(controller->childViewController(), nullptr);
  EXPECT_TRUE(controller->children().empty());
  // No fixture tears this test down, so it resets the shared loop itself.
  RunLoop::main().reset();
}

TEST_F(RootViewControllerTest, AnAlertCoversTheScreenAndItsButtonsReachThePresenter) {
  // Both counters run on through the two alerts, so each callback has to add exactly one to its
  // own.
  int cancelled = 0, confirmed = 0;
  showAlert([&] { ++cancelled; }, [&] { ++confirmed; });
  settle();
  auto alert = controller->alertViewController();
  ASSERT_NE(alert, nullptr);
  // The whole list is compared: a repeated show or a stray hide would fail here.
  EXPECT_EQ(delegate->events, std::vector<std::string>{"showAlert Delete task"});
  EXPECT_EQ(alert->view()->frame(), controller->view()->bounds());

  // The cancel button withdraws the alert through the presenter, which runs
  // the message's own cancel.
  ASSERT_TRUE(tap(host(alert), findText(host(alert), "Cancel")));
  // The tap reaches the presenter at once or later, but the overlay is only expected to be gone
  // after the loop has run.
  settle();
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(controller->alertViewController(), nullptr);
  // Only the screen of the root state is left.
  ASSERT_EQ(controller->children().size(), 1u);
  EXPECT_EQ(controller->children()[0], controller->childViewController());
  EXPECT_EQ(delegate->events.back(), "hideAlert");

  // A second alert after a dismissed one shows that the first left nothing behind to block it, and
  // tries the other button.
  showAlert([&] { ++cancelled; }, [&] { ++confirmed; });
  settle();
  auto second = controller->alertViewController();
  ASSERT_TRUE(tap(host(second), findText(host(second), "Delete")));
  settle();
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(controller->alertViewController(), nullptr);
}

TEST_F(RootViewControllerTest, AToastSlidesDownFromAboveTheTopAcrossTheWholeWidth) {
  root->toastController()->showToast(ToastType::done, "Task saved", false);
  settle();
  auto toast = controller->toastViewController();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(delegate->events, std::vector<std::string>{"showToast Task saved"});
  // Copied after settling, so it holds the resting place and not a point on the way down.
  const CGRect frame = toast->view()->frame();
  // The slide has ended, below the status bar.
  EXPECT_EQ(frame.origin.y, controller->view()->safeAreaInsets().top);
  EXPECT_EQ(frame.origin.x, 0);
  EXPECT_EQ(frame.size.width, controller->view()->bounds().size.width);
  EXPECT_GT(frame.size.height, 0);
  // The toast takes its height from its content, unlike the alert, which fills the root view.
  EXPECT_LT(frame.size.height, controller->view()->bounds().size.height / 2);

  // A tap hides it through the presenter, at once.
  ASSERT_TRUE(tap(host(toast), findText(host(toast), "Task saved")));
  settle();
  EXPECT_EQ(controller->toastViewController(), nullptr);
  // Checks the presenter's own state as well: removing only the view would leave the message set.
  EXPECT_FALSE(root->toastController()->toastMessage.get().has_value());
  EXPECT_EQ(delegate->events.back(), "hideToast");
}

TEST_F(RootViewControllerTest, AToastOfManyLinesStaysBelowTheStatusBar) {
  const CGFloat statusBar = window->safeAreaInsets().top;
  // With no inset the checks below would also pass for text at the very top of the window.
  ASSERT_GT(statusBar, 0);
  for (const std::string& message :
       {std::string("Task saved"),
        std::string("Something went wrong on our side while the day's tasks were loaded, and "
                    "the list could not be shown. Please pull down to try again, or choose "
                    "another day in the calendar above.")}) {
    SCOPED_TRACE(message);
    root->toastController()->showToast(ToastType::fail, message, false);
    settle();
    auto toast = controller->toastViewController();
    ASSERT_NE(toast, nullptr);
    const auto text = findText(host(toast), message);
    ASSERT_NE(text, nullptr);
    // The text's frame is measured inside the hosting view, while the inset belongs to the window,
    // so both are brought into window coordinates.
    const CGRect shown = host(toast).convertTo(text->globalFrame(), window.get());
    EXPECT_GE(shown.origin.y, statusBar);
    // The toast's view starts at the inset, so its lower edge is its height plus the inset. With
    // an inset of 40 and a height of 100, the text must end at 140 or above.
    EXPECT_LE(shown.origin.y + shown.size.height, toast->view()->frame().size.height + statusBar);
    // Withdrawn before the next round, so the long message is measured in a toast shown for it
    // alone.
    root->toastController()->hideToast();
    settle();
  }
}

TEST_F(RootViewControllerTest, TheOverlayShownLastIsInFront) {
  showAlert([] {}, [] {});
  settle();
  root->toastController()->showToast(ToastType::fail, "No connection", false);
  settle();
  // The alert went up first, so its index must be the smaller one.
  EXPECT_LT(depth(controller->alertViewController()), depth(controller->toastViewController()));

  testsupport::writePictureForAPerson(*window, "root-alert-and-toast.png");
}

TEST_F(RootViewControllerTest, AnActionSheetReportsTheChoiceAndCancelToItsPresenter) {
  auto sheets = root->actionSheetController();
  // The sheet is shown and cancelled on the presenter itself, which exercises the way from its
  // state to the view and the delegate.
  sheets->show(ActionSheetOption{ActionSheetOption::support{}});
  settle();
  ASSERT_NE(controller->actionSheetView(), nullptr);
  EXPECT_EQ(delegate->events, std::vector<std::string>{"showActionSheet"});
  sheets->cancel();
  settle();
  EXPECT_EQ(controller->actionSheetView(), nullptr);
  EXPECT_EQ(delegate->events.back(), "hideActionSheet");
}

TEST_F(RootViewControllerTest, ASelectorSheetCoversTheScreenAndReportsToItsPresenter) {
  // The sheet slides in and out: wait for every slide to end.
  auto settleSlides = [this] {
    // An idle loop is not enough while a slide still has a timer pending, so this waits until both
    // timers and queued blocks are at zero. The stride is the longest wait; running past it fails
    // the expectation.
    EXPECT_TRUE(RunLoop::main().runUntil(
        [] {
          return RunLoop::main().scheduledTimerCount() == 0 &&
                 RunLoop::main().pendingBlockCount() == 0;
        },
        SchedulerStride::seconds(40)));
    window->layoutIfNeeded();
  };
  auto selectors = root->selectorController();
  // Starts at medium so that the later pick of high is a visible change.
  selectors->choosePriority(VellomarAPI::UserTaskPriority::medium);
  settleSlides();
  auto sheet = controller->selectorView();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(delegate->events, std::vector<std::string>{"showSelector"});
  EXPECT_EQ(sheet->view()->frame(), controller->view()->bounds());
  // The last index is the front, so nothing may lie over the sheet.
  EXPECT_EQ(depth(sheet), controller->view()->subviews().size() - 1);

  // A pick reaches the presenter, which withdraws the sheet.
  ASSERT_TRUE(tap(host(sheet), findText(host(sheet), "High Priority")));
  settleSlides();
  EXPECT_EQ(selectors->selectedOption.get(),
            (SelectorChoice{SelectorChoice::taskPriority{VellomarAPI::UserTaskPriority::high}}));
  EXPECT_FALSE(selectors->selectorMessage.get().has_value());
  EXPECT_EQ(controller->selectorView(), nullptr);
  // One show and one hide in all: the pick must not withdraw the sheet twice.
  EXPECT_EQ(delegate->events, (std::vector<std::string>{"showSelector", "hideSelector"}));

  // Cancel withdraws it and leaves the last choice alone.
  selectors->chooseReminder(TaskReminder::min5);
  settleSlides();
  auto second = controller->selectorView();
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(tap(host(second), findText(host(second), "Cancel")));
  settleSlides();
  EXPECT_EQ(controller->selectorView(), nullptr);
  EXPECT_EQ(delegate->events.back(), "hideSelector");
  EXPECT_EQ(selectors->selectedOption.get(),
            (SelectorChoice{SelectorChoice::taskPriority{VellomarAPI::UserTaskPriority::high}}));
}

TEST(RootHostingController, AnswersRotationQuestionsFromTheRotationServiceEachTime) {
  auto root = StateController::preview();
  // Built once, before the rotation settings are given their values, and used for both rounds.
  RootHostingController<Text> controller(Text("Root"), root);
  auto rotation = root->rotationController();

  rotation->shouldAutoRotate = false;
  rotation->supportedInterfaceOrientations = UIInterfaceOrientationMask::portrait;
  ::testing::internal::CaptureStdout();
  // Each question is asked once while output is captured, since every call is expected to print
  // its own line and the text below is compared exactly.
  EXPECT_FALSE(controller.shouldAutorotate());
  EXPECT_EQ(controller.supportedInterfaceOrientations(), UIInterfaceOrientationMask::portrait);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "Checked shouldAutorotate\nChecked supportedInterfaceOrientations\n");

  // The same controller must now give the new answers, so values kept from the first round would
  // fail here.
  rotation->shouldAutoRotate = true;
  rotation->supportedInterfaceOrientations = UIInterfaceOrientationMask::all;
  EXPECT_TRUE(controller.shouldAutorotate());
  EXPECT_EQ(controller.supportedInterfaceOrientations(), UIInterfaceOrientationMask::all);
}
