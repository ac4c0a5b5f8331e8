#include "VellomarMobile/Foundation/NamedQueues.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "Tests/Support/TestSupport.h"

TEST(NamedQueuesTest, LabelsAndQualitiesOfService) {
  struct Expected {
    AnyScheduler scheduler;
    const char* label;
    DispatchQoS qos;
  };
  std::vector<Expected> expected = {
      {NamedQueues::debounceQueue(), "Debounce", DispatchQoS::unspecified},
      {NamedQueues::apiQueue(), "API", DispatchQoS::userInitiated},
      {NamedQueues::apiDelegateQueue(), "APIDelegate", DispatchQoS::userInitiated},
      {NamedQueues::documentQueue(), "Documents", DispatchQoS::utility},
      {NamedQueues::imageQueue(), "Images", DispatchQoS::utility},
      {NamedQueues::imageDelegateQueue(), "ImagesDelegate", DispatchQoS::utility},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.label);
    ASSERT_NE(e.scheduler.queue(), nullptr);
    EXPECT_EQ(e.scheduler.queue()->label(), e.label);
    EXPECT_EQ(e.scheduler.queue()->qos(), e.qos);
    EXPECT_FALSE(e.scheduler.queue()->isConcurrent());
    EXPECT_FALSE(e.scheduler.queue()->isMain());
  }
}

TEST(NamedQueuesTest, EveryReadCreatesANewQueueThatRunsIndependently) {
  auto first = NamedQueues::debounceQueue();
  auto second = NamedQueues::debounceQueue();
  ASSERT_FALSE(*first.queue() == *second.queue());
  EXPECT_EQ(second.queue()->label(), "Debounce");
  // A block on the first queue waits for a block on the second one: it can
  // only finish if the second runs meanwhile.
  std::atomic<bool> secondRan{false};
  std::atomic<bool> firstDone{false};
  first.schedule([&] {
    for (int i = 0; i < 5000 && !secondRan; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    firstDone = true;
  });
  second.schedule([&] { secondRan = true; });
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return firstDone.load(); }));
  EXPECT_TRUE(secondRan);
}

TEST(NamedQueuesTest, OneValueRunsItsBlocksInOrderWithoutOverlap) {
  auto api = NamedQueues::apiQueue();
  std::mutex mutex;
  std::vector<int> order;
  std::atomic<int> inside{0};
  std::atomic<bool> overlapped{false};
  std::atomic<int> done{0};
  for (int i = 0; i < 20; ++i) {
    api.schedule([&, i] {
      if (inside.fetch_add(1) != 0) overlapped = true;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      {
        std::lock_guard lock(mutex);
        order.push_back(i);
      }
      inside.fetch_sub(1);
      ++done;
    });
  }
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return done == 20; }));
  EXPECT_FALSE(overlapped);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(order[i], i);
}

TEST(NamedQueuesTest, ViewModelQueueRunsOnTheMainThread) {
  auto viewModel = NamedQueues::viewModelQueue();
  ASSERT_NE(viewModel.queue(), nullptr);
  EXPECT_TRUE(viewModel.queue()->isMain());
  EXPECT_TRUE(*viewModel.queue() == *NamedQueues::viewModelQueue().queue());
  bool onMain = false;
  bool ran = false;
  std::thread([&] {
    viewModel.schedule([&] {
      onMain = DispatchQueue::isMainThread();
      ran = true;
    });
  }).join();
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return ran; }));
  EXPECT_TRUE(onMain);
}

TEST(NamedQueuesTest, ASchedulerKeepsItsQueueAlive) {
  std::atomic<bool> ran{false};
  {
    auto documents = NamedQueues::documentQueue();
    documents.schedule(documents.now() + 0.02, [&] { ran = true; });
  }
  EXPECT_TRUE(testsupport::runMainLoopUntil([&] { return ran.load(); }));
}
