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
    for (int i = 0; i < 10000 && !secondRan; ++i)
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
      // Widens the window an overlap would show in; the blocks run one at a
      // time whatever it lasts.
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

// Run under ThreadSanitizer too: each queue is read from several threads at
// once, every thread schedules on the queues it read, and the blocks count
// in plain memory, no lock: one value's queue orders its blocks (each
// happens before the next), so only a queue that runs two at once, or reads
// that share unguarded state, are reported.
TEST(NamedQueuesTest, QueuesReadAndUsedFromManyThreadsAtOnceKeepTheirBlocksInOrder) {
  using Read = AnySchedulerOf<DispatchQueue> (*)();
  const Read reads[] = {&NamedQueues::debounceQueue,    &NamedQueues::apiQueue,
                        &NamedQueues::apiDelegateQueue, &NamedQueues::documentQueue,
                        &NamedQueues::imageQueue,       &NamedQueues::imageDelegateQueue,
                        &NamedQueues::viewModelQueue};
  constexpr int kThreads = 4;
  constexpr int kBlocks = 50;
  struct Count {
    int value = 0;  // written only by the queue's blocks
    std::vector<int> order;
  };
  std::vector<std::vector<Count>> counts(kThreads, std::vector<Count>(std::size(reads)));
  std::atomic<int> done{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (std::size_t q = 0; q < std::size(reads); ++q) {
        auto queue = reads[q]();
        Count& count = counts[t][q];
        for (int i = 0; i < kBlocks; ++i) {
          queue.schedule([&count, &done, i] {
            count.order.push_back(i);
            if (++count.value == kBlocks) ++done;
          });
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  const int expected = kThreads * static_cast<int>(std::size(reads));
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return done == expected; }));
  std::vector<int> inOrder(kBlocks);
  for (int i = 0; i < kBlocks; ++i) inOrder[i] = i;
  for (const auto& ofThread : counts) {
    for (const Count& count : ofThread) EXPECT_EQ(count.order, inOrder);
  }
}
