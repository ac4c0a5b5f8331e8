#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Reactive/Reactive.h"

// How values reach subscribers: late demand, threads racing, sinks that throw,
// and the order of subscription and completion.

namespace {

// A subscriber that asks for values only when the test says so.
struct LateSubscriber final : Subscriber<int, Never> {
  SubscriptionPtr subscription;
  std::vector<int> values;
  void receive(SubscriptionPtr s) override { subscription = std::move(s); }
  Subscribers::Demand receive(int v) override {
    values.push_back(v);
    return Subscribers::Demand::none();
  }
  void receive(Subscribers::Completion<Never>) override {}
};

// Notes the order of what it receives.
struct OrderSubscriber final : Subscriber<int, int> {
  std::vector<std::string> events;
  void receive(SubscriptionPtr s) override {
    events.push_back("subscription");
    s->request(Subscribers::Demand::unlimited());
  }
  Subscribers::Demand receive(int) override {
    events.push_back("value");
    return Subscribers::Demand::none();
  }
  void receive(Subscribers::Completion<int> c) override {
    events.push_back(c.isFinished() ? "finished" : "failure");
  }
};

}  // namespace

TEST(DeliveryTest, LateDemandGetsTheValueCurrentAtTheRequest) {
  CurrentValueSubject<int, Never> subject(1);
  auto subscriber = std::make_shared<LateSubscriber>();
  subject.subscribe(subscriber);
  subject.send(2);
  subject.send(3);
  subscriber->subscription->request(Subscribers::Demand::max(1));
  EXPECT_EQ(subscriber->values, (std::vector<int>{3}));
  subject.send(4);  // no demand left: it waits as the current value
  subscriber->subscription->request(Subscribers::Demand::max(2));
  subject.send(5);
  EXPECT_EQ(subscriber->values, (std::vector<int>{3, 4, 5}));
  subscriber->subscription->cancel();

  Published<int> property(10);
  auto late = std::make_shared<LateSubscriber>();
  property.publisher().subscribe(late);
  property = 11;
  late->subscription->request(Subscribers::Demand::max(1));
  EXPECT_EQ(late->values, (std::vector<int>{11}));
  late->subscription->cancel();
}

TEST(DeliveryTest, SubscribingWhileAnotherThreadSendsLosesNothing) {
  // The sender counts up; every subscriber must see an unbroken run of it.
  CurrentValueSubject<int, Never> subject(0);
  std::atomic<bool> stop{false};
  std::thread sender([&] {
    for (int i = 1; !stop; ++i) subject.send(i);
  });
  // Per subscriber, held by its sink: a delivery under way when cancel()
  // returns may still land. The test thread sleeps until the third value
  // (spinning on the lock fought the sender for it: each round took many
  // times longer).
  struct Received {
    std::mutex mutex;
    std::condition_variable three;
    std::vector<int> values;
  };
  int broken = 0;
  for (int n = 0; n < 3000; ++n) {
    auto received = std::make_shared<Received>();
    auto c = subject.sink([received](int v) {
      std::lock_guard lock(received->mutex);
      received->values.push_back(v);
      if (received->values.size() == 3) received->three.notify_one();
    });
    {
      std::unique_lock lock(received->mutex);
      received->three.wait(lock, [&] { return received->values.size() >= 3; });
    }
    c.cancel();
    std::lock_guard lock(received->mutex);
    const auto& values = received->values;
    for (std::size_t i = 1; i < values.size(); ++i) {
      if (values[i] != values[i - 1] + 1) {
        ++broken;
        break;
      }
    }
  }
  stop = true;
  sender.join();
  EXPECT_EQ(broken, 0);
}

TEST(DeliveryTest, ASinkThatThrowsOnceDoesNotSilenceItsSubscription) {
  PassthroughSubject<int, Never> subject;
  std::vector<int> values;
  auto c = subject.sink([&](int v) {
    if (v == 1) throw std::runtime_error("sink failed");
    values.push_back(v);
  });
  EXPECT_THROW(subject.send(1), std::runtime_error);
  subject.send(2);
  subject.send(3);
  EXPECT_EQ(values, (std::vector<int>{2, 3}));
}

TEST(DeliveryTest, AValueIsDeliveredOnTheSendingThreadBeforeSendReturns) {
  PassthroughSubject<int, Never> subject;
  std::atomic<bool> inSlowDelivery{false};
  std::atomic<bool> release{false};
  std::mutex mutex;
  std::vector<std::pair<int, std::thread::id>> deliveries;
  auto c = subject.sink([&](int v) {
    {
      std::lock_guard lock(mutex);
      deliveries.emplace_back(v, std::this_thread::get_id());
    }
    if (v == 0) {
      inSlowDelivery = true;
      while (!release) std::this_thread::yield();
    }
  });
  std::thread first([&] { subject.send(0); });
  while (!inSlowDelivery) std::this_thread::yield();
  std::thread second([&] {
    subject.send(1);
    std::lock_guard lock(mutex);
    // Delivered before send returned, and by this thread.
    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(deliveries[1].first, 1);
    EXPECT_EQ(deliveries[1].second, std::this_thread::get_id());
  });
  // Most often the second send is under way by now, waiting for the first
  // delivery; sent later, it is delivered the same way.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  release = true;
  first.join();
  second.join();
}

TEST(DeliveryTest, ASendingThreadDeliversOnlyItsOwnValuesWhileAnotherFloods) {
  PassthroughSubject<int, Never> subject;
  std::vector<std::pair<std::string, AnyPublisher<int, Never>>> cases{{"subject", subject},
                                                                      {"share", subject.share()}};
  for (auto& [name, publisher] : cases) {
    const auto mainThread = std::this_thread::get_id();
    std::atomic<int> flooded{0};
    std::atomic<int> onMainThread{0};
    std::atomic<bool> senderDone{false};
    auto c = publisher.sink([&](int v) {
      if (v >= 0) ++flooded;
      if (std::this_thread::get_id() == mainThread) ++onMainThread;
    });
    std::thread sender([&] {
      for (int i = 0; i < 200000; ++i) subject.send(i);
      senderDone = true;
    });
    while (flooded.load() < 1000 && !senderDone) std::this_thread::yield();
    for (int n = 0; n < 100; ++n) subject.send(-1);
    sender.join();
    EXPECT_EQ(onMainThread.load(), 100) << name;
  }
}

TEST(DeliveryTest, TheSubscriptionComesBeforeAnImmediateCompletion) {
  struct Case {
    std::string name;
    AnyPublisher<int, int> publisher;
    std::vector<std::string> expected;
  };
  std::vector<Case> cases{
      {"empty sequence", Publishers::Sequence<int, int>({}), {"subscription", "finished"}},
      {"fail with events", Fail<int, int>(7).handleEvents({}), {"subscription", "failure"}},
      {"empty with events", Empty<int, int>().handleEvents({}), {"subscription", "finished"}},
      {"just with events",
       Publishers::Sequence<int, int>({1}).handleEvents({}),
       {"subscription", "value", "finished"}},
      {"mapped failure",
       Fail<int, int>(7).map([](int v) { return v; }).handleEvents({}),
       {"subscription", "failure"}},
  };
  for (auto& c : cases) {
    auto subscriber = std::make_shared<OrderSubscriber>();
    c.publisher.subscribe(subscriber);
    EXPECT_EQ(subscriber->events, c.expected) << c.name;
  }
}

// A value sent while a delivery runs on the same thread (a sink sending into
// its own chain) waits for it, through operators that pass values straight
// on as through a subject alone; a subscriber's demand still holds values back.
TEST(DeliveryTest, ValuesSentDuringADeliveryFollowItInOrderAndWithinDemand) {
  PassthroughSubject<int, Never> subject;
  std::vector<std::pair<std::string, AnyPublisher<int, Never>>> cases{
      {"subject", subject},
      {"map", subject.map([](int v) { return v; })},
      {"removeDuplicates, immediate",
       subject.removeDuplicates().receive(AnyScheduler::immediate())},
  };
  for (auto& [name, publisher] : cases) {
    std::vector<std::string> events;
    auto c = publisher.sink([&](int v) {
      events.push_back("begin " + std::to_string(v));
      if (v == 1) {
        subject.send(2);
        subject.send(3);
      }
      events.push_back("end " + std::to_string(v));
    });
    subject.send(1);
    EXPECT_EQ(events, (std::vector<std::string>{"begin 1", "end 1", "begin 2", "end 2", "begin 3",
                                                "end 3"}))
        << name;
  }

  // Merged, the values are asked for all along and wait for the demand.
  PassthroughSubject<int, Never> other;
  auto late = std::make_shared<LateSubscriber>();
  subject.merge(other).subscribe(late);
  late->subscription->request(Subscribers::Demand::max(1));
  for (int v : {1, 2, 3}) subject.send(v);
  EXPECT_EQ(late->values, (std::vector<int>{1}));
  late->subscription->request(Subscribers::Demand::max(1));
  EXPECT_EQ(late->values, (std::vector<int>{1, 2}));
  other.send(4);  // behind the 3 still waiting
  late->subscription->request(Subscribers::Demand::max(3));
  EXPECT_EQ(late->values, (std::vector<int>{1, 2, 3, 4}));
  other.send(5);
  subject.send(6);
  EXPECT_EQ(late->values, (std::vector<int>{1, 2, 3, 4, 5}));
  late->subscription->cancel();
}

// Delivered through the UI scheduler, a value sent on the main thread shows
// before the send returns while nothing of the scheduler's waits, and after
// what another thread sent before it while that waits on the main queue.
TEST(DeliveryTest, ReceivingOnTheUISchedulerKeepsTheOrderOfTheSends) {
  PassthroughSubject<int, Never> subject;
  std::vector<int> values;
  auto c = subject.receive(UIScheduler::shared()).sink([&](int v) { values.push_back(v); });
  subject.send(1);
  EXPECT_EQ(values, (std::vector<int>{1}));
  std::thread([&] { subject.send(2); }).join();
  subject.send(3);
  EXPECT_EQ(values, (std::vector<int>{1}));
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
  subject.send(4);
  EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4}));
}
