/*
 * Checks the life of an AsyncOperation: it starts idle, keeps executing after main() returns and
 * ends when finish() is called or when it is started after a cancel. ManualOperation never
 * finishes by itself, which lets the tests look at the state in between. Notifications records the
 * observed changes in order, and the queue tests show how the finished state decides when an
 * operation leaves its queue.
 */
#include "VellomarMobile/Foundation/AsyncOperation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Tests/Support/TestSupport.h"
#include "VellomarMobile/Foundation/FatalError.h"

namespace {

// Finishes only when told to.
class ManualOperation : public AsyncOperation {
 public:
  // Counts the run and returns without calling finish(), so the operation stays executing. The
  // count is atomic because a queue may run main() on another thread.
  void main() override { ++mainRuns; }
  std::atomic<int> mainRuns{0};
};

// Inherits main() unchanged, to reach the base class version that must not be run.
class BaseMainOperation : public AsyncOperation {};

// Records the key-value notifications of an object.
struct Notifications {
  std::mutex mutex;
  std::vector<std::string> events;
  // Kept here because an observation ends when its object is destroyed.
  std::vector<std::unique_ptr<NSKeyValueObservation>> observations;

  void watch(NSObject& object) {
    for (const char* key : {"isExecuting", "isFinished"}) {
      // With the prior option an observer is called twice per change, before and after it. The
      // first call carries the prior key, which is how "will" and "did" are told apart.
      observations.push_back(
          object.observe(key, NSKeyValueObservingOptionPrior | NSKeyValueObservingOptionNew,
                         [this, key](NSObject&, const NSKeyValueChange& change) {
                           bool prior = change.count(NSKeyValueChangeNotificationIsPriorKey) > 0;
                           std::lock_guard lock(mutex);
                           events.push_back(std::string(prior ? "will " : "did ") + key);
                         }));
    }
  }
};

}  // namespace

TEST(AsyncOperationTest, IsAsynchronousAndStartsIdle) {
  auto op = std::make_shared<ManualOperation>();
  EXPECT_TRUE(op->isAsynchronous());
  EXPECT_FALSE(op->isExecuting());
  EXPECT_FALSE(op->isFinished());
}

TEST(AsyncOperationTest, StaysExecutingAfterMainReturnsUntilFinish) {
  auto op = std::make_shared<ManualOperation>();
  op->start();
  EXPECT_EQ(op->mainRuns, 1);
  EXPECT_TRUE(op->isExecuting());
  EXPECT_FALSE(op->isFinished());
  op->finish();
  EXPECT_FALSE(op->isExecuting());
  EXPECT_TRUE(op->isFinished());
}

TEST(AsyncOperationTest, CancelledBeforeStartNeverRunsMainAndFinishes) {
  auto op = std::make_shared<ManualOperation>();
  op->cancel();
  op->start();
  EXPECT_EQ(op->mainRuns, 0);
  EXPECT_FALSE(op->isExecuting());
  EXPECT_TRUE(op->isFinished());
}

TEST(AsyncOperationTest, FinishAnnouncesBothChangesInOrderEveryTime) {
  auto op = std::make_shared<ManualOperation>();
  Notifications n;
  n.watch(*op);
  op->start();
  // Drops what start() announced, so that the comparison covers the two finishes alone.
  n.events.clear();
  op->finish();
  // The second finish changes no value but announces all four steps again, giving 8 events in
  // total.
  op->finish();
  std::vector<std::string> once = {"will isExecuting", "did isExecuting", "will isFinished",
                                   "did isFinished"};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(n.events, twice);
  EXPECT_TRUE(op->isFinished());
}

TEST(AsyncOperationTest, FinishedObserverSeesExecutingAlreadyFalse) {
  auto op = std::make_shared<ManualOperation>();
  op->start();
  std::vector<bool> executingWhenFinished;
  auto observation = op->observe(
      "isFinished", NSKeyValueObservingOptionNew, [&](NSObject& object, const NSKeyValueChange&) {
        executingWhenFinished.push_back(static_cast<AsyncOperation&>(object).isExecuting());
      });
  op->finish();
  // One notification, and executing was already false when it came: an observer of isFinished
  // never meets an operation that seems both finished and running.
  EXPECT_EQ(executingWhenFinished, (std::vector<bool>{false}));
}

TEST(AsyncOperationTest, LeavesItsQueueOnlyWhenFinished) {
  OperationQueue queue;
  auto op = std::make_shared<ManualOperation>();
  std::atomic<bool> completed{false};
  op->setCompletionBlock([&] { completed = true; });
  queue.addOperation(op);
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return op->mainRuns == 1; }));
  // Gives the queue time to drop the operation by mistake after main() has returned; it must still
  // be there.
  ASSERT_TRUE(testsupport::runMainLoopUntilAtRest());
  EXPECT_EQ(queue.operationCount(), 1u);
  EXPECT_FALSE(completed);
  // Finished from another thread. After the join the queue is already empty without further
  // waiting, while the completion block may come later and is waited for.
  std::thread([op] { op->finish(); }).join();
  EXPECT_EQ(queue.operationCount(), 0u);
  EXPECT_TRUE(testsupport::runMainLoopUntil([&] { return completed.load(); }));
}

TEST(AsyncOperationTest, CancelledOperationIsRemovedFromItsQueue) {
  OperationQueue queue;
  // Suspended so that the operation cannot start before it is cancelled. Once resumed, it finishes
  // without running main(), and that takes it off the queue.
  queue.setSuspended(true);
  auto op = std::make_shared<ManualOperation>();
  queue.addOperation(op);
  op->cancel();
  queue.setSuspended(false);
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return queue.operationCount() == 0; }));
  EXPECT_EQ(op->mainRuns, 0);
  EXPECT_TRUE(op->isFinished());
}

TEST(AsyncOperationTest, BaseMainStopsTheProgram) {
  std::string message;
  // The replacement throws, so that control leaves start() and the test goes on instead of the
  // program stopping. It refers to the local `message`, so it has to be restored before the test
  // ends.
  FatalErrorWrapper::replace([&](const std::string& m, const std::string&, int) {
    message = m;
    throw std::runtime_error("stopped");
  });
  auto op = std::make_shared<BaseMainOperation>();
  EXPECT_THROW(op->start(), std::runtime_error);
  FatalErrorWrapper::restore();
  EXPECT_EQ(message, "Subclasses must implement `main` without overriding super.");
}

TEST(AsyncOperationTest, ReadsDuringRepeatedFinishesSeeTheStoredState) {
  auto op = std::make_shared<ManualOperation>();
  op->start();
  // Finished before the readers start, so from then on one answer is right: not executing, and
  // finished. A read that gives anything else has seen a value in the middle of a write.
  op->finish();
  std::atomic<bool> stop{false};
  std::atomic<int> reads{0};
  std::atomic<bool> inconsistent{false};
  std::vector<std::thread> readers;
  for (int i = 0; i < 4; ++i) {
    readers.emplace_back([&] {
      while (!stop) {
        if (op->isExecuting() || !op->isFinished()) inconsistent = true;
        ++reads;
      }
    });
  }
  // Writes of the same values (each a barrier on the lock queue) while the
  // readers run, until they have read a good number of times.
  auto deadline = DispatchTime::now() + 5.0;
  while (reads < 2000 && DispatchTime::now() < deadline) op->finish();
  // Has to be set before the joins, since the readers loop until they see it.
  stop = true;
  for (auto& t : readers) t.join();
  // Shows that the readers really ran; if the 5 seconds had passed with few reads, finding nothing
  // inconsistent would say little.
  EXPECT_GE(reads.load(), 2000);
  EXPECT_FALSE(inconsistent);
}
