/*
 * Checks how coroutine tasks start, give their results, move between threads and stop when
 * cancelled, and how continuations, an actor and publishers are awaited from them. The small
 * coroutines at the top supply a value, a nested await, a failure and an empty result. Many tests
 * start a task on the main queue and read it with get, which gives the value or rethrows what
 * escaped the body. The main run loop is shared by the tests, and some turn it by hand to bring a
 * task to a known point before they check or cancel it.
 */
#include "Platform/Async/Task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Async/Actor.h"
#include "Platform/Async/Continuation.h"
#include "Platform/Async/PublisherAwait.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Reactive/Reactive.h"
#include "Tests/Support/TestSupport.h"

using testsupport::runMainLoopUntil;

namespace {

Task<int> answer() {
  co_return 42;
}

Task<int> doubled() {
  int v = co_await answer();
  co_return v * 2;
}

// The co_return after the throw is never reached, but it makes this a coroutine. Without it the
// function would throw at the call itself, before there was a task to await.
Task<int> failing() {
  throw std::runtime_error("bad");
  co_return 0;
}

Task<void> nothing() {
  co_return;
}

}  // namespace

TEST(TaskTest, LazyTaskRunsWhenAwaitedAndGivesItsValue) {
  auto task = doubled();
  // Creating the task runs nothing; get starts it, and the nested await gives 42 * 2 = 84.
  EXPECT_FALSE(task.isStarted());
  EXPECT_EQ(task.get(), 84);
  EXPECT_TRUE(task.isDone());
}

TEST(TaskTest, OnMainRunsOnTheMainThreadOnALaterTurn) {
  bool onMain = false;
  auto task = Task<int>::onMain([&]() -> Task<int> {
    onMain = DispatchQueue::isMainThread();
    co_return co_await answer();
  });
  // The body is only queued so far: the main loop has not turned since onMain was called.
  EXPECT_FALSE(task.isDone());
  RunLoop::main().runUntilIdle();
  EXPECT_TRUE(task.isDone());
  EXPECT_TRUE(onMain);
  EXPECT_EQ(task.get(), 42);
}

TEST(TaskTest, DetachedRunsOffTheMainThread) {
  // Starts as true, so the test passes only if the body ran and found itself off the main thread.
  std::atomic<bool> onMain{true};
  auto task = Task<void>::detached([&]() -> Task<void> {
    onMain = DispatchQueue::isMainThread();
    co_await nothing();
  });
  task.get();
  EXPECT_FALSE(onMain);
}

TEST(TaskTest, ThrowsPropagateToTheAwaiter) {
  auto task = Task<std::string>::onMain([]() -> Task<std::string> {
    try {
      co_await failing();
    } catch (const std::runtime_error& e) {
      co_return std::string("caught ") + e.what();
    }
    co_return "not thrown";
  });
  // The main loop has not been run by hand here, so get itself must keep it turning until the task
  // is done.
  EXPECT_EQ(task.get(), "caught bad");
  auto direct = failing();
  EXPECT_THROW(direct.get(), std::runtime_error);
}

TEST(TaskTest, AwaitingAStartedTaskResumesOnTheAwaitersExecutor) {
  auto background = Task<int>::detached([]() -> Task<int> {
    // Most often still running when awaited; done or not, the awaiter
    // resumes on its own executor.
    co_await Task<>::sleep(0.01);
    co_return 7;
  });
  bool resumedOnMain = false;
  auto task = Task<int>::onMain([&]() -> Task<int> {
    int v = co_await background;
    resumedOnMain = DispatchQueue::isMainThread();
    co_return v + 1;
  });
  EXPECT_EQ(task.get(), 8);
  EXPECT_TRUE(resumedOnMain);
  EXPECT_EQ(background.get(), 7);  // awaitable again
}

TEST(TaskTest, AwaitingTheSameTaskTwiceGivesTheSameValueTwice) {
  // If the first await moved the result out, the second would find a changed string; 64 characters
  // make that easy to see.
  auto text = []() -> Task<std::string> { co_return std::string(64, 'x'); };
  auto lazy = text();
  auto task = Task<std::vector<std::string>>::onMain([lazy]() -> Task<std::vector<std::string>> {
    std::vector<std::string> seen;
    seen.push_back(co_await lazy);  // runs it inline
    seen.push_back(co_await lazy);  // already done
    co_return seen;
  });
  EXPECT_EQ(task.get(), (std::vector<std::string>{std::string(64, 'x'), std::string(64, 'x')}));
  // The lambda awaited its own copy of lazy, so this reads the result through the original handle.
  EXPECT_EQ(lazy.get(), std::string(64, 'x'));
}

TEST(TaskTest, ManySequentialAwaitsDoNotGrowTheStack) {
  // Each hand-off to a lazy task and back returns to the awaiting task's
  // frame; in a build without tail calls a chain of them would overflow.
  auto task = Task<int>::onMain([]() -> Task<int> {
    int sum = 0;
    // Each await gives 42, and 42 / 42 adds 1, so the sum counts the rounds: 80000.
    for (int i = 0; i < 80000; ++i) sum += co_await answer() / 42;
    for (int i = 0; i < 80000; ++i) co_await nothing();
    co_return sum;
  });
  EXPECT_EQ(task.get(), 80000);
}

TEST(TaskTest, CancellationStopsASleepWithCancellationError) {
  std::atomic<bool> cancelledSeen{false};
  auto task = Task<void>::onMain([&]() -> Task<void> {
    try {
      co_await Task<>::sleep(30);
    } catch (const CancellationError&) {
      cancelledSeen = true;
      // Thrown again so that the task itself ends with the error; swallowed here, it would end
      // normally and get would not throw.
      throw;
    }
  });
  RunLoop::main().runUntilIdle();  // the task is now sleeping
  auto start = DispatchTime::now();
  task.cancel();
  EXPECT_TRUE(task.isCancelled());
  EXPECT_THROW(task.get(), CancellationError);
  EXPECT_TRUE(cancelledSeen);
  // The sleep asks for 30 seconds, so ending in under 5 shows that cancelling woke it rather than
  // the timer.
  EXPECT_LT((DispatchTime::now() - start).timeInterval(), 5.0);
}

TEST(TaskTest, CheckCancellationThrowsOnceCancelled) {
  std::vector<bool> seen;
  auto task = Task<void>::onMain([&]() -> Task<void> {
    seen.push_back(Task<>::isCurrentCancelled());
    co_await Task<>::yield();
    seen.push_back(Task<>::isCurrentCancelled());
    Task<>::checkCancellation();
    seen.push_back(true);
  });
  // A single turn stops the body at its yield, so the cancel falls between the two readings.
  // Running until idle could finish the task first.
  RunLoop::main().runOneTurn();  // up to the yield
  task.cancel();
  EXPECT_THROW(task.get(), CancellationError);
  // The first reading is from before the cancel and the second from after it; checkCancellation
  // then throws, so the third entry is never added.
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST(TaskTest, ALazyTaskCancelledBeforeItIsAwaitedThrowsWithoutRunning) {
  bool ran = false;
  auto outer = Task<void>::onMain([&]() -> Task<void> {
    auto inner = [&]() -> Task<void> {
      ran = true;
      co_return;
    }();
    // The inner task has not started yet, so its body must not run even when it is awaited; the
    // await throws into the outer task instead.
    inner.cancel();
    co_await inner;
  });
  EXPECT_THROW(outer.get(), CancellationError);
  EXPECT_FALSE(ran);
}

TEST(TaskTest, CancellationHandlerRunsOnceOnCancel) {
  int handled = 0;
  auto task = Task<void>::onMain([&]() -> Task<void> {
    co_await withTaskCancellationHandler<void>([]() -> Task<void> { co_await Task<>::sleep(30); },
                                               [&] { ++handled; });
  });
  // Brings the task into its sleep, so that the handler is in place before the cancel. The second
  // cancel below must not run it again.
  RunLoop::main().runUntilIdle();
  task.cancel();
  task.cancel();
  EXPECT_THROW(task.get(), CancellationError);
  EXPECT_EQ(handled, 1);
}

TEST(TaskTest, SwitchToMovesTheTaskToAnotherQueue) {
  DispatchQueue worker("Worker");
  std::vector<bool> onMain;
  auto task = Task<void>::onMain([&]() -> Task<void> {
    onMain.push_back(DispatchQueue::isMainThread());
    co_await switchTo(worker);
    onMain.push_back(DispatchQueue::isMainThread());
    co_await switchTo(DispatchQueue::main());
    onMain.push_back(DispatchQueue::isMainThread());
  });
  task.get();
  // The middle entry is false because the body went on in the worker queue after the first switch;
  // the second switch brought it back.
  EXPECT_EQ(onMain, (std::vector<bool>{true, false, true}));
}

// ---- Continuations -----------------------------------------------------------------

TEST(ContinuationTest, ResumesWithTheValueOnTheTasksExecutor) {
  bool resumedOnMain = false;
  auto task = Task<int>::onMain([&]() -> Task<int> {
    // The continuation is resumed from a thread of its own, yet the task must go on where it was
    // running, on the main thread.
    int v = co_await withCheckedThrowingContinuation<int>(
        "load", [](CheckedContinuation<int> c) { std::thread([c] { c.resume(5); }).detach(); });
    resumedOnMain = DispatchQueue::isMainThread();
    co_return v;
  });
  EXPECT_EQ(task.get(), 5);
  EXPECT_TRUE(resumedOnMain);
}

TEST(ContinuationTest, ResumeInsideTheBodyStillSuspendsFirst) {
  std::vector<int> order;
  auto task = Task<void>::onMain([&]() -> Task<void> {
    co_await withCheckedThrowingContinuation<void>("now", [&](CheckedContinuation<void> c) {
      c.resume();
      // Comes after the resume on purpose: if resume ran the rest of the task inline, the order
      // would be 2, 1.
      order.push_back(1);
    });
    order.push_back(2);
  });
  task.get();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(ContinuationTest, ResumeThrowingThrowsInTheTask) {
  auto task = Task<int>::onMain([]() -> Task<int> {
    co_return co_await withCheckedThrowingContinuation<int>("fail", [](CheckedContinuation<int> c) {
      c.resumeThrowing(std::invalid_argument("nope"));
    });
  });
  EXPECT_THROW(task.get(), std::invalid_argument);
}

TEST(ContinuationTest, ASecondResumeIsReportedAndIgnored) {
  std::vector<std::string> misuses;
  // Keeps a copy of the shared handler to put back later, since the replacement refers to this
  // test's local list and must not outlive it.
  auto saved = CheckedContinuationMisuse::handler();
  CheckedContinuationMisuse::handler() = [&](const std::string& m) { misuses.push_back(m); };
  int resumes = 0;
  auto task = Task<int>::onMain([&]() -> Task<int> {
    int v = co_await withCheckedContinuation<int>("twice", [](CheckedContinuation<int, Never> c) {
      c.resume(1);
      c.resume(2);
    });
    ++resumes;
    co_return v;
  });
  EXPECT_EQ(task.get(), 1);
  // Gives a wrongly queued second resumption its chance to run, so that it would show up in the
  // count of resumes.
  RunLoop::main().runUntilIdle();
  CheckedContinuationMisuse::handler() = saved;
  EXPECT_EQ(resumes, 1);
  ASSERT_EQ(misuses.size(), 1u);
  EXPECT_NE(misuses[0].find("twice"), std::string::npos);
}

TEST(ContinuationTest, ADroppedContinuationResumesWithALeakError) {
  auto task = Task<int>::onMain([]() -> Task<int> {
    // The body lets its continuation go without resuming it. The task must then fail with an error
    // rather than wait for ever.
    co_return co_await withCheckedThrowingContinuation<int>("dropped",
                                                            [](CheckedContinuation<int>) {});
  });
  EXPECT_THROW(task.get(), ContinuationLeakError);
}

// ---- Actors and publishers -----------------------------------------------------------

TEST(ActorTest, RunsWorkSeriallyOnItsQueueAndResumesTheCaller) {
  Actor actor("Counter");
  int count = 0;  // touched only on the actor's queue
  std::atomic<bool> offMain{true};
  std::vector<Task<int>> tasks;
  for (int i = 0; i < 20; ++i) {
    tasks.push_back(Task<int>::detached([&]() -> Task<int> {
      co_return co_await actor.run([&] {
        if (DispatchQueue::isMainThread()) offMain = false;
        return ++count;
      });
    }));
  }
  int total = 0;
  for (auto& t : tasks) total += t.get();
  // Serial work hands out each number from 1 to 20 once, in whatever order the tasks arrive, so
  // the sum is 210. Two overlapping increments could return the same number and change it.
  EXPECT_EQ(total, 20 * 21 / 2);
  EXPECT_TRUE(offMain);
  bool backOnMain = false;
  auto mainTask = Task<int>::onMain([&]() -> Task<int> {
    int v = co_await actor.run([&] { return count; });
    backOnMain = DispatchQueue::isMainThread();
    co_return v;
  });
  EXPECT_EQ(mainTask.get(), 20);
  EXPECT_TRUE(backOnMain);
}

TEST(ActorTest, ErrorsOfTheWorkReachTheCaller) {
  Actor actor("Thrower");
  // The exception is thrown on the actor's queue and must cross back to the awaiting task, then
  // out through get.
  auto task = Task<void>::onMain(
      [&]() -> Task<void> { co_await actor.run([] { throw std::runtime_error("inside"); }); });
  EXPECT_THROW(task.get(), std::runtime_error);
}

TEST(PublisherAwaitTest, AwaitsAFuturesValueInOneCall) {
  Future<int, Error> future([](auto promise) {
    DispatchQueue::global().async([promise] { promise(Result<int, Error>::success(9)); });
  });
  auto task = Task<int>::onMain([future]() -> Task<int> { co_return co_await firstValue(future); });
  EXPECT_EQ(task.get(), 9);
}

TEST(PublisherAwaitTest, FailuresAndEmptyPublishersThrow) {
  auto failed = Task<int>::onMain([]() -> Task<int> {
    co_return co_await firstValue(
        Fail<int, Error>(std::make_exception_ptr(std::domain_error("x"))));
  });
  EXPECT_THROW(failed.get(), std::domain_error);
  auto empty =
      Task<int>::onMain([]() -> Task<int> { co_return co_await firstValue(Empty<int>()); });
  // An empty publisher completes without a value, so there is nothing to return and the await
  // throws instead.
  EXPECT_THROW(empty.get(), NoValueError);
  // (g++ 12 rejects a braced list inside a co_await expression: build the list first.)
  auto first = Task<int>::onMain([]() -> Task<int> {
    auto sequence = Publishers::Sequence<int>(std::vector<int>{3, 4});
    co_return co_await firstValue(sequence);
  });
  // Only the first element of 3, 4 is taken.
  EXPECT_EQ(first.get(), 3);
}

TEST(PublisherAwaitTest, CancellingTheTaskCancelsTheSubscription) {
  PassthroughSubject<int, Never> subject;
  auto task =
      Task<int>::onMain([subject]() -> Task<int> { co_return co_await firstValue(subject); });
  // The subscription is made when the body runs, so the loop must turn before the count is
  // checked. The task holds a copy of the subject, and the original sees its subscriber.
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(subject.subscriberCount(), 1u);
  task.cancel();
  EXPECT_THROW(task.get(), CancellationError);
  // Cancelling must also remove the subscriber, not just end the wait: the subject never sends a
  // value that could complete it.
  EXPECT_EQ(subject.subscriberCount(), 0u);
}
