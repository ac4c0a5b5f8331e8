/*
 * Drives AsyncFetcher through a fetch closure controlled by the test and handlers that record
 * their calls. A request makes the fetcher call Source for a publisher; the test waits for the
 * subscription, sends values or a completion, and then waits for Calls to fill or for the cache to
 * hold a result. Handlers run on the fetcher's serial queue while the test runs the main loop, so
 * both recorders are guarded by mutexes. Checks that something did not happen come after settle(),
 * which lets earlier queued work finish.
 */
#include "VellomarMobile/Foundation/AsyncFetcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/Reactive/Subjects.h"
#include "Tests/Support/TestSupport.h"

using testsupport::runMainLoopUntil;

namespace {

struct FetchError {
  int code;
  // Lets whole results be compared, such as a failure with code 500 against
  // FetchResult::failure(FetchError{500}).
  bool operator==(const FetchError&) const = default;
};

using Fetcher = AsyncFetcher<std::string, int, std::string, FetchError>;
using FetchResult = Fetcher::FetchResult;

// The fetch closure: a subject per identifier that the test drives, or a
// fixed publisher.
struct Source {
  std::mutex mutex;
  std::map<int, int> calls;
  // operator[] creates a subject on first use, so the test and the closure may come first in
  // either order and still meet at the same one. Subjects are handed out by value, but the copies
  // share their subscribers.
  std::map<int, PassthroughSubject<std::string, FetchError>> subjects;
  std::map<int, AnyPublisher<std::string, FetchError>> fixed;
  std::vector<std::string> filters;

  // The closure holds a plain `this`, so the Source has to outlive every call the fetcher makes to
  // it.
  Fetcher::Fetcher closure() {
    return
        [this](const std::string& filter, const int& id) -> AnyPublisher<std::string, FetchError> {
          std::lock_guard lock(mutex);
          ++calls[id];
          filters.push_back(filter);
          // A fixed publisher takes precedence over a subject. The call was counted before this
          // point, so callCount covers both kinds.
          if (auto it = fixed.find(id); it != fixed.end()) return it->second;
          return subjects[id];
        };
  }
  int callCount(int id) {
    std::lock_guard lock(mutex);
    // An identifier that was never fetched gives 0, as operator[] inserts a zero count.
    return calls[id];
  }
  PassthroughSubject<std::string, FetchError> subject(int id) {
    std::lock_guard lock(mutex);
    return subjects[id];
  }
  // Waits until a fetch for `id` has subscribed (so values sent now arrive).
  bool waitForSubscriber(int id) {
    // The lock is taken anew in each poll, not held over the wait; otherwise the closure could
    // never get in to hand out the subject.
    return runMainLoopUntil([&] { return subject(id).subscriberCount() > 0; });
  }
};

// Handler calls, in order, from the fetcher's serial queue.
struct Calls {
  std::mutex mutex;
  std::vector<std::pair<std::string, FetchResult>> calls;

  Fetcher::CompletionHandler handler(std::string name) {
    // The name is captured by value, but the recorder by pointer, so Calls must outlive the
    // handlers.
    return [this, name](const FetchResult& result) {
      std::lock_guard lock(mutex);
      calls.emplace_back(name, result);
    };
  }
  std::size_t size() {
    std::lock_guard lock(mutex);
    return calls.size();
  }
  bool waitFor(std::size_t n) {
    // Satisfied by n calls or more; a test that cares about extra calls has to check for them
    // itself.
    return runMainLoopUntil([&] { return size() >= n; });
  }
};

// Reserved for settle(); a test that used this identifier for a fetch of its own would disturb it.
constexpr int kSentinel = 999;

struct AsyncFetcherTest : testing::Test {
  // Members are destroyed in reverse order, so the fixture gives up its fetcher before the
  // recorders that the closures point to.
  Source source;
  Calls calls;
  std::shared_ptr<Fetcher> fetcher;

  void SetUp() override {
    source.fixed[kSentinel] = Publishers::Sequence<std::string, FetchError>({"sentinel"});
    fetcher = std::make_shared<Fetcher>("filter", source.closure());
  }

  // Waits until the fetcher's serial queue has handled everything queued so far.
  void settle() {
    // The sentinel request queues behind the earlier ones, so once its handler runs they have been
    // handled. From the second call on its result is cached, but the handler is still called.
    // `done` is a local captured by reference, which is why the function waits for it.
    std::atomic<bool> done{false};
    fetcher->fetchAsync(kSentinel, [&](const FetchResult&) { done = true; });
    ASSERT_TRUE(runMainLoopUntil([&] { return done.load(); }));
  }
};

}  // namespace

TEST_F(AsyncFetcherTest, NothingIsCachedBeforeAFetch) {
  EXPECT_FALSE(fetcher->fetchedData(1).has_value());
}

TEST_F(AsyncFetcherTest, ConcurrentRequestsShareOneFetchAndAreAnsweredInOrder) {
  fetcher->fetchAsync(1, calls.handler("a"));
  fetcher->fetchAsync(1, calls.handler("b"));
  ASSERT_TRUE(source.waitForSubscriber(1));
  settle();  // both handlers are registered
  source.subject(1).send("data");
  source.subject(1).sendFinished();
  ASSERT_TRUE(calls.waitFor(2));
  // Two requests, one call of the closure: b joined the fetch that a had started.
  EXPECT_EQ(source.callCount(1), 1);
  EXPECT_EQ(calls.calls[0].first, "a");
  EXPECT_EQ(calls.calls[1].first, "b");
  EXPECT_EQ(calls.calls[0].second, FetchResult::success("data"));
  EXPECT_EQ(calls.calls[1].second, FetchResult::success("data"));
  EXPECT_EQ(source.filters[0], "filter");
}

TEST_F(AsyncFetcherTest, CachedResultAnswersWithoutFetchingAgain) {
  source.fixed[1] = Publishers::Sequence<std::string, FetchError>({"one"});
  fetcher->fetchAsync(1, calls.handler("first"));
  ASSERT_TRUE(calls.waitFor(1));
  fetcher->fetchAsync(1, calls.handler("second"));
  ASSERT_TRUE(calls.waitFor(2));
  EXPECT_EQ(source.callCount(1), 1);
  EXPECT_EQ(calls.calls[1].second, FetchResult::success("one"));
}

TEST_F(AsyncFetcherTest, FailureGoesToEveryWaiterAndIsCached) {
  fetcher->fetchAsync(2, calls.handler("a"));
  fetcher->fetchAsync(2, calls.handler("b"));
  ASSERT_TRUE(source.waitForSubscriber(2));
  settle();
  source.subject(2).sendFailure(FetchError{500});
  ASSERT_TRUE(calls.waitFor(2));
  EXPECT_EQ(calls.calls[0].second, FetchResult::failure(FetchError{500}));
  EXPECT_EQ(calls.calls[1].second, FetchResult::failure(FetchError{500}));
  fetcher->fetchAsync(2, calls.handler("later"));
  // The third request gets the stored failure and the count stays at 1, so a failed identifier is
  // not fetched again by merely asking for it.
  ASSERT_TRUE(calls.waitFor(3));
  EXPECT_EQ(calls.calls[2].second, FetchResult::failure(FetchError{500}));
  EXPECT_EQ(source.callCount(2), 1);
}

TEST_F(AsyncFetcherTest, PrefetchWithoutAHandlerCaches) {
  source.fixed[3] = Publishers::Sequence<std::string, FetchError>({"pre"});
  fetcher->fetchAsync(3);
  // With no handler to wait for, the cache itself is polled.
  ASSERT_TRUE(runMainLoopUntil([&] { return fetcher->fetchedData(3).has_value(); }));
  EXPECT_EQ(*fetcher->fetchedData(3), FetchResult::success("pre"));
}

TEST_F(AsyncFetcherTest, TheLastValueOrTheFailureIsTheResult) {
  source.fixed[4] = Publishers::Sequence<std::string, FetchError>({"first", "second"});
  // A value followed by a failure: the failure wins and the value is discarded, whereas for 4 the
  // later of two values counts.
  source.fixed[5] = Publishers::Sequence<std::string, FetchError>({"value"}).append(
      Fail<std::string, FetchError>(FetchError{1}));
  fetcher->fetchAsync(4, calls.handler("4"));
  fetcher->fetchAsync(5, calls.handler("5"));
  ASSERT_TRUE(calls.waitFor(2));
  // Looked up by name, since the two fetches are independent and may be answered in either order.
  std::map<std::string, FetchResult> byName(calls.calls.begin(), calls.calls.end());
  EXPECT_EQ(byName.at("4"), FetchResult::success("second"));
  EXPECT_EQ(byName.at("5"), FetchResult::failure(FetchError{1}));
}

TEST_F(AsyncFetcherTest, APublisherThatCompletesWhileSubscribingStillFinishes) {
  // The completion arrives before sink() has returned, so before the fetcher can have stored the
  // subscription; the fetch must still be recorded as finished.
  source.fixed[6] =
      Publishers::Sequence<std::string, FetchError>({"sync"});  // completes inside sink()
  fetcher->fetchAsync(6, calls.handler("6"));
  ASSERT_TRUE(calls.waitFor(1));
  EXPECT_EQ(calls.calls[0].second, FetchResult::success("sync"));
}

TEST_F(AsyncFetcherTest, FinishingWithoutAValueCallsNobodyAndTheNextRequestFetchesAgain) {
  fetcher->fetchAsync(7, calls.handler("old"));
  ASSERT_TRUE(source.waitForSubscriber(7));
  source.subject(7).sendFinished();
  // Both the serial queue and the main loop are emptied before checking that nobody was called; a
  // late call could slip past otherwise.
  settle();
  ASSERT_TRUE(testsupport::runMainLoopUntilAtRest());
  EXPECT_EQ(calls.size(), 0u);
  EXPECT_FALSE(fetcher->fetchedData(7).has_value());

  // The old subject has finished and would end a new subscription at once.
  source.subjects[7] =
      PassthroughSubject<std::string, FetchError>();  // a fresh stream for the new fetch
  fetcher->fetchAsync(7, calls.handler("new"));
  ASSERT_TRUE(source.waitForSubscriber(7));
  EXPECT_EQ(source.callCount(7), 2);
  source.subject(7).send("again");
  source.subject(7).sendFinished();
  // One new request, two answers: old was never answered and stayed registered, so it is served by
  // the second fetch, ahead of new.
  ASSERT_TRUE(calls.waitFor(2));
  EXPECT_EQ(calls.calls[0].first, "old");
  EXPECT_EQ(calls.calls[1].first, "new");
  EXPECT_EQ(calls.calls[0].second, FetchResult::success("again"));
}

TEST_F(AsyncFetcherTest, CancellingARunningFetchDropsItsHandlersAndCachesNothing) {
  fetcher->fetchAsync(8, calls.handler("dropped"));
  ASSERT_TRUE(source.waitForSubscriber(8));
  fetcher->cancelFetch(8);
  // The subscriber count falling to zero shows that the cancel has reached the publisher, not just
  // been queued.
  ASSERT_TRUE(runMainLoopUntil([&] { return source.subject(8).subscriberCount() == 0; }));
  settle();
  ASSERT_TRUE(testsupport::runMainLoopUntilAtRest());
  EXPECT_EQ(calls.size(), 0u);
  EXPECT_FALSE(fetcher->fetchedData(8).has_value());

  source.subjects[8] = PassthroughSubject<std::string, FetchError>();
  fetcher->fetchAsync(8, calls.handler("after"));
  ASSERT_TRUE(source.waitForSubscriber(8));
  EXPECT_EQ(source.callCount(8), 2);
  source.subject(8).send("fresh");
  source.subject(8).sendFinished();
  ASSERT_TRUE(calls.waitFor(1));
  // The dropped handler does not come back with the next fetch, unlike one left waiting by a fetch
  // that finished without a value.
  EXPECT_EQ(calls.calls[0].first, "after");
}

TEST_F(AsyncFetcherTest, AValueThatArrivedBeforeTheCancelIsCachedButNoDroppedHandlerRuns) {
  fetcher->fetchAsync(9, calls.handler("dropped"));
  ASSERT_TRUE(source.waitForSubscriber(9));
  source.subject(9).send("partial");
  fetcher->cancelFetch(9);
  ASSERT_TRUE(runMainLoopUntil([&] { return fetcher->fetchedData(9).has_value(); }));
  // The cancel ends the fetch with the last value received, which is stored as a success.
  EXPECT_EQ(*fetcher->fetchedData(9), FetchResult::success("partial"));
  settle();
  ASSERT_TRUE(testsupport::runMainLoopUntilAtRest());
  for (auto& [name, result] : calls.calls) EXPECT_NE(name, "dropped");
}

TEST_F(AsyncFetcherTest, CancellingWithoutARunningFetchDropsWaitersAndKeepsTheCache) {
  source.fixed[10] = Publishers::Sequence<std::string, FetchError>({"kept"});
  fetcher->fetchAsync(10, calls.handler("first"));
  ASSERT_TRUE(calls.waitFor(1));
  fetcher->cancelFetch(10);
  settle();
  EXPECT_EQ(*fetcher->fetchedData(10), FetchResult::success("kept"));

  // Waiting handlers with no fetch running (the fetch finished without a value).
  fetcher->fetchAsync(11, calls.handler("waiting"));
  ASSERT_TRUE(source.waitForSubscriber(11));
  source.subject(11).sendFinished();
  settle();
  // No fetch is running for 11, but its handler is still waiting. Without this cancel it would be
  // answered together with next.
  fetcher->cancelFetch(11);
  source.subjects[11] = PassthroughSubject<std::string, FetchError>();
  fetcher->fetchAsync(11, calls.handler("next"));
  ASSERT_TRUE(source.waitForSubscriber(11));
  source.subject(11).send("v");
  source.subject(11).sendFinished();
  // Waits for next to be the latest entry instead of counting calls: handlers are answered in
  // order, so a waiting handler wrongly kept would have been recorded before it.
  ASSERT_TRUE(runMainLoopUntil([&] {
    std::lock_guard lock(calls.mutex);
    return !calls.calls.empty() && calls.calls.back().first == "next";
  }));
  for (auto& [name, result] : calls.calls) EXPECT_NE(name, "waiting");
}

TEST_F(AsyncFetcherTest, TheFetcherLivesUntilItsQueuedWorkHasRun) {
  std::weak_ptr<Fetcher> weak = fetcher;
  fetcher->fetchAsync(12, calls.handler("kept alive"));
  ASSERT_TRUE(source.waitForSubscriber(12));
  // Gives up the fixture's own reference while the fetch is still open; the fetcher now has to be
  // kept alive by its pending work until the handler has run.
  fetcher.reset();
  EXPECT_FALSE(weak.expired());
  source.subject(12).send("x");
  source.subject(12).sendFinished();
  ASSERT_TRUE(calls.waitFor(1));
  EXPECT_EQ(calls.calls[0].first, "kept alive");
}
