#include "Platform/Dispatch/DispatchOnce.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Lets the work go on only once the test says so, and tells it when the
// work has begun.
struct Gate {
  std::mutex mutex;
  std::condition_variable changed;
  bool begun = false;
  bool open = false;

  void enterAndWait() {
    std::unique_lock lock(mutex);
    begun = true;
    changed.notify_all();
    changed.wait(lock, [this] { return open; });
  }
  void waitUntilBegun() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return begun; });
  }
  void release() {
    std::lock_guard lock(mutex);
    open = true;
    changed.notify_all();
  }
};

}  // namespace

TEST(DispatchOnceTest, RacedThreadsRunTheWorkOnceAndEachSeesWhatItDid) {
  for (int round = 0; round < 20; ++round) {
    std::atomic<int> runs{0};
    int result = 0;  // written by the work alone, read by every thread after it
    DispatchOnce once([&] {
      ++runs;
      result = 42;
    });
    std::atomic<bool> go{false};
    std::vector<int> seen(8, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
      threads.emplace_back([&, i] {
        while (!go.load()) std::this_thread::yield();
        if (i % 2) {
          once.perform();
        } else if (!once.take()) {
          once.wait();
        }
        seen[i] = result;
      });
    }
    go = true;
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(runs.load(), 1);
    EXPECT_EQ(seen, std::vector<int>(8, 42));
    EXPECT_TRUE(once.isDone());
  }
}

TEST(DispatchOnceTest, APerformerWaitsForTheEndOfTheRunAnotherThreadTook) {
  Gate gate;
  bool finished = false;
  std::thread::id ranOn;
  auto once = std::make_shared<DispatchOnce>([&] {
    ranOn = std::this_thread::get_id();
    gate.enterAndWait();
    finished = true;
  });
  DispatchOnce::takeAsync(once, DispatchQueue::global());
  gate.waitUntilBegun();
  EXPECT_FALSE(once->isDone());
  std::thread releaser([&] { gate.release(); });
  // Returns only after the helper's run has ended, and without running it again.
  once->perform();
  releaser.join();
  EXPECT_TRUE(finished);
  EXPECT_NE(ranOn, std::this_thread::get_id());
  EXPECT_FALSE(once->take());
}

TEST(DispatchOnceTest, AThreadThatStartsLateFindsTheWorkDoneAndLeavesIt) {
  int runs = 0;
  std::thread::id ranOn;
  DispatchOnce once([&] {
    ++runs;
    ranOn = std::this_thread::get_id();
  });
  once.perform();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  bool tookLate = true;
  std::thread late([&] {
    tookLate = once.take();
    once.wait();
  });
  late.join();
  EXPECT_FALSE(tookLate);
  EXPECT_EQ(runs, 1);
}

TEST(DispatchOnceTest, ReleasesWhatTheWorkHoldsOnceItHasRun) {
  auto held = std::make_shared<int>(7);
  const std::weak_ptr<int> watched = held;
  DispatchOnce once([held] { EXPECT_EQ(*held, 7); });
  held.reset();
  EXPECT_FALSE(watched.expired());
  once.perform();
  EXPECT_TRUE(watched.expired());
}

TEST(DispatchOnceTest, AQueueKeepsTheWorkAliveAndRunsItOnItsThread) {
  std::promise<std::thread::id> ran;
  auto future = ran.get_future();
  auto once = std::make_shared<DispatchOnce>([&] { ran.set_value(std::this_thread::get_id()); });
  const std::weak_ptr<DispatchOnce> watched = once;
  DispatchOnce::takeAsync(std::move(once), DispatchQueue::global());
  EXPECT_NE(future.get(), std::this_thread::get_id());
  while (!watched.expired()) std::this_thread::yield();
}

TEST(DispatchOnceTest, WhatTheWorkThrowsReachesTheTakerAndEveryWaiter) {
  int runs = 0;
  auto once = std::make_shared<DispatchOnce>([&] {
    ++runs;
    throw std::runtime_error("no connection");
  });
  // The queue's run does not end the process: the failure is kept.
  DispatchOnce::takeAsync(once, DispatchQueue::global());
  const auto expectFailure = [](const std::function<void()>& call) {
    try {
      call();
      ADD_FAILURE() << "nothing was thrown";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "no connection");
    }
  };
  expectFailure([&] { once->perform(); });
  std::thread waiter([&] { expectFailure([&] { once->wait(); }); });
  waiter.join();
  expectFailure([&] { once->perform(); });
  EXPECT_EQ(runs, 1);

  // The thread that took it itself sees the failure when it performs it.
  DispatchOnce mine([] { throw std::runtime_error("no connection"); });
  EXPECT_TRUE(mine.take());
  expectFailure([&] { mine.perform(); });
}
