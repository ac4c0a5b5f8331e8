#include "Platform/Dispatch/DispatchQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Tests/Support/TestSupport.h"

using testsupport::runMainLoopUntil;

TEST(DispatchQueueTest, MainQueueAsyncFromMainThreadRunsOnALaterTurn) {
  std::vector<int> order;
  DispatchQueue::main().async([&] { order.push_back(1); });
  order.push_back(0);
  EXPECT_EQ(order, (std::vector<int>{0}));
  EXPECT_TRUE(RunLoop::main().runOneTurn());
  EXPECT_EQ(order, (std::vector<int>{0, 1}));
}

TEST(DispatchQueueTest, BlockPostedDuringATurnRunsOnTheNextTurn) {
  std::vector<int> order;
  DispatchQueue::main().async([&] {
    order.push_back(1);
    DispatchQueue::main().async([&] { order.push_back(2); });
  });
  RunLoop::main().runOneTurn();
  EXPECT_EQ(order, (std::vector<int>{1}));
  RunLoop::main().runOneTurn();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_FALSE(RunLoop::main().runOneTurn());
}

TEST(DispatchQueueTest, MainQueueBlocksRunOnTheMainThreadInOrder) {
  std::vector<int> order;
  bool onMain = true;
  std::thread worker([&] {
    for (int i = 0; i < 5; ++i) {
      DispatchQueue::main().async([&, i] {
        onMain = onMain && DispatchQueue::isMainThread() && DispatchQueue::current()->isMain();
        order.push_back(i);
      });
    }
  });
  worker.join();
  RunLoop::main().runUntilIdle();
  EXPECT_TRUE(onMain);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(DispatchQueueTest, SerialQueueRunsBlocksOneAtATimeInOrderOffTheMainThread) {
  DispatchQueue queue("Serial", DispatchQoS::userInitiated);
  EXPECT_EQ(queue.label(), "Serial");
  EXPECT_EQ(queue.qos(), DispatchQoS::userInitiated);
  std::mutex mutex;
  std::vector<int> order;
  std::atomic<int> running{0};
  std::atomic<bool> overlapped{false};
  std::atomic<bool> onMain{false};
  for (int i = 0; i < 50; ++i) {
    queue.async([&, i] {
      if (running.fetch_add(1) != 0) overlapped = true;
      if (DispatchQueue::isMainThread()) onMain = true;
      // Widens the window an overlap would show in; blocks run one at a
      // time whatever it lasts.
      std::this_thread::sleep_for(std::chrono::microseconds(100));
      {
        std::lock_guard lock(mutex);
        order.push_back(i);
      }
      running.fetch_sub(1);
    });
  }
  queue.sync([] {});
  EXPECT_FALSE(overlapped);
  EXPECT_FALSE(onMain);
  ASSERT_EQ(order.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
}

TEST(DispatchQueueTest, TwoSerialQueuesRunInParallel) {
  DispatchQueue a("A");
  DispatchQueue b("A");
  std::atomic<bool> aStarted{false};
  std::atomic<bool> bSawA{false};
  DispatchSemaphore release(0);
  a.async([&] {
    aStarted = true;
    release.wait();
  });
  b.async([&] {
    // Up to ten seconds: only a queue that never starts a's block runs out.
    for (int i = 0; i < 10000 && !aStarted; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    bSawA = aStarted.load();
    release.signal();
  });
  b.sync([] {});
  a.sync([] {});
  EXPECT_TRUE(bSawA);
}

TEST(DispatchQueueTest, SyncReturnsTheBlocksValueAndRunsOnTheQueue) {
  DispatchQueue queue("Sync");
  auto onQueue =
      queue.sync([&] { return DispatchQueue::current() && *DispatchQueue::current() == queue; });
  EXPECT_TRUE(onQueue);
  EXPECT_EQ(queue.sync([] { return 42; }), 42);
}

TEST(DispatchQueueTest, SyncPassesExceptionsToTheCaller) {
  DispatchQueue queue("Throwing");
  EXPECT_THROW(queue.sync([] { throw std::runtime_error("boom"); }), std::runtime_error);
  EXPECT_EQ(queue.sync([] { return 1; }), 1);  // the queue goes on
}

TEST(DispatchQueueTest, ConcurrentQueueBarrierWaitsForReadersAndRunsAlone) {
  DispatchQueue queue("Concurrent", DispatchQoS::defaultQoS, DispatchQueueAttributes::concurrent);
  EXPECT_TRUE(queue.isConcurrent());
  std::atomic<int> readers{0};
  std::atomic<int> maxReaders{0};
  std::atomic<bool> barrierOverlapped{false};
  int value = 0;
  DispatchGroup group;
  // A block run to its end first leaves an idle worker behind, which counts
  // as idle until it wakes: the readers queued at once must not all wait for it.
  group.async(queue, [] {});
  ASSERT_TRUE(group.wait(SchedulerStride::seconds(10)));
  // The worker goes back to wait (the case this sets up); were it still
  // awake, the readers would run side by side all the same.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  for (int i = 0; i < 8; ++i) {
    group.async(queue, [&] {
      int now = ++readers;
      int seen = maxReaders;
      while (now > seen && !maxReaders.compare_exchange_weak(seen, now)) {
      }
      // Each reader stays until a second one has joined it (or a bound far
      // beyond any wait a busy machine makes), so that side by side is shown
      // by the readers themselves, not by how fast the pool starts threads.
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (maxReaders < 2 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      --readers;
    });
  }
  queue.async(DispatchWorkItemFlags::barrier, [&] {
    if (readers != 0) barrierOverlapped = true;
    value = 1;
  });
  int read = queue.sync([&] { return value; });
  EXPECT_EQ(read, 1);  // the read queued after the barrier sees its write
  EXPECT_FALSE(barrierOverlapped);
  EXPECT_TRUE(group.wait(SchedulerStride::seconds(10)));
  EXPECT_GT(maxReaders.load(), 1);  // readers ran side by side
}

TEST(DispatchQueueTest, SyncBarrierExcludesReaders) {
  DispatchQueue queue("Concurrent2", DispatchQoS::defaultQoS, DispatchQueueAttributes::concurrent);
  std::atomic<int> inside{0};
  std::atomic<bool> overlap{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 50; ++i) {
        if ((i + t) % 5 == 0) {
          queue.sync(DispatchWorkItemFlags::barrier, [&] {
            if (inside.fetch_add(1) != 0) overlap = true;
            inside.fetch_sub(1);
          });
        } else {
          queue.sync([&] {
            inside.fetch_add(1);
            inside.fetch_sub(1);
          });
        }
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_FALSE(overlap);
}

TEST(DispatchQueueTest, AsyncAfterRunsAfterTheDeadline) {
  DispatchQueue queue("Later");
  auto start = DispatchTime::now();
  std::atomic<std::int64_t> ranAt{0};
  queue.asyncAfter(start + SchedulerStride::milliseconds(50),
                   [&] { ranAt = DispatchTime::now().uptimeNanoseconds; });
  ASSERT_TRUE(runMainLoopUntil([&] { return ranAt != 0; }));
  EXPECT_GE(ranAt - start.uptimeNanoseconds, 50'000'000);
}

TEST(DispatchQueueTest, MainAsyncAfterRunsOnTheMainLoopAtTheDeadline) {
  const auto start = DispatchTime::fromNanoseconds(1'000'000'000);
  RunLoop::main().useVirtualClock(start);
  bool ran = false;
  DispatchQueue::main().asyncAfter(start + 0.03, [&] { ran = true; });
  RunLoop::main().runUntilIdle();
  EXPECT_FALSE(ran);
  RunLoop::main().advance(SchedulerStride::nanoseconds(29'999'999));
  EXPECT_FALSE(ran);
  RunLoop::main().advance(SchedulerStride::nanoseconds(1));
  EXPECT_TRUE(ran);
}

TEST(RunLoopTest, AVirtualClockMovesOnlyWhenAdvancedAndStopsAtEveryFire) {
  const auto start = DispatchTime::fromNanoseconds(5'000'000'000);
  RunLoop::main().useVirtualClock(start);
  EXPECT_TRUE(RunLoop::main().usesVirtualClock());
  std::vector<std::int64_t> fires;  // milliseconds after the start, by event
  auto at = [&] { return (RunLoop::main().now() - start).magnitude / 1'000'000; };
  auto every = Timer::scheduledTimer(0.01, true, [&](Timer&) { fires.push_back(at()); });
  DispatchQueue::main().asyncAfter(start + 0.025, [&] {
    fires.push_back(1000 + at());
    // Posted by what came due: runs within the same advance, at that time.
    DispatchQueue::main().async([&] { fires.push_back(2000 + at()); });
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // real time moves no timer
  RunLoop::main().runUntilIdle();
  EXPECT_TRUE(fires.empty());
  EXPECT_EQ(RunLoop::main().now(), start);

  // One advance over three fires and the deadline: each at its own date.
  EXPECT_GT(RunLoop::main().advance(0.035), 0);
  EXPECT_EQ(fires, (std::vector<std::int64_t>{10, 20, 1025, 2025, 30}));
  EXPECT_EQ(RunLoop::main().now(), start + 0.035);
  every->invalidate();

  RunLoop::main().reset();  // the monotonic clock again
  EXPECT_FALSE(RunLoop::main().usesVirtualClock());
  EXPECT_GE(RunLoop::main().now(), DispatchTime::now() - SchedulerStride::seconds(1));
}

TEST(RunLoopTest, AVirtualClockStartsFarFromTheMonotonicOne) {
  RunLoop::main().useVirtualClock();
  bool offTheRealClock = false, offTheLoops = false;
  DispatchQueue::main().asyncAfter(DispatchTime::now() + 1.0, [&] { offTheRealClock = true; });
  DispatchQueue::main().asyncAfter(RunLoop::main().now() + 1.0, [&] { offTheLoops = true; });
  RunLoop::main().runUntilIdle();
  EXPECT_TRUE(offTheRealClock);  // long past by the virtual clock
  EXPECT_FALSE(offTheLoops);
  RunLoop::main().advance(1.0);
  EXPECT_TRUE(offTheLoops);
}

TEST(RunLoopTest, SkippingAheadFiresWhatComesDueOnceAndBringsTheRestCloser) {
  const auto start = DispatchTime::fromNanoseconds(5'000'000'000);
  RunLoop::main().useVirtualClock(start);
  std::vector<std::string> fired;
  DispatchQueue::main().asyncAfter(start + 60.0, [&] { fired.push_back("deadline"); });
  auto every = Timer::scheduledTimer(10, true, [&](Timer&) { fired.push_back("every"); });
  auto later = Timer::scheduledTimer(125, false, [&](Timer&) { fired.push_back("later"); });

  RunLoop::main().skipAhead(90.0);
  EXPECT_EQ(RunLoop::main().now(), start);
  RunLoop::main().runUntilIdle();
  // The repeating timer missed nine fires and fires once for them.
  EXPECT_EQ(fired, (std::vector<std::string>{"every", "deadline"}));

  // What was due at 125 s is due 35 s on; the repeating timer keeps its beat.
  fired.clear();
  RunLoop::main().advance(29.0);
  EXPECT_EQ(fired, (std::vector<std::string>{"every", "every"}));
  RunLoop::main().advance(6.0);
  EXPECT_EQ(fired, (std::vector<std::string>{"every", "every", "every", "later"}));
  every->invalidate();
}

TEST(RunLoopTest, SkippingAheadAgainAndAgainBeforeATurnFiresWhatWasDueOnce) {
  const auto start = DispatchTime::fromNanoseconds(5'000'000'000);
  RunLoop::main().useVirtualClock(start);
  std::vector<std::string> fired;
  DispatchQueue::main().asyncAfter(start + 60.0, [&] { fired.push_back("deadline"); });
  auto later = Timer::scheduledTimer(125, false, [&](Timer&) { fired.push_back("later"); });
  // Several moves each as long as a stride goes, in one turn of the loop.
  for (int move = 0; move < 4; ++move) RunLoop::main().skipAhead(SchedulerStride::longest());
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(fired, (std::vector<std::string>{"deadline", "later"}));
  EXPECT_EQ(RunLoop::main().scheduledTimerCount(), 0u);
}

TEST(RunLoopTest, ARepeatingTimerSkippedFarAheadFiresOnceAndKeepsItsBeat) {
  const auto start = DispatchTime::fromNanoseconds(5'000'000'000);
  RunLoop::main().useVirtualClock(start);
  int fires = 0;
  // Its missed fires are more than any loop could count through one by one.
  auto every = Timer::scheduledTimer(0.001, true, [&](Timer&) { ++fires; });
  const std::int64_t milliseconds = SchedulerStride::longest().magnitude / 1'000'000;
  RunLoop::main().skipAhead(SchedulerStride::milliseconds(milliseconds) -
                            SchedulerStride::microseconds(250));
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(fires, 1);
  EXPECT_EQ(every->fireDate(), start + SchedulerStride::microseconds(250));
  RunLoop::main().advance(SchedulerStride::microseconds(250));
  EXPECT_EQ(fires, 2);
  every->invalidate();
}

TEST(DispatchQueueTest, CancelledWorkItemIsSkipped) {
  DispatchQueue queue("Items");
  std::atomic<int> runs{0};
  DispatchWorkItem item([&] { ++runs; });
  item.cancel();
  EXPECT_TRUE(item.isCancelled());
  queue.async(item);
  item.wait();
  EXPECT_EQ(runs, 0);

  DispatchWorkItem live([&] { ++runs; });
  bool notified = false;
  live.notify(DispatchQueue::main(), [&] { notified = true; });
  queue.async(live);
  live.wait();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(runMainLoopUntil([&] { return notified; }));
}

TEST(DispatchQueueTest, WorkItemCancelledBeforeItsDeadlineNeverRuns) {
  const auto start = DispatchTime::fromNanoseconds(1'000'000'000);
  RunLoop::main().useVirtualClock(start);
  int runs = 0;
  DispatchWorkItem item([&] { ++runs; });
  DispatchQueue::main().asyncAfter(start + 0.01, item);
  DispatchWorkItem kept([&] { runs += 10; });
  DispatchQueue::main().asyncAfter(start + 0.01, kept);
  item.cancel();
  RunLoop::main().advance(0.05);
  EXPECT_EQ(runs, 10);
}

TEST(DispatchQueueTest, GroupNotifiesWhenAllLeft) {
  DispatchGroup group;
  std::atomic<int> done{0};
  for (int i = 0; i < 4; ++i) group.async(DispatchQueue::global(), [&] { ++done; });
  bool notified = false;
  group.notify(DispatchQueue::main(), [&] { notified = true; });
  ASSERT_TRUE(runMainLoopUntil([&] { return notified; }));
  EXPECT_EQ(done, 4);
}

TEST(DispatchQueueTest, SemaphoreWaitTimesOut) {
  DispatchSemaphore semaphore(0);
  EXPECT_FALSE(semaphore.wait(SchedulerStride::milliseconds(10)));
  semaphore.signal();
  EXPECT_TRUE(semaphore.wait(SchedulerStride::milliseconds(10)));
}

TEST(DispatchQueueTest, GlobalQueueIsConcurrentAndOffMain) {
  auto global = DispatchQueue::global(DispatchQoS::utility);
  EXPECT_TRUE(global.isConcurrent());
  EXPECT_EQ(global, DispatchQueue::global(DispatchQoS::utility));
  std::atomic<bool> ran{false};
  std::atomic<bool> onMain{true};
  global.async([&] {
    onMain = DispatchQueue::isMainThread();
    ran = true;
  });
  ASSERT_TRUE(runMainLoopUntil([&] { return ran.load(); }));
  EXPECT_FALSE(onMain);
}

// What a window test waits out before it takes the screen as settled: work
// off the main thread until it has run, and work a library holds outside
// the queues; the main queue's own blocks are the run loop's to tell.
TEST(DispatchQueueTest, OutstandingWorkLastsUntilTheBlockOnAnotherQueueHasRun) {
  // Earlier tests' blocks may still be finishing.
  ASSERT_TRUE(runMainLoopUntil([] { return OutstandingWork::count() == 0; }));
  std::mutex mutex;
  std::condition_variable condition;
  bool release = false;
  std::atomic<bool> ran{false};
  DispatchQueue queue("Outstanding");
  queue.async([&] {
    std::unique_lock lock(mutex);
    condition.wait(lock, [&] { return release; });
    ran = true;
  });
  queue.asyncAfter(DispatchTime::now() + 0.05, [] {});
  DispatchQueue::main().async([] {});
  EXPECT_EQ(OutstandingWork::count(), 2);
  {
    const OutstandingWork exchange;
    const OutstandingWork handedOn = exchange;
    EXPECT_EQ(OutstandingWork::count(), 4);
  }
  EXPECT_EQ(OutstandingWork::count(), 2);
  {
    std::lock_guard lock(mutex);
    release = true;
  }
  condition.notify_all();
  ASSERT_TRUE(runMainLoopUntil([] { return OutstandingWork::count() == 0; }));
  EXPECT_TRUE(ran);
}

TEST(RunLoopTest, TellsWhetherAOneShotIsDueBeforeADate) {
  RunLoop::main().reset();
  const DispatchTime now = DispatchTime::now();
  auto poll = Timer::scheduledTimer(0.1, true, [](Timer&) {});
  EXPECT_FALSE(RunLoop::main().hasOneShotDueBefore(now + 1.0));
  DispatchQueue::main().asyncAfter(now + 0.5, [] {});
  EXPECT_FALSE(RunLoop::main().hasOneShotDueBefore(now + 0.4));
  EXPECT_TRUE(RunLoop::main().hasOneShotDueBefore(now + 1.0));
  RunLoop::main().reset();
  auto once = Timer::scheduledTimer(0.5, false, [](Timer&) {});
  EXPECT_TRUE(RunLoop::main().hasOneShotDueBefore(now + 1.0));
  once->invalidate();
  EXPECT_FALSE(RunLoop::main().hasOneShotDueBefore(now + 1.0));
  poll->invalidate();
}

TEST(RunLoopTest, CountsTheTimersAndDeadlinesDueBeforeADate) {
  RunLoop::main().reset();
  const DispatchTime now = DispatchTime::now();
  auto poll = Timer::scheduledTimer(0.1, true, [](Timer&) {});
  DispatchQueue::main().asyncAfter(now + 0.5, [] {});
  DispatchQueue::main().asyncAfter(now + 3600.0, [] {});
  EXPECT_EQ(RunLoop::main().scheduledTimerCount(), 3u);
  EXPECT_EQ(RunLoop::main().scheduledTimerCount(now + 0.05), 0u);
  EXPECT_EQ(RunLoop::main().scheduledTimerCount(now + 1.0), 2u);
  poll->invalidate();
  EXPECT_EQ(RunLoop::main().scheduledTimerCount(now + 1.0), 1u);
  EXPECT_EQ(RunLoop::main().scheduledTimerCount(now + 7200.0), 2u);
  RunLoop::main().reset();
}

TEST(DispatchQueueTest, StrideAndTimeArithmetic) {
  EXPECT_EQ(SchedulerStride(0.3).magnitude, 300'000'000);
  EXPECT_EQ(SchedulerStride::milliseconds(500), SchedulerStride(0.5));
  auto t = DispatchTime::fromNanoseconds(10);
  EXPECT_EQ((t + SchedulerStride::nanoseconds(5)).uptimeNanoseconds, 15);
  EXPECT_EQ((t + SchedulerStride::nanoseconds(5)) - t, SchedulerStride::nanoseconds(5));
  EXPECT_DOUBLE_EQ(SchedulerStride::seconds(3.5).timeInterval(), 3.5);
}

TEST(DispatchQueueTest, SecondsBeyondAStridesReachGiveTheLongestStride) {
  const SchedulerStride longest = SchedulerStride::longest();
  EXPECT_EQ(longest, DispatchTime::distantFuture() - DispatchTime());
  const double inf = std::numeric_limits<double>::infinity();
  // Read at run time, so that the conversion is the program's, not the compiler's.
  const std::vector<std::pair<double, SchedulerStride>> conversions = {
      {2e10, longest},
      {1e300, longest},
      {inf, longest},
      {-1e300, SchedulerStride() - longest},
      {-inf, SchedulerStride() - longest},
      {std::nan(""), SchedulerStride()},
      {4611686018.0, SchedulerStride::nanoseconds(4'611'686'018'000'000'000)},
  };
  for (const auto& [seconds, stride] : conversions) {
    EXPECT_EQ(SchedulerStride(seconds), stride) << seconds << " s";
  }
  // A deadline that far off is still after now.
  const DispatchTime now = DispatchTime::now();
  EXPECT_GT(now + SchedulerStride(1e300), now + SchedulerStride(1e9));
}

namespace {

// A source that records the loop's calls and waits on a condition, as a
// window system's event queue would.
class RecordingRunLoopSource : public RunLoopSource {
 public:
  bool perform(bool turnDidWork) override {
    performs.push_back(turnDidWork);
    return false;
  }
  void wait(DispatchTime deadline) override {
    std::unique_lock lock(mutex);
    waits.push_back(deadline);
    waiting.notify_all();
    condition.wait_until(lock, deadline.steadyTimePoint(), [&] { return signalled; });
    signalled = false;
  }
  void signal() override {
    std::lock_guard lock(mutex);
    signalled = true;
    ++signals;
    condition.notify_all();
  }

  std::vector<bool> performs;
  std::vector<DispatchTime> waits;
  std::mutex mutex;
  std::condition_variable condition;
  std::condition_variable waiting;  // told when the loop begins a wait
  bool signalled = false;
  int signals = 0;
};

}  // namespace

TEST(RunLoopSourceTest, RunReadsTheSourceAfterEveryTurnAndWaitsOnItUntilTheNextTimer) {
  auto source = std::make_shared<RecordingRunLoopSource>();
  RunLoop::main().setSource(source);
  DispatchQueue::main().async([] {});
  // Far enough off that a busy machine still runs the turn with nothing due.
  auto timer = Timer::scheduledTimer(0.25, false, [](Timer&) { RunLoop::main().stop(); });
  const DispatchTime fireDate = timer->fireDate();
  RunLoop::main().run();
  RunLoop::main().setSource(nullptr);

  ASSERT_GE(source->performs.size(), 3u);
  EXPECT_TRUE(source->performs.front());  // the block's turn
  EXPECT_FALSE(source->performs[1]);      // nothing due: then it waits
  ASSERT_FALSE(source->waits.empty());
  EXPECT_EQ(source->waits.front(), fireDate);
}

TEST(RunLoopSourceTest, WorkPostedFromAnotherThreadWakesTheSourcesWait) {
  auto source = std::make_shared<RecordingRunLoopSource>();
  RunLoop::main().setSource(source);
  auto safety = Timer::scheduledTimer(30, false, [](Timer&) { RunLoop::main().stop(); });
  bool ran = false;
  std::thread poster([&] {
    {
      // Posted once the loop waits: a busy machine may otherwise keep the
      // loop from its wait until the work is there.
      std::unique_lock lock(source->mutex);
      source->waiting.wait_for(lock, std::chrono::seconds(10),
                               [&] { return !source->waits.empty(); });
    }
    DispatchQueue::main().async([&] {
      ran = true;
      RunLoop::main().stop();
    });
  });
  RunLoop::main().run();
  poster.join();
  RunLoop::main().setSource(nullptr);
  safety->invalidate();

  EXPECT_TRUE(ran);
  EXPECT_GE(source->signals, 1);
  EXPECT_FALSE(source->waits.empty());
}
