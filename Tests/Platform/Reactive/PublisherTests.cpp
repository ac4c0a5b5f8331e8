/*
 * Drives a reactive publisher library by hand and compares the values, failures and completions
 * that come out with exact lists. Tests subscribe either through a recorder that collects
 * deliveries from the moment it is built, or through a subscriber that leaves every request for
 * values to the test. Where no scheduler or second thread is involved, delivery happens inside the
 * subscribing or sending call, so a check can follow directly. Timed tests first move a virtual
 * clock, and tests on real queues turn the main run loop before they look. Subscriptions live as
 * long as their handles, so the scope of a recorder or cancellable is often part of what a test
 * checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <latch>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Reactive/Reactive.h"
#include "Tests/Support/TestSupport.h"

namespace {

// Records everything a publisher delivers.
template <class O, class F>
struct Recorder {
  std::vector<O> values;
  int finished = 0;
  std::vector<F> failures;
  // Declared last, so it is destroyed first: the subscription is cancelled before the vectors that
  // its handlers write to are gone.
  AnyCancellable cancellable;

  // The handlers capture this, so a recorder has to stay where it was built; a copy or a moved
  // recorder would leave them writing to the first object. A synchronous source has already run
  // both handlers by the time the cancellable is assigned.
  explicit Recorder(const AnyPublisher<O, F>& publisher) {
    cancellable = publisher.sink(
        [this](const Subscribers::Completion<F>& c) {
          if (c.isFinished()) {
            ++finished;
          } else if constexpr (!std::is_same_v<F, Never>) {
            // With Never as the failure type this branch is discarded at compile time, so error()
            // is not instantiated for it and failures stays empty.
            failures.push_back(c.error());
          }
        },
        [this](const O& v) { values.push_back(v); });
  }
  // Counts both kinds of ending, so 0 means that the publisher is still open or was silenced, and
  // a second completion would show up as 2.
  int completions() const { return finished + static_cast<int>(failures.size()); }
};

// Lets a test write Recorder r(publisher) without naming O and F. Deduction looks through base
// classes but not through conversions, so the argument has to be an AnyPublisher or derived from
// one.
template <class O, class F>
Recorder(const AnyPublisher<O, F>&) -> Recorder<O, F>;

// Carries a number so that a test can tell which failure arrived, not just that one did. The
// equality below is what lets whole vectors of failures be compared.
struct TestError {
  int code;
  bool operator==(const TestError&) const = default;
};

// A subscriber that asks for values one request at a time.
struct ManualSubscriber final : Subscriber<int, Never> {
  SubscriptionPtr subscription;
  std::vector<int> values;
  bool finished = false;
  // Keeps the subscription without requesting anything, so demand starts at zero and the test
  // decides when values may flow.
  void receive(SubscriptionPtr s) override { subscription = std::move(s); }
  // Returning none adds no demand for a value received. The number of deliveries is therefore
  // bounded by what the test has passed to request().
  Subscribers::Demand receive(int v) override {
    values.push_back(v);
    return Subscribers::Demand::none();
  }
  void receive(Subscribers::Completion<Never>) override { finished = true; }
};

}  // namespace

// ---- Sources -------------------------------------------------------------------------------

TEST(PublisherTest, JustFailEmptySequence) {
  // These sources emit while they are being subscribed to, so each recorder is complete as soon as
  // its constructor returns.
  Recorder just(Just(1));
  EXPECT_EQ(just.values, (std::vector<int>{1}));
  EXPECT_EQ(just.finished, 1);

  Recorder fail(Fail<int, TestError>(TestError{7}));
  EXPECT_TRUE(fail.values.empty());
  EXPECT_EQ(fail.failures, (std::vector<TestError>{{7}}));

  Recorder empty(Empty<int>());
  EXPECT_EQ(empty.finished, 1);
  // With false, Empty neither emits nor completes, which completions() shows as 0.
  Recorder never(Empty<int>(false));
  EXPECT_EQ(never.completions(), 0);

  Recorder seq(Publishers::Sequence<int>({1, 2, 3}));
  EXPECT_EQ(seq.values, (std::vector<int>{1, 2, 3}));
}

TEST(PublisherTest, DemandLimitsDeliveries) {
  auto subscriber = std::make_shared<ManualSubscriber>();
  // The publisher is a temporary that is gone after this statement, so whatever is left of the
  // sequence has to live on through the subscription.
  Publishers::Sequence<int>({1, 2, 3}).subscribe(subscriber);
  ASSERT_TRUE(subscriber->subscription);
  EXPECT_TRUE(subscriber->values.empty());
  // Three values wait and two are asked for: 1 and 2 arrive inside this call, while 3 and the
  // completion are held back.
  subscriber->subscription->request(Subscribers::Demand::max(2));
  EXPECT_EQ(subscriber->values, (std::vector<int>{1, 2}));
  EXPECT_FALSE(subscriber->finished);
  subscriber->subscription->request(Subscribers::Demand::max(1));
  EXPECT_EQ(subscriber->values, (std::vector<int>{1, 2, 3}));
  // The completion needs no demand of its own. It follows the last value within the same request
  // for one.
  EXPECT_TRUE(subscriber->finished);
}

TEST(PublisherTest, DemandPassesThroughOperators) {
  auto subscriber = std::make_shared<ManualSubscriber>();
  Publishers::Sequence<int>({1, 2, 3, 4, 5, 6})
      .filter([](int v) { return v % 2 == 0; })
      .map([](int v) { return v * 10; })
      .subscribe(subscriber);
  // A value that filter drops must not use up the demand. The request for one passes over 1, takes
  // 2 and delivers 20; if the dropped 1 counted, nothing would arrive here.
  subscriber->subscription->request(Subscribers::Demand::max(1));
  EXPECT_EQ(subscriber->values, (std::vector<int>{20}));
  // Asks for more than is left: 4 and 6 become 40 and 60, then the sequence runs out and finishes
  // with demand to spare.
  subscriber->subscription->request(Subscribers::Demand::max(5));
  EXPECT_EQ(subscriber->values, (std::vector<int>{20, 40, 60}));
  EXPECT_TRUE(subscriber->finished);
}

TEST(PublisherTest, SubjectDropsValuesForASubscriberWithoutDemand) {
  PassthroughSubject<int, Never> subject;
  auto subscriber = std::make_shared<ManualSubscriber>();
  subject.subscribe(subscriber);
  // A passthrough subject keeps nothing for later. The 1 is lost because no demand exists yet, the
  // 2 uses up the single request, and the 3 is lost again.
  subject.send(1);
  subscriber->subscription->request(Subscribers::Demand::max(1));
  subject.send(2);
  subject.send(3);
  EXPECT_EQ(subscriber->values, (std::vector<int>{2}));
  subscriber->subscription->cancel();
  // The subscriber owns its subscription through a shared pointer, so the test lets go of it
  // explicitly after cancelling.
  subscriber->subscription.reset();
}

TEST(PublisherTest, DeferredMakesAPublisherPerSubscriber) {
  int made = 0;
  // The closure runs at subscription, not here: made is still 0 after this statement. Each
  // recorder then triggers one run and gets its own Just, holding 1 for the first and 2 for the
  // second.
  auto deferred = Deferred([&] {
    ++made;
    return Just(made);
  });
  EXPECT_EQ(made, 0);
  Recorder a(deferred);
  Recorder b(deferred);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(a.values, (std::vector<int>{1}));
  EXPECT_EQ(b.values, (std::vector<int>{2}));
}

// ---- Subjects -----------------------------------------------------------------------------

TEST(SubjectTest, PassthroughDeliversToCurrentSubscribersAndCompletesOnce) {
  PassthroughSubject<int, TestError> subject;
  subject.send(0);  // nobody listens
  Recorder a(subject);
  subject.send(1);
  Recorder b(subject);
  subject.send(2);
  // The failure ends the subject. The 3 and the finish sent after it are ignored, so each recorder
  // keeps its single failure and never counts a finish.
  subject.sendFailure(TestError{1});
  subject.send(3);
  subject.sendFinished();
  EXPECT_EQ(a.values, (std::vector<int>{1, 2}));
  EXPECT_EQ(b.values, (std::vector<int>{2}));
  EXPECT_EQ(a.failures.size(), 1u);
  EXPECT_EQ(a.finished, 0);
  // A subscriber that comes after the end is not left waiting: it gets the stored failure at once,
  // and none of the earlier values.
  Recorder late(subject);
  EXPECT_EQ(late.failures, (std::vector<TestError>{{1}}));
}

TEST(SubjectTest, CurrentValueSubjectGivesTheCurrentValueOnSubscribe) {
  CurrentValueSubject<std::string, Never> subject("a");
  // Replaces "a" before anyone listens, so the recorder starts with "b" alone; the subject keeps
  // the latest value, not a history.
  subject.send("b");
  Recorder r(subject);
  EXPECT_EQ(r.values, (std::vector<std::string>{"b"}));
  subject.send("c");
  EXPECT_EQ(subject.value(), "c");
  EXPECT_EQ(r.values, (std::vector<std::string>{"b", "c"}));
}

TEST(SubjectTest, CancelledSubscriptionIsSilentAfterwards) {
  PassthroughSubject<int, Never> subject;
  Recorder r(subject);
  subject.send(1);
  r.cancellable.cancel();
  subject.send(2);
  // The finish is held back from a cancelled subscriber just as values are, so completions() stays
  // 0.
  subject.sendFinished();
  EXPECT_EQ(r.values, (std::vector<int>{1}));
  EXPECT_EQ(r.completions(), 0);
  EXPECT_EQ(subject.subscriberCount(), 0u);
}

TEST(SubjectTest, DestroyingTheCancellableCancels) {
  PassthroughSubject<int, Never> subject;
  int received = 0;
  {
    // The handle's scope is the life of the subscription: leaving the block destroys it, which
    // cancels, so the 2 sent afterwards is not counted.
    auto c = subject.sink([&](int) { ++received; });
    subject.send(1);
    EXPECT_EQ(subject.subscriberCount(), 1u);
  }
  subject.send(2);
  EXPECT_EQ(received, 1);
  EXPECT_EQ(subject.subscriberCount(), 0u);
}

TEST(SubjectTest, CancellableSetKeepsAndErasesSubscriptions) {
  PassthroughSubject<int, Never> subject;
  CancellableSet bag;
  int a = 0, b = 0;
  auto first = subject.sink([&](int) { ++a; });
  // Stores a copy of the handle. Copies share one subscription, which is cancelled when the last
  // of them goes or when cancel() is called on one.
  first.store(bag);
  subject.sink([&](int) { ++b; }).store(bag);
  // Drops the local copy only. The set still holds the other, so the next send reaches both sinks
  // and a + b becomes 2.
  first = AnyCancellable();
  subject.send(1);
  EXPECT_EQ(bag.size(), 2u);
  EXPECT_EQ(a + b, 2);
  bag.clear();
  subject.send(2);
  EXPECT_EQ(a + b, 2);
}

TEST(SubjectTest, ErasingOneCancellableFromTheSetCancelsIt) {
  PassthroughSubject<int, Never> subject;
  CancellableSet bag;
  int a = 0, b = 0;
  auto first = subject.sink([&](int) { ++a; });
  first.store(bag);
  subject.sink([&](int) { ++b; }).store(bag);
  // Takes the set's copy out, but the local handle still keeps the subscription. It ends with the
  // assignment on the next line, which is why both steps come before the send.
  bag.erase(first);
  first = AnyCancellable();  // the last copy
  subject.send(1);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
}

// A set holds a cancellable once; one that cancels as the set is cleared
// finds it without what it held, and may store into or erase from it.
TEST(SubjectTest, ACancellableSetHoldsEachOnceAndLetsCancelsChangeIt) {
  CancellableSet bag;
  std::vector<std::string> cancelled;
  // Kept outside the block so that it is still alive when the handler of first stores it into the
  // set during clear().
  AnyCancellable later([&] { cancelled.push_back("later"); });
  {
    AnyCancellable other([&] { cancelled.push_back("other"); });
    // Names other weakly: a strong copy in this capture would keep other alive for as long as
    // first is, and the set would no longer hold its last copy.
    AnyCancellable first([&, otherName = other.weak()] {
      cancelled.push_back("first");
      // The set may have let go of other before first, so the name is locked and tested rather
      // than assumed to resolve.
      if (auto held = otherName.lock()) bag.erase(*held);
      later.store(bag);
    });
    first.store(bag);
    // Storing the same handle again adds nothing; with other the set holds 2, not 3.
    first.store(bag);
    other.store(bag);
  }
  EXPECT_EQ(bag.size(), 2u);
  // A handle that was never stored matches no entry, even though one more cancellable exists for
  // the moment.
  EXPECT_EQ(bag.erase(AnyCancellable([] {})), 0u);

  bag.clear();
  // The check does not depend on the order in which the set cancels what it held, so the names are
  // sorted first.
  std::sort(cancelled.begin(), cancelled.end());
  EXPECT_EQ(cancelled, (std::vector<std::string>{"first", "other"}));
  // What a handler stores during clear() is not swept away by that same clear(): later is in the
  // set and has not been cancelled.
  EXPECT_EQ(bag.size(), 1u);
  EXPECT_TRUE(bag.contains(later));
  // Leaves the set with the last copy, so the second clear() is what runs the handler of later.
  later = AnyCancellable();
  bag.clear();
  EXPECT_EQ(cancelled.back(), "later");
}

// A handler that names its own subscription weakly finds it while the set
// keeps it, and does not keep it alive once the set lets it go.
TEST(SubjectTest, AWeakNameFindsTheSubscriptionOnlyWhileItIsKept) {
  PassthroughSubject<int, Never> subject;
  CancellableSet bag;
  // The handler has to be written before its subscription exists. It captures a shared box, and
  // the weak name is put into that box once sink() has returned.
  auto name = std::make_shared<AnyCancellable::Weak>();
  std::vector<bool> found;
  auto subscription =
      subject.sink([&found, name](int) { found.push_back(name->lock().has_value()); });
  *name = subscription.weak();
  subscription.store(bag);
  // From here the set alone keeps the subscription, so the handler's lock during the send can
  // succeed only through the set's copy.
  subscription = AnyCancellable();
  subject.send(1);
  ASSERT_EQ(found, (std::vector<bool>{true}));
  EXPECT_EQ(*name->lock(), *bag.begin());

  bag.clear();  // the only copy: the handler's weak name does not keep it
  EXPECT_EQ(subject.subscriberCount(), 0u);
  EXPECT_FALSE(name->lock());
  // A weak name that was never given a subscription locks to nothing instead of failing.
  EXPECT_FALSE(AnyCancellable::Weak().lock());
}

TEST(SubjectTest, CancelFromAnotherThreadWhileSending) {
  PassthroughSubject<int, Never> subject;
  std::atomic<int> delivered{0};
  std::atomic<int> afterCancel{0};
  std::atomic<bool> cancelled{false};
  std::atomic<int> sentAfterCancel{0};
  std::atomic<bool> stop{false};
  auto c = subject.sink([&](int) {
    ++delivered;
    // Counts handlers that see the flag, which is raised after cancel() has returned. With one
    // sending thread, no more than one delivery can be under way at that moment.
    if (cancelled) ++afterCancel;
  });
  // The sender goes on until told to stop, so the cancel always lands while
  // values are being sent, and many more are sent after it.
  std::thread sender([&] {
    for (int i = 0; !stop; ++i) {
      subject.send(i);
      // Counts sends completed after the cancel. The main thread waits for 1000 of them, so a
      // cancel that did not hold would have many chances to show.
      if (cancelled) ++sentAfterCancel;
    }
  });
  while (delivered < 100) std::this_thread::yield();
  // Cancel comes before the flag. The other way round, ordinary deliveries between the two steps
  // would be counted as arriving after the cancel.
  c.cancel();
  cancelled = true;
  while (sentAfterCancel < 1000) std::this_thread::yield();
  stop = true;
  sender.join();
  // At most the one delivery that was under way when cancel() returned.
  EXPECT_LE(afterCancel.load(), 1);
  EXPECT_EQ(subject.subscriberCount(), 0u);
}

// Subscribers get each value in the order they subscribed, also once many of
// them have cancelled; one that cancels itself or a later one while a value
// is delivered stops at once, and one that subscribes then gets the next.
TEST(SubjectTest, DeliversInSubscriptionOrderThroughCancelsAndChangesDuringDelivery) {
  PassthroughSubject<int, Never> subject;
  std::vector<std::string> log;
  // Sized once and never grown, because the handlers reach into it by index while values are being
  // delivered.
  std::vector<AnyCancellable> subscriptions(10);
  AnyCancellable late;
  auto record = [&](const std::string& name, int value) {
    log.push_back(name + ":" + std::to_string(value));
  };
  for (int i = 0; i < 10; ++i) {
    subscriptions[i] = subject.sink([&, i](int value) {
      record(std::to_string(i), value);
      // Subscriber 3 acts in the middle of the first send: 8 is still waiting for its turn and
      // must miss the 1, and late joins too late for the 1 but gets the 2.
      if (i == 3 && value == 1) {
        subscriptions[8].cancel();
        late = subject.sink([&](int v) { record("late", v); });
      }
      // Cancels itself after recording, so "6:1" is in the log and "6:2" is not.
      if (i == 6) subscriptions[6].cancel();
    });
  }
  // More than half of them, so that the list closes up its gaps.
  for (int i : {0, 1, 2, 4, 5, 7}) subscriptions[i].cancel();
  // Ten subscribers less the six cancelled leaves 3, 6, 8 and 9.
  EXPECT_EQ(subject.subscriberCount(), 4u);

  subject.send(1);
  subject.send(2);
  EXPECT_EQ(log, (std::vector<std::string>{"3:1", "6:1", "9:1", "3:2", "9:2", "late:2"}));
  // Subscribers 6 and 8 are gone and late has joined, which leaves 3, 9 and late.
  EXPECT_EQ(subject.subscriberCount(), 3u);
}

// ---- Future ---------------------------------------------------------------------------------

TEST(FutureTest, RunsAtCreationAndSharesItsOneOutcome) {
  int runs = 0;
  // Holds the promise outside the closure, so the test can subscribe first and resolve the future
  // afterwards.
  Future<int, Never>::Promise keep;
  // The closure runs inside the constructor and not once per subscriber, so runs is 1 before
  // anyone subscribes and remains 1 after two have.
  Future<int, Never> future([&](auto promise) {
    ++runs;
    keep = promise;
  });
  EXPECT_EQ(runs, 1);
  Recorder early(future);
  keep(Result<int, Never>::success(5));
  keep(Result<int, Never>::success(6));  // ignored
  // Subscribes after the outcome is settled and gets the stored 5, not the ignored 6.
  Recorder late(future);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(early.values, (std::vector<int>{5}));
  EXPECT_EQ(late.values, (std::vector<int>{5}));
  EXPECT_EQ(early.finished + late.finished, 2);
}

TEST(FutureTest, CancelDoesNotStopTheWork) {
  std::atomic<bool> workDone{false};
  // The work waits until the subscriber has cancelled, so the value is made
  // after the cancel however the threads are scheduled.
  auto cancelled = std::make_shared<std::latch>(1);
  Future<int, Error> future([&](auto promise) {
    DispatchQueue::global().async([&workDone, promise, cancelled] {
      cancelled->wait();
      // Set before the promise is called, so a true workDone does not yet mean that the future has
      // its value. That is why the test waits separately for isResolved() below.
      workDone = true;
      promise(Result<int, Error>::success(1));
    });
  });
  std::atomic<int> received = 0;
  auto c = future.sink([](const auto&) {}, [&](int) { ++received; });
  c.cancel();
  cancelled->count_down();
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return workDone.load(); }));
  EXPECT_EQ(received.load(), 0);
  EXPECT_TRUE(testsupport::runMainLoopUntil([&] { return future.isResolved(); }));
  // The cancel ended one subscription and not the future itself, which still resolves and hands
  // its value to a newcomer.
  Recorder late(future);
  EXPECT_EQ(late.values, (std::vector<int>{1}));
}

TEST(FutureTest, FailureReachesEverySubscriber) {
  Future<int, TestError> future(
      [](auto promise) { promise(Result<int, TestError>::failure(TestError{3})); });
  // The promise was already called inside the constructor, so both recorders read a stored
  // failure; the first does not use it up for the second.
  Recorder a(future);
  Recorder b(future);
  EXPECT_EQ(a.failures, (std::vector<TestError>{{3}}));
  EXPECT_EQ(b.failures, (std::vector<TestError>{{3}}));
}

// ---- Published and ObservableObject -----------------------------------------------------

namespace {
struct Model : ObservableObject {
  // Passing this ties the property to the model, so assignments to either property are announced
  // through the one objectWillChange.
  Published<int> count{this, 0};
  Published<std::string> name{this, "x"};
};
}  // namespace

TEST(PublishedTest, NewSubscriberGetsTheCurrentValueAtOnce) {
  Model model;
  model.count = 4;
  Recorder r(model.count.publisher());
  EXPECT_EQ(r.values, (std::vector<int>{4}));
}

TEST(PublishedTest, EveryAssignmentPublishesEqualOrNot) {
  Model model;
  Recorder r(model.count.publisher());
  model.count = 1;
  // Equal values are not filtered out: the second 1 is published like the first. The leading 0 in
  // the expected list is the value current at subscription.
  model.count = 1;
  model.count = 2;
  EXPECT_EQ(r.values, (std::vector<int>{0, 1, 1, 2}));
}

TEST(PublishedTest, ChangeIsAnnouncedBeforeItIsStored) {
  Model model;
  std::vector<std::pair<int, int>> seen;  // (published, read back)
  // Reads the property back from inside the delivery. While 7 is being published the stored value
  // is still 0, hence the pair {7, 0}; the 7 can be read once the assignment is over.
  auto c = model.count.publisher().sink([&](int v) { seen.emplace_back(v, model.count.get()); });
  model.count = 7;
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 0}, {7, 0}}));
  EXPECT_EQ(model.count, 7);
}

TEST(PublishedTest, ObjectWillChangeFiresBeforeEachChange) {
  Model model;
  std::vector<std::string> events;
  auto a = model.objectWillChange.sink(
      [&](const Void&) { events.push_back("will:" + std::to_string(model.count)); });
  // dropFirst removes the value delivered on subscribing, so events holds nothing but what the
  // assignments cause.
  auto b = model.count.publisher().dropFirst().sink(
      [&](int v) { events.push_back("count:" + std::to_string(v)); });
  model.count = 1;
  // The name has no subscriber of its own but shares the model's announcement, so this adds
  // "will:1" with no count event after it.
  model.name = "y";
  model.count = 1;
  EXPECT_EQ(events, (std::vector<std::string>{"will:0", "count:1", "will:1", "will:1", "count:1"}));
}

// The announcements reach the subscribers there are at the time: none
// before the first, none after the last has gone, and again those that come
// later.
TEST(PublishedTest, ObjectWillChangeReachesTheSubscribersOfTheMoment) {
  Model model;
  model.count = 1;  // nobody to tell
  int first = 0, second = 0;
  {
    auto a = model.objectWillChange.sink([&](const Void&) { ++first; });
    model.count = 2;
  }
  model.count = 3;
  auto b = model.objectWillChange.sink([&](const Void&) { ++second; });
  // Subscribed after b, so for the 4 it is told second: b counts once and is then cancelled. The 5
  // no longer reaches b.
  auto c = model.objectWillChange.sink([&](const Void&) { b.cancel(); });
  model.count = 4;
  model.count = 5;
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);  // told first, then cancelled by the other
  EXPECT_EQ(model.count, 5);
}

// A value that counts its copies alive: what a property holds.
struct Counted {
  // Shared by every test that uses the type, so the tests record it at the start and compare
  // differences rather than totals.
  static inline int alive = 0;
  int v = 0;
  Counted(int value = 0) : v(value) { ++alive; }  // NOLINT(google-explicit-constructor)
  // A user-declared copy constructor suppresses the implicit move constructor, so moving a Counted
  // also comes through here and the count stays in step with the destructor.
  Counted(const Counted& other) : v(other.v) { ++alive; }
  Counted& operator=(const Counted&) = default;
  ~Counted() { --alive; }
};

// A value that counts its copies; moving it copies nothing.
struct CopyCounted {
  static inline int copies = 0;
  CopyCounted() = default;
  CopyCounted(const CopyCounted&) { ++copies; }
  // Being noexcept lets std::vector move its elements when it grows; otherwise it would copy them
  // and disturb the count.
  CopyCounted(CopyCounted&&) noexcept = default;
  CopyCounted& operator=(const CopyCounted&) {
    ++copies;
    return *this;
  }
  CopyCounted& operator=(CopyCounted&&) noexcept = default;
  ~CopyCounted() = default;
};

// A value given to Just is moved in, and copied once for each subscriber
// (a day's answer of a thousand records goes through it).
TEST(PublisherTest, JustCopiesItsValueOnceForEachSubscriber) {
  CopyCounted::copies = 0;
  const auto just = Just(CopyCounted{});
  // The temporary was moved in, so the count starts from zero. Each of the two sinks below then
  // accounts for one copy, and reading through a reference adds none.
  EXPECT_EQ(CopyCounted::copies, 0);
  int received = 0;
  auto first = just.sink([&](const CopyCounted&) { ++received; });
  auto second = just.sink([&](const CopyCounted&) { ++received; });
  EXPECT_EQ(received, 2);
  EXPECT_EQ(CopyCounted::copies, 2);
}

// A value sent across a scheduler is handed to a sink that takes it by
// value without a copy, and read through a reference without one either.
TEST(PublisherTest, ASinkIsHandedItsValueAcrossASchedulerUncopied) {
  TestScheduler scheduler;
  PassthroughSubject<CopyCounted, Never> subject;
  std::vector<CopyCounted> kept;
  int read = 0;
  auto keeping =
      subject.receive(scheduler).sink([&](CopyCounted value) { kept.push_back(std::move(value)); });
  auto reading = subject.receive(scheduler).sink([&](const CopyCounted&) { ++read; });
  // Reset after both subscriptions exist, so that only copies made by sending and delivering are
  // counted.
  CopyCounted::copies = 0;
  subject.send(CopyCounted{});
  // Read before the scheduler runs. Anything the count gains afterwards is a copy made while
  // handing the value over to the sinks.
  const int copiesToSend = CopyCounted::copies;  // one for each subscriber
  scheduler.advance();
  EXPECT_EQ(kept.size(), 1u);
  EXPECT_EQ(read, 1);
  EXPECT_EQ(CopyCounted::copies, copiesToSend);
}

TEST(PublishedTest, UnobservedItHoldsOneValueAndStillAnnouncesChanges) {
  const int before = Counted::alive;
  ObservableObject owner;
  int announced = 0;
  auto c = owner.objectWillChange.sink([&](const Void&) { ++announced; });
  {
    Published<Counted> property{&owner, Counted{1}};
    property = Counted{2};
    // Changes the stored value in place, 2 to 3, and is announced once like an assignment. With
    // the assignment above that makes 2 announcements; constructing the property makes none.
    property.modify([](Counted& value) { value.v += 1; });
    // Watching the owner does not count as observing the property, so no second copy of the value
    // is held on a subscriber's behalf.
    EXPECT_EQ(Counted::alive - before, 1);
    EXPECT_EQ(property.get().v, 3);
  }
  EXPECT_EQ(Counted::alive, before);
  EXPECT_EQ(announced, 2);
}

// The subject lives while a subscription or a publisher given out holds it:
// a property observed once and let go of is its one value again, and later
// subscribers, or a publisher kept unsubscribed, still see the current value.
TEST(PublishedTest, ItHoldsASubjectOnlyWhileItIsObserved) {
  const int before = Counted::alive;
  Published<Counted> property{Counted{1}};
  auto values = [](const std::vector<Counted>& seen) {
    std::vector<int> plain;
    for (const auto& value : seen) plain.push_back(value.v);
    return plain;
  };
  {
    Recorder first(property.publisher());
    property = Counted{2};
    // The property holds one value and the recorder two, which makes 3. A count above that shows
    // the further copy held while the property is observed.
    EXPECT_GT(Counted::alive - before, 1 + 2);  // the subject's copy and the recorded values
    EXPECT_EQ(values(first.values), (std::vector<int>{1, 2}));
  }
  EXPECT_EQ(Counted::alive - before, 1);

  property = Counted{3};
  Recorder second(property.publisher());
  property = Counted{4};
  EXPECT_EQ(values(second.values), (std::vector<int>{3, 4}));
  second.cancellable.cancel();
  // Recorded values are counted as alive too, so they have to go as well as the subscription
  // before the count can return to 1.
  second.values.clear();
  EXPECT_EQ(Counted::alive - before, 1);

  // A publisher that nobody has subscribed to. It must still follow the assignment of 5, because
  // third subscribes through it afterwards and has to start with 5, not 4.
  AnyPublisher<Counted, Never> kept = property.publisher();
  property = Counted{5};
  Recorder third(kept);
  Recorder fourth(property.publisher());  // the same subject as the kept publisher's
  property = Counted{6};
  EXPECT_EQ(values(third.values), (std::vector<int>{5, 6}));
  EXPECT_EQ(values(fourth.values), (std::vector<int>{5, 6}));
}

// When subscribers come relative to the assignments: each sees the current
// value first, then every later assignment in order; a property read back
// during a delivery gives the old value.
TEST(PublishedTest, SubscribersComingAtAnyTimeSeeTheCurrentValueThenEveryChange) {
  using Events = std::vector<std::string>;
  // One scenario: run makes the subscriptions and assignments on a fresh model, and expected lists
  // what the handlers noted, in order.
  struct Case {
    const char* name;
    std::function<void(Model&, Events&, std::vector<AnyCancellable>&)> run;
    Events expected;
  };
  // Builds a handler that notes who was told, the value delivered and the value read back, so
  // "a3/2" means that a got 3 while the property still held 2. The name is captured by value
  // because the handler outlives this call.
  auto note = [](Model& model, Events& events, const std::string& who) {
    return [&model, &events, who](int v) {
      events.push_back(who + std::to_string(v) + "/" + std::to_string(model.count.get()));
    };
  };
  const std::vector<Case> cases = {
      {"late, after assignments nobody saw",
       [&](Model& model, Events& events, std::vector<AnyCancellable>& kept) {
         model.count = 1;
         model.count = 2;
         kept.push_back(model.count.publisher().sink(note(model, events, "a")));
         model.count = 3;
       },
       {"a2/2", "a3/2"}},
      {"while the first assignment is announced",
       [&](Model& model, Events& events, std::vector<AnyCancellable>& kept) {
         auto will = model.objectWillChange.sink([&](const Void&) {
           // Subscribes from within the announcement, before 5 is stored, so a first gets 0 and
           // then 5 as a later change. The empty() test keeps further announcements from adding a
           // second subscriber.
           if (kept.empty()) kept.push_back(model.count.publisher().sink(note(model, events, "a")));
         });
         model.count = 5;
         will.cancel();
         model.count = 6;
       },
       {"a0/0", "a5/0", "a6/5"}},
      {"during another subscriber's delivery",
       [&](Model& model, Events& events, std::vector<AnyCancellable>& kept) {
         kept.push_back(model.count.publisher().sink([&, a = note(model, events, "a")](int v) {
           a(v);
           // Subscriber b joins while 7 is being delivered. It starts with 7 although the property
           // still reads 0, and does not get the 7 a second time.
           if (v == 7) kept.push_back(model.count.publisher().sink(note(model, events, "b")));
         }));
         model.count = 7;
         model.count = 8;
       },
       {"a0/0", "a7/0", "b7/0", "a8/7", "b8/7"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Model model;
    Events events;
    // Declared after the model and the events that the handlers refer to, so the subscriptions are
    // ended before either is destroyed.
    std::vector<AnyCancellable> kept;
    c.run(model, events, kept);
    EXPECT_EQ(events, c.expected);
    // Skips the one-letter name and lets stoi stop at the slash: "b8/7" gives 8. The last value
    // delivered has to be the one stored in the end.
    EXPECT_EQ(model.count.get(), std::stoi(events.back().substr(1)));
  }
}

TEST(PublishedTest, FirstSubscribersRacingAnAssigningThreadMissNoChange) {
  // A fresh property each round, so that the subject is made while the
  // other thread assigns: every subscriber sees an unbroken run up to the
  // last value.
  constexpr int kLast = 40;
  int broken = 0;
  // The overlap between the first subscription and an assignment is brief, so many rounds are run
  // to hit different interleavings.
  for (int round = 0; round < 300; ++round) {
    Published<int> property(0);
    std::thread sender([&] {
      for (int i = 1; i <= kLast; ++i) property = i;
    });
    // The first value can arrive on the subscribing thread and later ones on the assigning thread,
    // so each list has its own mutex.
    struct Received {
      std::mutex mutex;
      std::vector<int> values;
    };
    std::vector<std::shared_ptr<Received>> received(3);
    std::vector<AnyCancellable> kept;
    std::vector<std::thread> subscribers;
    // Guards kept, to which all three subscribing threads add their handles.
    std::mutex keptMutex;
    for (auto& r : received) {
      r = std::make_shared<Received>();
      subscribers.emplace_back([&, r] {
        auto c = property.publisher().sink([r](int v) {
          std::lock_guard lock(r->mutex);
          r->values.push_back(v);
        });
        std::lock_guard lock(keptMutex);
        // The handle has to outlive this thread. Left local, it would cancel on return and the
        // subscriber would miss the values still to come.
        kept.push_back(std::move(c));
      });
    }
    sender.join();
    for (auto& t : subscribers) t.join();
    for (const auto& r : received) {
      std::lock_guard lock(r->mutex);
      const auto& values = r->values;
      // A subscriber may start anywhere from 0 to 40, so only the end is fixed; a list holding
      // just 40 is valid for one that came last.
      bool unbroken = !values.empty() && values.back() == kLast;
      for (std::size_t i = 1; unbroken && i < values.size(); ++i) {
        // Each step has to be exactly one, which catches gaps, repeats and reordering together:
        // 17, 18, 19 passes, while 17, 19 and 17, 17 do not.
        unbroken = values[i] == values[i - 1] + 1;
      }
      if (!unbroken) ++broken;
    }
  }
  EXPECT_EQ(broken, 0);
}

TEST(PublishedTest, AssignToAnotherPublishedProperty) {
  Model source;
  Model target;
  // Nothing is kept from this call, so the link between the two properties cannot depend on a
  // handle held by the test. The 5 assigned next arrives as 10.
  source.count.publisher().map([](int v) { return v * 2; }).assign(target.count);
  source.count = 5;
  EXPECT_EQ(target.count, 10);
}

TEST(PublishedTest, AssignToAMemberOfAWeaklyHeldObject) {
  struct Holder {
    int value = 0;
  };
  auto holder = std::make_shared<Holder>();
  PassthroughSubject<int, Never> subject;
  auto c = subject.assign(&Holder::value, std::weak_ptr<Holder>(holder));
  subject.send(3);
  EXPECT_EQ(holder->value, 3);
  std::weak_ptr<Holder> weak = holder;
  holder.reset();
  EXPECT_TRUE(weak.expired());  // the subscription does not keep it alive
  subject.send(4);              // and does not crash
}

// ---- Operators ---------------------------------------------------------------------------------

TEST(OperatorTest, MapFilterCompactMap) {
  // The numbers become 2, 3, 4, 5; filter removes 3, and compactMap drops 5 by returning nullopt
  // and turns the rest into strings.
  Recorder r(Publishers::Sequence<int>({1, 2, 3, 4})
                 .map([](int v) { return v + 1; })
                 .filter([](int v) { return v != 3; })
                 .compactMap([](int v) -> std::optional<std::string> {
                   if (v == 5) return std::nullopt;
                   return std::to_string(v);
                 }));
  EXPECT_EQ(r.values, (std::vector<std::string>{"2", "4"}));
  EXPECT_EQ(r.finished, 1);
}

TEST(OperatorTest, TryMapFailsWithTheThrownError) {
  // The exception does not leave the subscribing call: it becomes the stream's failure, held as an
  // exception pointer. It also ends the stream, so 3 produces nothing.
  Recorder r(Publishers::Sequence<int>({1, 2, 3}).tryMap([](int v) {
    if (v == 2) throw std::invalid_argument("two");
    return v;
  }));
  EXPECT_EQ(r.values, (std::vector<int>{1}));
  ASSERT_EQ(r.failures.size(), 1u);
  EXPECT_THROW(std::rethrow_exception(r.failures[0]), std::invalid_argument);
}

TEST(OperatorTest, MapErrorAndReplaceError) {
  // mapError changes the failure type as well as the value, so this recorder collects failures as
  // int: 2 * 10 = 20.
  Recorder mapped(
      Fail<int, TestError>(TestError{2}).mapError([](const TestError& e) { return e.code * 10; }));
  EXPECT_EQ(mapped.failures, (std::vector<int>{20}));
  Recorder replaced(Fail<int, TestError>(TestError{2}).replaceError(-1));
  EXPECT_EQ(replaced.values, (std::vector<int>{-1}));
  EXPECT_EQ(replaced.finished, 1);
}

TEST(OperatorTest, RemoveDuplicatesPlainAndWithAPredicate) {
  // Each value is compared with the one before it, not with all that were seen, so the last 1
  // passes because it follows a 2.
  Recorder plain(Publishers::Sequence<int>({1, 1, 2, 2, 1}).removeDuplicates());
  EXPECT_EQ(plain.values, (std::vector<int>{1, 2, 1}));
  Recorder byParity(Publishers::Sequence<int>({1, 3, 2, 4, 5}).removeDuplicates([](int a, int b) {
    return a % 2 == b % 2;
  }));
  EXPECT_EQ(byParity.values, (std::vector<int>{1, 2, 5}));
}

TEST(OperatorTest, DropFirstPrependAppend) {
  // The order of the operators matters: dropFirst removes the 1 before 0 is put in front, so the 0
  // survives.
  Recorder r(Publishers::Sequence<int>({1, 2, 3}).dropFirst().prepend({0}).append({9}));
  EXPECT_EQ(r.values, (std::vector<int>{0, 2, 3, 9}));
  Recorder p(Just(5).prepend(Just(4)));
  EXPECT_EQ(p.values, (std::vector<int>{4, 5}));
}

TEST(OperatorTest, MergeInterleavesAndFinishesWhenAllFinished) {
  PassthroughSubject<int, Never> a, b;
  Recorder r(a.merge(b));
  a.send(1);
  b.send(2);
  a.sendFinished();
  b.send(3);
  EXPECT_EQ(r.finished, 0);
  b.sendFinished();
  EXPECT_EQ(r.values, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(r.finished, 1);
}

TEST(OperatorTest, CombineLatestTwoThreeFour) {
  PassthroughSubject<int, Never> a;
  PassthroughSubject<std::string, Never> b;
  // Subjects with a current value supply their part at once, so three and four wait only for a and
  // b.
  CurrentValueSubject<bool, Never> c(true);
  CurrentValueSubject<double, Never> d(0.5);
  Recorder two(a.combineLatest(AnyPublisher<std::string, Never>(b)));
  Recorder three(
      a.combineLatest(AnyPublisher<std::string, Never>(b), AnyPublisher<bool, Never>(c)));
  Recorder four(a.combineLatest(AnyPublisher<std::string, Never>(b), AnyPublisher<bool, Never>(c),
                                AnyPublisher<double, Never>(d)));
  a.send(1);
  EXPECT_TRUE(two.values.empty());
  b.send("x");
  a.send(2);
  c.send(false);
  EXPECT_EQ(two.values, (std::vector<std::tuple<int, std::string>>{{1, "x"}, {2, "x"}}));
  // The three are (1, x, true), (2, x, true) and (2, x, false). Each change after the first full
  // set gives one tuple with the latest of the others.
  EXPECT_EQ(three.values.size(), 3u);
  EXPECT_EQ(three.values.back(), std::make_tuple(2, std::string("x"), false));
  EXPECT_EQ(four.values.back(), std::make_tuple(2, std::string("x"), false, 0.5));
}

TEST(OperatorTest, ZipPairsInOrder) {
  PassthroughSubject<int, Never> a;
  PassthroughSubject<char, Never> b;
  Recorder r(a.zip(AnyPublisher<char, Never>(b)));
  a.send(1);
  // Waits in line rather than replacing the 1: pairs are formed by position, so 'a' meets 1 and
  // 'b' meets 2.
  a.send(2);
  b.send('a');
  b.send('b');
  b.send('c');
  // The 'c' still has no partner, and with a finished none can come. The zip therefore finishes
  // although b is still open.
  a.sendFinished();
  EXPECT_EQ(r.values, (std::vector<std::tuple<int, char>>{{1, 'a'}, {2, 'b'}}));
  EXPECT_EQ(r.finished, 1);  // no more pairs can come
  a.send(3);                 // ignored after finish
  EXPECT_EQ(r.values.size(), 2u);
}

TEST(OperatorTest, FlatMapMergesInnerPublishers) {
  PassthroughSubject<int, Never> outer;
  std::vector<PassthroughSubject<int, Never>> inners(2);
  Recorder r(outer.flatMap([&](int i) { return AnyPublisher<int, Never>(inners[i]); }));
  outer.send(0);
  outer.send(1);
  inners[0].send(10);
  inners[1].send(20);
  inners[0].send(11);
  // The end of the outer publisher is not enough: the result stays open until both inner
  // publishers have finished too.
  outer.sendFinished();
  inners[0].sendFinished();
  EXPECT_EQ(r.finished, 0);
  inners[1].sendFinished();
  EXPECT_EQ(r.values, (std::vector<int>{10, 20, 11}));
  EXPECT_EQ(r.finished, 1);
}

TEST(OperatorTest, FlatMapFailsWithAnInnerFailure) {
  // The 1 opens an inner sequence that delivers it, and the 2 opens one that fails. That inner
  // failure ends the whole stream with code 2.
  Recorder r(Publishers::Sequence<int, TestError>({1, 2}).flatMap([](int v) {
    return v == 2 ? Fail<int, TestError>(TestError{v}) : Publishers::Sequence<int, TestError>({v});
  }));
  EXPECT_EQ(r.values, (std::vector<int>{1}));
  EXPECT_EQ(r.failures, (std::vector<TestError>{{2}}));
}

TEST(OperatorTest, SwitchToLatestFollowsTheNewestInner) {
  PassthroughSubject<AnyPublisher<int, Never>, Never> outer;
  PassthroughSubject<int, Never> first, second;
  Recorder r(outer.switchToLatest());
  outer.send(first);
  first.send(1);
  // Switching cancels the subscription to first, which is why its subscriber count is 0 below and
  // its 2 is not recorded.
  outer.send(second);
  first.send(2);  // no longer followed
  second.send(3);
  EXPECT_EQ(r.values, (std::vector<int>{1, 3}));
  EXPECT_EQ(first.subscriberCount(), 0u);
  // The newest inner publisher is still open, so the result finishes only when second does.
  outer.sendFinished();
  EXPECT_EQ(r.finished, 0);
  second.sendFinished();
  EXPECT_EQ(r.finished, 1);
}

TEST(OperatorTest, RetryResubscribesUpstream) {
  int attempts = 0;
  // Deferred runs its closure again for every subscription, which lets a retry get a different
  // outcome: codes 1 and 2 fail, the third attempt gives 42.
  auto request = Deferred([&] {
    ++attempts;
    return attempts < 3 ? Fail<int, TestError>(TestError{attempts})
                        : Publishers::Sequence<int, TestError>({42});
  });
  // The argument counts extra attempts beyond the first, so retry(2) subscribes at most three
  // times and retry(1) twice. When they run out, the last failure is the one passed on, here code
  // 2.
  Recorder ok(request.retry(2));
  EXPECT_EQ(attempts, 3);
  EXPECT_EQ(ok.values, (std::vector<int>{42}));
  attempts = 0;
  Recorder tooFew(request.retry(1));
  EXPECT_EQ(attempts, 2);
  EXPECT_EQ(tooFew.failures, (std::vector<TestError>{{2}}));
}

TEST(OperatorTest, CatchContinuesWithTheReplacement) {
  // The 1 delivered before the failure is kept, and the replacement carries on from there with the
  // error's code as its value.
  Recorder r(Publishers::Sequence<int, TestError>({1})
                 .append(Fail<int, TestError>(TestError{5}))
                 .catchError([](const TestError& e) { return Just(e.code); }));
  EXPECT_EQ(r.values, (std::vector<int>{1, 5}));
  EXPECT_EQ(r.finished, 1);
}

TEST(OperatorTest, HandleEventsSeesTheLifecycle) {
  std::vector<std::string> events;
  PassthroughSubject<int, Never> subject;
  auto c =
      subject
          .handleEvents(
              {.receiveSubscription =
                   [&](const SubscriptionPtr&) { events.push_back("subscription"); },
               .receiveOutput = [&](int v) { events.push_back("output " + std::to_string(v)); },
               .receiveCompletion = nullptr,
               .receiveCancel = [&] { events.push_back("cancel"); },
               .receiveRequest = [&](Subscribers::Demand) { events.push_back("request"); }})
          .sink([](int) {});
  subject.send(1);
  c.cancel();
  // The sink requests once, when it receives its subscription, and not again for the value it
  // gets.
  EXPECT_EQ(events, (std::vector<std::string>{"subscription", "request", "output 1", "cancel"}));
}

TEST(OperatorTest, ShareMakesOneUpstreamSubscription) {
  int subscriptions = 0;
  PassthroughSubject<int, Never> subject;
  auto shared =
      subject
          .handleEvents({.receiveSubscription = [&](const SubscriptionPtr&) { ++subscriptions; }})
          .share();
  Recorder a(shared);
  Recorder b(shared);
  subject.send(1);
  EXPECT_EQ(subscriptions, 1);
  EXPECT_EQ(a.values, (std::vector<int>{1}));
  EXPECT_EQ(b.values, (std::vector<int>{1}));
  // One of two subscribers leaving does not end the shared upstream subscription; once both have
  // gone, the subject has no subscriber left.
  a.cancellable.cancel();
  b.cancellable.cancel();
  EXPECT_EQ(subject.subscriberCount(), 0u);
}

TEST(OperatorTest, CollectFirstLastScan) {
  Recorder collected(Publishers::Sequence<int>({1, 2, 3}).collect());
  EXPECT_EQ(collected.values, (std::vector<std::vector<int>>{{1, 2, 3}}));
  PassthroughSubject<int, Never> subject;
  // Finishes on its first value and cancels upstream at that moment, so the 9 goes nowhere and the
  // subject's count is already 0.
  Recorder first(subject.first());
  subject.send(8);
  subject.send(9);
  EXPECT_EQ(first.values, (std::vector<int>{8}));
  EXPECT_EQ(first.finished, 1);
  EXPECT_EQ(subject.subscriberCount(), 0u);
  Recorder last(Publishers::Sequence<int>({1, 2, 3}).last());
  EXPECT_EQ(last.values, (std::vector<int>{3}));
  // Emits each running total, 0 + 1, 1 + 2 and 3 + 3, without the starting 0.
  Recorder sums(
      Publishers::Sequence<int>({1, 2, 3}).scan(0, [](int acc, int v) { return acc + v; }));
  EXPECT_EQ(sums.values, (std::vector<int>{1, 3, 6}));
}

TEST(OperatorTest, SetFailureTypeAndErase) {
  AnyPublisher<int, Error> p = Just(1).setFailureType<Error>().eraseToAnyPublisher();
  Recorder r(p);
  EXPECT_EQ(r.values, (std::vector<int>{1}));
}

// ---- Schedulers and time --------------------------------------------------------------------

TEST(TimingTest, ReceiveOnMainLandsOneTurnLater) {
  PassthroughSubject<int, Never> subject;
  Recorder r(subject.receive(DispatchQueue::main()));
  // Sent on the main thread itself and still not delivered inline: the value waits for the next
  // turn of the run loop.
  subject.send(1);
  EXPECT_TRUE(r.values.empty());
  RunLoop::main().runOneTurn();
  EXPECT_EQ(r.values, (std::vector<int>{1}));
}

TEST(TimingTest, ReceiveOnMainFromAnotherThreadKeepsOrderOnTheMainThread) {
  PassthroughSubject<int, Never> subject;
  std::vector<int> values;
  // A plain bool and vector are enough because the handler runs while the main thread turns its
  // loop, after the sending thread has been joined.
  bool allOnMain = true;
  auto c = subject.receive(DispatchQueue::main()).sink([&](int v) {
    allOnMain = allOnMain && DispatchQueue::isMainThread();
    values.push_back(v);
  });
  std::thread([&] {
    for (int i = 0; i < 100; ++i) subject.send(i);
  }).join();
  RunLoop::main().runUntilIdle();
  ASSERT_EQ(values.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(values[i], i);
  EXPECT_TRUE(allOnMain);
}

TEST(TimingTest, SubscribeOnSubscribesOnTheScheduler) {
  TestScheduler scheduler;
  // Here the subscription itself is put off to the scheduler, so even Just has delivered nothing
  // until the clock is advanced.
  Recorder r(Just(1).subscribe(scheduler));
  EXPECT_TRUE(r.values.empty());
  scheduler.advance();
  EXPECT_EQ(r.values, (std::vector<int>{1}));
}

TEST(TimingTest, DebounceOnAVirtualClock) {
  TestScheduler scheduler;
  PassthroughSubject<std::string, Never> text;
  Recorder r(text.debounce(0.5, scheduler));
  text.send("a");
  scheduler.advance(0.3);
  text.send("ab");
  scheduler.advance(0.3);
  // Each text restarts the wait. This one comes at 0.6 and is due at 1.1, so there is nothing at
  // 1.09 and "abc" alone after the last 0.01.
  text.send("abc");
  scheduler.advance(0.49);
  EXPECT_TRUE(r.values.empty());
  scheduler.advance(0.01);
  EXPECT_EQ(r.values, (std::vector<std::string>{"abc"}));
  text.send("abcd");
  scheduler.advance(0.5);
  EXPECT_EQ(r.values, (std::vector<std::string>{"abc", "abcd"}));
}

TEST(TimingTest, DelayOnAVirtualClockDelaysValuesAndCompletion) {
  TestScheduler scheduler;
  PassthroughSubject<int, Never> subject;
  Recorder r(subject.delay(3.5, scheduler));
  subject.send(1);
  scheduler.advance(1.0);
  // Sent at 1.0, so it is due at 4.5, while the 1 is due at 3.5. The finish is delayed along with
  // the values, or it would overtake them.
  subject.send(2);
  subject.sendFinished();
  scheduler.advance(2.4);
  EXPECT_TRUE(r.values.empty());
  scheduler.advance(0.1);
  EXPECT_EQ(r.values, (std::vector<int>{1}));
  EXPECT_EQ(r.finished, 0);
  scheduler.advance(1.0);
  EXPECT_EQ(r.values, (std::vector<int>{1, 2}));
  EXPECT_EQ(r.finished, 1);
}

TEST(TimingTest, ThrottleLatestAndFirst) {
  TestScheduler scheduler;
  PassthroughSubject<int, Never> subject;
  // The 1 opens the window and passes directly. The 2 and 3 fall inside it, and at its end the
  // latest mode gives 3 and the other gives 2.
  Recorder latest(subject.throttle(1.0, scheduler, true));
  Recorder first(subject.throttle(1.0, scheduler, false));
  subject.send(1);
  scheduler.advance(0.0);
  subject.send(2);
  subject.send(3);
  scheduler.advance(1.0);
  EXPECT_EQ(latest.values, (std::vector<int>{1, 3}));
  EXPECT_EQ(first.values, (std::vector<int>{1, 2}));
  // Lets the window run out, so the 4 is delivered without waiting for another second.
  scheduler.advance(5.0);
  subject.send(4);
  scheduler.advance(0.0);
  EXPECT_EQ(latest.values, (std::vector<int>{1, 3, 4}));
}

TEST(TimingTest, CancelledDelayedDeliveryStaysSilent) {
  TestScheduler scheduler;
  PassthroughSubject<int, Never> subject;
  Recorder r(subject.delay(1.0, scheduler));
  subject.send(1);
  // The delivery is already scheduled when the cancel comes, so it has to be dropped at the time
  // it falls due.
  r.cancellable.cancel();
  scheduler.run();
  EXPECT_TRUE(r.values.empty());
  EXPECT_EQ(r.completions(), 0);
}

TEST(TimingTest, DelayOnARealQueue) {
  DispatchQueue queue("Delay");
  std::atomic<bool> done{false};
  // Taken before the subscription, so the whole delay lies inside the measured span. Only a lower
  // bound is checked, since a busy machine may deliver later.
  auto start = DispatchTime::now();
  auto c = Just(1).delay(0.02, queue).sink([&](int) { done = true; });
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return done.load(); }));
  EXPECT_GE((DispatchTime::now() - start).timeInterval(), 0.02);
}

TEST(OperatorTest, PrintLogsEvents) {
  testing::internal::CaptureStderr();
  // Just emits and finishes within this call, so the log is complete before the capture is read.
  auto c = Just(3).print("p").sink([](int) {});
  auto log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("p: receive value: (3)"), std::string::npos);
  EXPECT_NE(log.find("p: receive finished"), std::string::npos);
}
