#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Controllers/KeyboardController.h"

namespace {

class KeyboardControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    RunLoop::main().reset();
    center = NotificationCenter::make();
    keyboard = std::make_shared<KeyboardController>(
        AnyScheduler::main(), [this] { ++resigned; }, center);
    RunLoop::main().runUntilIdle();  // the notifications are followed from a later turn
  }
  void TearDown() override { RunLoop::main().reset(); }

  void show() { center->post(KeyboardController::willShowNotification); }
  void hidden() { center->post(KeyboardController::didHideNotification); }

  std::shared_ptr<NotificationCenter> center;
  std::shared_ptr<KeyboardController> keyboard;
  int resigned = 0;
  int completions = 0;
};

TEST_F(KeyboardControllerTest, FollowsTheKeyboardNotificationsPublishingEveryOne) {
  std::vector<bool> values;
  auto watch =
      keyboard->isShowing.publisher().sink([&](bool showing) { values.push_back(showing); });
  show();
  center->post(Notification::Name("UIKeyboardWillHideNotification"));
  EXPECT_TRUE(keyboard->isShowing.get());
  hidden();
  hidden();
  EXPECT_EQ(values, (std::vector<bool>{false, true, false, false}));
}

TEST_F(KeyboardControllerTest, PublishesOnTheMainThreadWhicheverThreadPosts) {
  std::vector<bool> onMain;
  auto watch = keyboard->isShowing.publisher().dropFirst().sink(
      [&](bool) { onMain.push_back(DispatchQueue::isMainThread()); });
  std::thread([this] { show(); }).join();
  show();  // on the main thread, after the one still waiting: kept in order
  EXPECT_TRUE(onMain.empty());
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(onMain, (std::vector<bool>{true, true}));
  EXPECT_TRUE(keyboard->isShowing.get());

  // A hide waiting for the keyboard to go is told on the main thread too.
  keyboard->hideKeyboard([this] { ++completions; });
  std::thread([this] { hidden(); }).join();
  RunLoop::main().runUntilIdle();
  EXPECT_FALSE(keyboard->isShowing.get());
  EXPECT_EQ(completions, 1);

  // Gone before the main queue got to it: nothing happens.
  std::thread([this] { show(); }).join();
  watch.cancel();
  keyboard.reset();
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(onMain.size(), 3u);
}

TEST_F(KeyboardControllerTest, WithNoKeyboardRunsTheCompletionAtOnceWithoutResigning) {
  keyboard->hideKeyboard([this] { ++completions; });
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(resigned, 0);
  keyboard->hideKeyboard([this] { ++completions; });  // nothing waits
  EXPECT_EQ(completions, 2);
}

TEST_F(KeyboardControllerTest, RunsTheCompletionOnlyAfterTheKeyboardHasGone) {
  show();
  keyboard->hideKeyboard([this] { ++completions; });
  keyboard->hideKeyboard([this] { completions += 100; });  // ignored while the first waits
  EXPECT_EQ(resigned, 1);
  EXPECT_EQ(completions, 0);

  show();  // the keyboard came back
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(completions, 0);

  hidden();
  EXPECT_EQ(completions, 0);  // on a later turn of the queue
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(completions, 1);

  // Idle again: the next hide works.
  show();
  keyboard->hideKeyboard([this] { ++completions; });
  hidden();
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(resigned, 2);
}

TEST_F(KeyboardControllerTest, WithoutADidHideEveryLaterHideIsIgnored) {
  show();
  keyboard->hideKeyboard([this] { ++completions; });
  RunLoop::main().runUntilIdle();
  keyboard->hideKeyboard([this] { ++completions; });
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(resigned, 1);
}

TEST_F(KeyboardControllerTest, AKeyboardShownBeforeTheControllerFollowsIsNotKnown) {
  auto late = std::make_shared<KeyboardController>(
      AnyScheduler::main(), [this] { ++resigned; }, center);
  show();  // before the controller follows the notifications
  RunLoop::main().runUntilIdle();
  EXPECT_FALSE(late->isShowing.get());
  late->hideKeyboard([this] { ++completions; });
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(resigned, 0);
  late->hideKeyboard();
  EXPECT_EQ(resigned, 1);
}

}  // namespace
