/*
 * Checks `follow`, which delivers a publisher's values to an owner's method, a label, a setter on
 * another view or a callable that gets the owner. Each test changes a `BoundModel` or sends
 * through a subject, then reads what reached the `BoundView`. Values set on the main thread arrive
 * at once, unless earlier ones still wait; values from another thread, or followed through the
 * named main scheduler, need a turn of the main loop. The subscriptions live in the view's
 * `notifierSubscriptions`, so clearing that set or destroying the view ends delivery.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIView.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"

namespace {

class BoundView : public UIView {
 public:
  CancellableSet notifierSubscriptions;
  std::shared_ptr<UILabel> label = std::make_shared<UILabel>();
  std::shared_ptr<UIView> badge = std::make_shared<UIView>();
  std::vector<int> counts;

  void updateCount(int count) { counts.push_back(count); }
};

struct BoundModel {
  Published<int> count{0};
  Published<std::string> title{std::string("first")};
  Published<bool> badgeHidden{false};
};

TEST(Binding, OnTheMainThreadEveryFormDeliversTheCurrentValueAtOnceAndEachChange) {
  BoundModel model;
  auto view = std::make_shared<BoundView>();
  follow(model.count, *view, &BoundView::updateCount);
  follow(model.title, *view, view->label);
  follow(model.badgeHidden, *view, view->badge, &UIView::setHidden);
  follow(model.count.publisher().map([](int count) { return count * 10; }), *view,
         [](BoundView& self, int tens) { self.counts.push_back(tens); });
  // Nothing waits for a turn of the main loop.
  EXPECT_EQ(view->counts, (std::vector<int>{0, 0}));
  EXPECT_EQ(view->label->text(), "first");
  EXPECT_FALSE(view->badge->isHidden());

  model.count = 4;
  model.title = "second";
  model.badgeHidden = true;
  // The two zeros are the initial deliveries, 0 and 0 * 10. The change to 4 then reaches the
  // followers of `count` in the order they subscribed: 4 through `updateCount`, 40 through the
  // mapped publisher.
  EXPECT_EQ(view->counts, (std::vector<int>{0, 0, 4, 40}));
  EXPECT_EQ(view->label->text(), "second");
  EXPECT_TRUE(view->badge->isHidden());
  EXPECT_EQ(view->notifierSubscriptions.size(), 4u);
  EXPECT_EQ(RunLoop::main().pendingBlockCount(), 0u);
}

TEST(Binding, HoldsTheOwnerAndTargetsWeaklyAndEndsWithTheOwner) {
  BoundModel model;
  auto view = std::make_shared<BoundView>();
  std::weak_ptr<BoundView> weak = view;
  std::weak_ptr<UILabel> label = view->label;
  follow(model.count, *view, &BoundView::updateCount);
  follow(model.title, *view, view->label);
  // A count of one shows that neither subscription owns its target: `view` alone keeps the view
  // alive, and the view's member alone keeps the label, so the reset below destroys both.
  EXPECT_EQ(view.use_count(), 1);
  EXPECT_EQ(label.use_count(), 1);
  view.reset();
  EXPECT_TRUE(weak.expired());
  EXPECT_TRUE(label.expired());
  model.count = 2;  // nobody left to deliver to
  model.title = "gone";
}

TEST(Binding, TheNamedMainQueueWaitsForATurnAndAClearedSetDropsWhatWaits) {
  BoundModel model;
  auto view = std::make_shared<BoundView>();
  follow(model.count, *view, &BoundView::updateCount, AnyScheduler::main());
  EXPECT_TRUE(view->counts.empty());
  RunLoop::main().runOneTurn();
  EXPECT_EQ(view->counts, (std::vector<int>{0}));

  // A reused cell unbinds before its next row's values: an old value
  // still on its way is never shown.
  model.count = 7;
  view->notifierSubscriptions.clear();
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(view->counts, (std::vector<int>{0}));
}

TEST(Binding, ValuesFromOtherThreadsArriveOnTheMainThreadInOrder) {
  BoundModel model;
  auto view = std::make_shared<BoundView>();
  std::vector<bool> onMain;
  follow(model.count, *view, [&](BoundView& self, int count) {
    self.updateCount(count);
    onMain.push_back(DispatchQueue::isMainThread());
  });
  // Joining before the next assignment fixes the order: 1 and 2 are already queued when the main
  // thread sets 3.
  std::thread([&] {
    model.count = 1;
    model.count = 2;
  }).join();
  model.count = 3;  // behind the two that wait
  // Delivering 3 at once would put it ahead of 1 and 2, so it queues although it was set on the
  // main thread.
  EXPECT_EQ(view->counts, (std::vector<int>{0}));
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(view->counts, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(onMain, (std::vector<bool>{true, true, true, true}));
}

// A publisher that finishes on another thread right after a value: the value
// still reaches the view, on the main thread, and nothing after it.
TEST(Binding, AValueSentJustBeforeTheFinishStillArrives) {
  PassthroughSubject<int, Never> subject;
  auto view = std::make_shared<BoundView>();
  follow(subject.eraseToAnyPublisher(), *view, &BoundView::updateCount);
  std::thread([&] {
    subject.send(5);
    subject.send(Subscribers::Completion<Never>::finished());
    subject.send(6);
  }).join();
  EXPECT_TRUE(view->counts.empty());
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(view->counts, (std::vector<int>{5}));
}

}  // namespace
