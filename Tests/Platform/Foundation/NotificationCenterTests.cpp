/*
 * Posts notifications and checks who hears them, when, and on which thread. Each test makes its
 * own center, so observers of one test do not hear the posts of another. Observers come in three
 * forms: an object with a method, held weakly; a block, registered while its observation object
 * lives; and a publisher's sink, active until cancelled. Delivery happens inside post(), except
 * for a block on the main scheduler when the post comes from another thread.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Foundation/NotificationCenter.h"

namespace {

const Notification::Name taskAdded{"taskAdded"};
const Notification::Name taskDeleted{"taskDeleted"};

// Records each notification as its name, followed by a colon and the number if it carries an int.
struct Listener {
  std::vector<std::string> received;
  void handle(const Notification& notification) {
    std::string text = notification.name.rawValue;
    // The pointer form of any_cast gives null when the object is absent or no int, so a post
    // without an object is recorded by name alone.
    if (const auto* object = std::any_cast<int>(&notification.object)) {
      text += ":" + std::to_string(*object);
    }
    received.push_back(text);
  }
};

TEST(NotificationCenterTest, DeliversDuringThePostToObserversOfTheName) {
  auto center = NotificationCenter::make();
  auto listener = std::make_shared<Listener>();
  auto everything = std::make_shared<Listener>();
  center->addObserver(listener, &Listener::handle, taskAdded);
  // Without a name the observer hears all notifications of this center.
  center->addObserver(everything, &Listener::handle, std::nullopt);
  center->post(taskAdded, 7);
  EXPECT_EQ(listener->received, (std::vector<std::string>{"taskAdded:7"}));  // already delivered
  center->post(taskDeleted);
  EXPECT_EQ(listener->received.size(), 1u);
  EXPECT_EQ(everything->received, (std::vector<std::string>{"taskAdded:7", "taskDeleted"}));

  center->removeObserver(listener.get(), taskAdded);
  center->post(taskAdded);
  EXPECT_EQ(listener->received.size(), 1u);
}

TEST(NotificationCenterTest, ObserversAreHeldWeakly) {
  auto center = NotificationCenter::make();
  auto listener = std::make_shared<Listener>();
  std::weak_ptr<Listener> weak = listener;
  center->addObserver(listener, &Listener::handle, taskAdded);
  listener.reset();
  // Expired at once: registering must not have left a strong reference in the center.
  EXPECT_TRUE(weak.expired());
  center->post(taskAdded);  // nothing to call, nothing kept alive
}

TEST(NotificationCenterTest, BlockObserversLastAsLongAsTheirObservation) {
  auto center = NotificationCenter::make();
  int calls = 0;
  auto observation = center->addObserver(taskAdded, [&](const Notification&) { ++calls; });
  center->post(taskAdded);
  observation.reset();
  center->post(taskAdded);
  EXPECT_EQ(calls, 1);

  // An observer removed by another during a post is not called any more.
  std::unique_ptr<NotificationObservation> second;
  int secondCalls = 0;
  // The block captures the variable by reference, so it may be registered before the variable is
  // filled. It was added first and runs first, and so removes the other observer in the middle of
  // the post.
  auto first = center->addObserver(taskAdded, [&](const Notification&) { second.reset(); });
  second = center->addObserver(taskAdded, [&](const Notification&) { ++secondCalls; });
  center->post(taskAdded);
  EXPECT_EQ(secondCalls, 0);
}

TEST(NotificationCenterTest, PublishesNotificationsOfAName) {
  auto center = NotificationCenter::make();
  std::vector<int> values;
  auto subscription = center->publisher(taskAdded).sink([&](const Notification& notification) {
    // This form of any_cast throws if the object is no int, so posts of this name must carry one
    // here.
    values.push_back(std::any_cast<int>(notification.object));
  });
  center->post(taskAdded, 1);
  center->post(taskDeleted, 2);
  center->post(taskAdded, 3);
  EXPECT_EQ(values, (std::vector<int>{1, 3}));
  subscription.cancel();
  center->post(taskAdded, 4);
  EXPECT_EQ(values.size(), 2u);
  EXPECT_EQ(NotificationCenter::defaultCenter(), NotificationCenter::defaultCenter());
}

TEST(NotificationCenterTest, BlockObserversOnTheMainSchedulerRunOnTheMainThread) {
  auto center = NotificationCenter::make();
  std::vector<std::string> calls;
  auto observation =
      center->addObserver(taskAdded, UIScheduler::shared(), [&](const Notification& notification) {
        calls.push_back(std::to_string(std::any_cast<int>(notification.object)) +
                        (DispatchQueue::isMainThread() ? " on main" : " elsewhere"));
      });
  center->post(taskAdded, 1);  // on the main thread: during the post
  EXPECT_EQ(calls, (std::vector<std::string>{"1 on main"}));

  // join() makes sure the post has returned before the check. The call is then queued but not yet
  // made, which is why the count stays at one until the run loop runs.
  std::thread([&] { center->post(taskAdded, 2); }).join();
  EXPECT_EQ(calls.size(), 1u);
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(calls, (std::vector<std::string>{"1 on main", "2 on main"}));

  // A call still waiting when the observation goes is dropped.
  std::thread([&] { center->post(taskAdded, 3); }).join();
  observation.reset();
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
