/*
 * Checks the observation helpers through a small key-value-observable object: a plain observer
 * slot, a watcher tied to one key path, and an event with a list of callbacks. A change travels
 * from Person::setName through the change notices to the watcher, which hands the text to its
 * observer. The watcher tests also cover lifetime, with either side destroyed first. The event
 * tests record calls in a vector, so both the order and the number of calls are compared.
 */
#include "VellomarMobile/Foundation/Observation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An object with one observable text property.
class Person : public NSObject {
 public:
  // The new value is stored between the two notices, so a lookup through value() after the second
  // one already finds it.
  void setName(std::any value) {
    willChangeValue("name");
    name_ = std::move(value);
    didChangeValue("name");
  }
  // Makes name_ readable under the key "name", and leaves other keys to the base class.
  std::any value(const std::string& key) const override {
    if (key == "name") return name_;
    return NSObject::value(key);
  }

 private:
  std::any name_ = std::string("initial");
};

struct Args : EventArgs {
  int number = 0;
};

}  // namespace

TEST(ObservableTest, StartsWithoutAnObserverAndReplacesIt) {
  Observable<int> observable;
  EXPECT_FALSE(observable.observer());
  int seen = 0;
  observable.setObserver([&](const int& v) { seen = v; });
  observable.observer()(3);
  EXPECT_EQ(seen, 3);
  // Passing nullptr empties the slot, which then tests false again.
  observable.setObserver(nullptr);
  EXPECT_FALSE(observable.observer());
}

TEST(KVObservableTest, ReportsEachNewTextButNotTheInitialOne) {
  auto person = std::make_shared<Person>();
  KVObservable<std::string> watcher("name", person);
  std::vector<std::string> seen;
  watcher.setObserver([&](const std::string& v) { seen.push_back(v); });
  EXPECT_TRUE(seen.empty());
  person->setName(std::string("Ada"));
  person->setName(std::string("Grace"));
  EXPECT_EQ(seen, (std::vector<std::string>{"Ada", "Grace"}));
  EXPECT_EQ(watcher.keyPath(), "name");
  EXPECT_EQ(watcher.object(), person);
}

TEST(KVObservableTest, IgnoresValuesOfAnotherType) {
  auto person = std::make_shared<Person>();
  KVObservable<std::string> watcher("name", person);
  std::vector<std::string> seen;
  watcher.setObserver([&](const std::string& v) { seen.push_back(v); });
  // The property is a std::any, so it can hold an int or NSNull; neither is a std::string, and the
  // observer is not called.
  person->setName(42);
  person->setName(NSNull{});
  EXPECT_TRUE(seen.empty());
}

TEST(KVObservableTest, WithoutAnObserverChangesAreIgnored) {
  auto person = std::make_shared<Person>();
  KVObservable<std::string> watcher("name", person);
  EXPECT_NO_THROW(person->setName(std::string("x")));
}

TEST(KVObservableTest, OtherRegistrationsOfTheObjectDoNotReachTheWatcher) {
  auto person = std::make_shared<Person>();
  KVObservable<std::string> watcher("name", person);
  std::vector<std::string> seen;
  watcher.setObserver([&](const std::string& v) { seen.push_back(v); });
  int otherContext = 0;
  // Registers the same watcher a second time under another context pointer. The one change below
  // must still be seen once, so the watcher has to tell its own registration from this one.
  person->addObserver(&watcher, "name", NSKeyValueObservingOptionNew, &otherContext);
  person->setName(std::string("once"));
  EXPECT_EQ(seen, (std::vector<std::string>{"once"}));
  // This registration was made by hand, so it is removed by hand, with the same context, while the
  // watcher and otherContext still exist.
  person->removeObserver(&watcher, "name", &otherContext);
}

TEST(KVObservableTest, DestroyingTheWatcherStopsNotifications) {
  auto person = std::make_shared<Person>();
  {
    // The inner scope ends the watcher while the person lives on; the observation count must go
    // from 1 to 0.
    KVObservable<std::string> watcher("name", person);
    EXPECT_EQ(person->observationCount("name"), 1u);
  }
  EXPECT_EQ(person->observationCount("name"), 0u);
  EXPECT_NO_THROW(person->setName(std::string("nobody listens")));
}

TEST(KVObservableTest, ObjectDestroyedFirstLeavesTheWatcherEmpty) {
  auto person = std::make_shared<Person>();
  auto watcher = std::make_unique<KVObservable<std::string>>("name", person);
  // Drops the test's one shared pointer. The watcher then reports no object, so it does not keep
  // the person alive itself.
  person.reset();
  EXPECT_EQ(watcher->object(), nullptr);
  EXPECT_NO_THROW(watcher.reset());
}

TEST(EventHandlerTest, RaisingWithoutCallbacksDoesNothing) {
  EventHandler<std::string> event;
  EXPECT_NO_THROW(event.invoke("sender", *EventArgs::empty()));
}

TEST(EventHandlerTest, CallsEveryCallbackInOrderIncludingDuplicates) {
  EventHandler<std::string, Args> event;
  std::vector<std::string> calls;
  auto a = [&](const std::string& sender, const Args& args) {
    calls.push_back("A:" + sender + std::to_string(args.number));
  };
  auto b = [&](const std::string&, const Args&) { calls.push_back("B"); };
  event += a;
  event += b;
  // The same callable is registered twice, and both registrations run in the order they were
  // added: A, B, A.
  event += a;
  Args args;
  args.number = 1;
  event.invoke("s", args);
  EXPECT_EQ(calls, (std::vector<std::string>{"A:s1", "B", "A:s1"}));
}

TEST(EventHandlerTest, CallbacksAddedDuringInvokeWaitForTheNextOne) {
  EventHandler<int> event;
  std::vector<std::string> calls;
  event += [&](const int&, const EventArgs&) {
    calls.push_back("first");
    // Grows the callback list from inside a running callback. The first invoke records only
    // "first"; the second records "first" and then the callback added during the first invoke.
    event += [&](const int&, const EventArgs&) { calls.push_back("added"); };
  };
  event.invoke(0, *EventArgs::empty());
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  event.invoke(0, *EventArgs::empty());
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
}

TEST(EventHandlerTest, ATokenRemovesItsRegistration) {
  EventHandler<int> event;
  int count = 0;
  auto token = event.add([&](const int&, const EventArgs&) { ++count; });
  event -= token;
  event.invoke(0, *EventArgs::empty());
  EXPECT_EQ(count, 0);
  EXPECT_EQ(event.count(), 0u);
}

TEST(EventArgsTest, EmptyIsANewObjectEachTime) {
  EXPECT_NE(EventArgs::empty(), EventArgs::empty());
}
