/*
 * Drives KeyboardObserver through the default notification center alone: a helper posts
 * notifications with fixed entries, and the tests read what keyboardInfo then publishes. They
 * check the content and order of the values, delivery on the main thread when another thread
 * posts, and the fatal error raised when the entries are absent.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/UI/UIKeyboard.h"
#include "VellomarMobile/Controls/UIKit/KeyboardObserver.h"
#include "VellomarMobile/Foundation/FatalError.h"

namespace {

// The entries are the same for each name, so a show and a hide posted here can differ only in the
// published visible flag.
void post(const Notification::Name& name, std::any object = {}) {
  NotificationCenter::defaultCenter()->post(
      name, std::move(object),
      {{UIKeyboardAnimationDurationUserInfoKey, 0.25},
       {UIKeyboardAnimationCurveUserInfoKey, 7},
       {UIKeyboardFrameEndUserInfoKey, CGRect{0, 508, 390, 336}}});
}

TEST(KeyboardObserver, PublishesEveryKeyboardMove) {
  auto observer = std::make_shared<KeyboardObserver>();
  std::vector<KeyboardObserver::Info> seen;
  auto subscription = observer->keyboardInfo.publisher().sink(
      [&](const KeyboardObserver::Info& info) { seen.push_back(info); });
  // Subscribing delivers the current value at once, so one default Info is there before the first
  // post.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], KeyboardObserver::Info{});
  EXPECT_EQ(seen[0].curve, UIView::AnimationCurve::linear);

  post(UIKeyboardWillShowNotification);
  post(UIKeyboardWillShowNotification, std::string("sender"));
  post(UIKeyboardWillHideNotification);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_TRUE(seen[1].visible);
  EXPECT_EQ(static_cast<int>(seen[1].curve), 7);
  EXPECT_EQ(seen[1].duration, 0.25);
  EXPECT_EQ(seen[1].endFrame, (CGRect{0, 508, 390, 336}));
  // The second show is published although it equals the first, so repeats are not dropped, and a
  // sender object changes nothing.
  EXPECT_EQ(seen[2], seen[1]);
  EXPECT_FALSE(seen[3].visible);
  EXPECT_EQ(seen[3].endFrame, seen[1].endFrame);

  subscription.cancel();
  observer.reset();
  post(UIKeyboardWillShowNotification);  // nobody listens any more
}

TEST(KeyboardObserver, PublishesOnTheMainThreadWhicheverThreadPosts) {
  auto observer = std::make_shared<KeyboardObserver>();
  std::vector<bool> onMain;
  // dropFirst skips the value delivered on subscribing, which would otherwise add an entry to
  // onMain.
  auto subscription = observer->keyboardInfo.publisher().dropFirst().sink(
      [&](const KeyboardObserver::Info&) { onMain.push_back(DispatchQueue::isMainThread()); });
  std::thread([] { post(UIKeyboardWillShowNotification); }).join();
  // join only ends the posting; the value arrives when the main run loop works off its queue.
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(onMain, std::vector<bool>{true});
  EXPECT_TRUE(observer->keyboardInfo.get().visible);

  // Released before the main queue got to it: nothing happens.
  std::thread([] { post(UIKeyboardWillHideNotification); }).join();
  subscription.cancel();
  observer.reset();
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(onMain.size(), 1u);
}

TEST(KeyboardObserver, NotificationWithoutItsEntriesStops) {
  KeyboardObserver observer;
  // Throwing keeps the fatal error from ending the test process. The replacement is shared by the
  // whole process, so it has to be restored before the test ends.
  FatalErrorWrapper::replace([](const std::string& message, const std::string&, std::uint32_t) {
    throw std::runtime_error(message);
  });
  EXPECT_THROW(NotificationCenter::defaultCenter()->post(UIKeyboardWillHideNotification),
               std::runtime_error);
  FatalErrorWrapper::restore();
}

}  // namespace
