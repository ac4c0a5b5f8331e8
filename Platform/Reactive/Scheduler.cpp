/*
 * Provides the schedulers that publishers deliver through: one on a dispatch queue, one that runs
 * work inline, one for the main thread and one with a manual clock for tests. AnyScheduler wraps
 * whichever is chosen behind a shared pointer, so its copies use the same scheduler. Repeating
 * work arms one action at a time, and each run schedules the next. Cancelling sets a shared flag
 * that the armed action checks when its time comes. The manual clock moves only when its owner
 * advances or runs it, and actions then run on the calling thread.
 */
#include "Platform/Reactive/Scheduler.h"

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>

namespace {

// Passes work to a dispatch queue. Tolerances are ignored, so dates go to the queue as given.
class QueueScheduler final : public Scheduler {
 public:
  explicit QueueScheduler(DispatchQueue queue) : queue_(std::move(queue)) {}

  SchedulerTime now() const override { return queue_.now(); }
  SchedulerStride minimumTolerance() const override { return SchedulerStride(); }
  void schedule(std::function<void()> action) override { queue_.async(std::move(action)); }
  void schedule(SchedulerTime date, SchedulerStride /*tolerance*/,
                std::function<void()> action) override {
    queue_.asyncAfter(date, std::move(action));
  }
  AnyCancellable schedule(SchedulerTime date, SchedulerStride interval,
                          SchedulerStride /*tolerance*/, std::function<void()> action) override {
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    auto repeat = std::make_shared<Repeat>(Repeat{queue_, cancelled, std::move(action), interval});
    Repeat::arm(repeat, date);
    // Cancelling does not remove the armed action; it stays queued until its date, sees the flag
    // and ends the chain.
    return AnyCancellable([cancelled] { *cancelled = true; });
  }
  std::string description() const override { return "DispatchQueue(" + queue_.label() + ")"; }

  const DispatchQueue& queue() const { return queue_; }

 private:
  struct Repeat {
    DispatchQueue queue;
    std::shared_ptr<std::atomic<bool>> cancelled;
    std::function<void()> action;
    SchedulerStride interval;

    // The queued closure owns the Repeat, so when a run returns without arming again, the last
    // reference goes and the action is freed.
    static void arm(const std::shared_ptr<Repeat>& self, SchedulerTime date) {
      self->queue.asyncAfter(date, [self, date] {
        if (*self->cancelled) return;
        self->action();
        // Checked again because the action may have cancelled its own repetition, or another
        // thread may have done so while it ran.
        if (*self->cancelled) return;
        auto next = date + self->interval;
        // The next date counts from the planned one, so delays do not add up, and dates already
        // missed are skipped. With a date of 0, an interval of 10 and an action ending at 34, next
        // moves 10, 20, 30, 40 and the run is armed for 40. An interval of zero or less must not
        // enter the loop, as it would never get past now.
        auto now = self->queue.now();
        while (next <= now && self->interval.magnitude > 0) next = next + self->interval;
        arm(self, next);
      });
    }
  };
  DispatchQueue queue_;
};

// Runs everything inside the schedule call and ignores dates, although now() still reads the real
// clock. Callers must not hold a lock that the action needs.
class Immediate final : public Scheduler {
 public:
  SchedulerTime now() const override { return DispatchTime::now(); }
  SchedulerStride minimumTolerance() const override { return SchedulerStride(); }
  void schedule(std::function<void()> action) override { action(); }
  bool runsAtOnce() const override { return true; }
  void schedule(SchedulerTime, SchedulerStride, std::function<void()> action) override { action(); }
  AnyCancellable schedule(SchedulerTime, SchedulerStride, SchedulerStride,
                          std::function<void()> action) override {
    // Repeating work runs only once, as further inline runs would never return to the caller.
    // Nothing is left to cancel, so the cancellable is empty.
    action();
    return AnyCancellable();
  }
  std::string description() const override { return "ImmediateScheduler"; }
};

// UIScheduler's scheduler: inline on the main thread while none of its work waits on the main
// queue, else behind that work.
class MainAsSoonAsPossible final : public Scheduler {
 public:
  SchedulerTime now() const override { return main_.now(); }
  SchedulerStride minimumTolerance() const override { return SchedulerStride(); }
  void schedule(std::function<void()> action) override {
    {
      std::unique_lock lock(state_->mutex);
      if (!runsInline()) {
        // Queued while the lock is held, so the queue keeps the order of the calls. The
        // action stops waiting when it starts, or when the main queue drops it unrun.
        ++state_->waiting;
        auto waiting = std::make_shared<Waiting>(state_);
        DispatchQueue::main().async([waiting, action = std::move(action)]() mutable {
          waiting.reset();
          action();
        });
        return;
      }
    }
    // Runs with the lock released, so the action can itself schedule here without blocking on the
    // mutex.
    action();
  }
  // The answer holds only for the moment of the call; another thread may queue work right after.
  bool runsAtOnce() const override {
    std::lock_guard lock(state_->mutex);
    return runsInline();
  }
  // Dated work goes straight to the main scheduler and is not counted as waiting, so it does not
  // stop later actions from running inline.
  void schedule(SchedulerTime date, SchedulerStride tolerance,
                std::function<void()> action) override {
    main_.schedule(date, tolerance, std::move(action));
  }
  AnyCancellable schedule(SchedulerTime date, SchedulerStride interval, SchedulerStride tolerance,
                          std::function<void()> action) override {
    return main_.schedule(date, interval, tolerance, std::move(action));
  }
  std::string description() const override { return "UIScheduler"; }

 private:
  struct State {
    std::mutex mutex;
    std::size_t waiting = 0;  // actions queued on the main queue and not yet started
  };
  // With the state's lock held.
  bool runsInline() const { return state_->waiting == 0 && DispatchQueue::isMainThread(); }
  // Stands for one queued action in the count. Copying is ruled out so that the count goes down
  // once for each time it went up.
  struct Waiting {
    std::shared_ptr<State> state;
    explicit Waiting(std::shared_ptr<State> waitingState) : state(std::move(waitingState)) {}
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
    ~Waiting() {
      std::lock_guard lock(state->mutex);
      --state->waiting;
    }
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
  AnyScheduler main_ = AnyScheduler::main();
};

}  // namespace

// One instance serves all callers, because the order is kept by a common count of waiting actions.
// It is never freed, so it stays usable while static objects are being destroyed.
AnyScheduler UIScheduler::shared() {
  static auto* shared = new std::shared_ptr<Scheduler>(std::make_shared<MainAsSoonAsPossible>());
  return AnyScheduler(*shared);
}

// Rejecting null here lets the other members use impl_ without a check.
AnyScheduler::AnyScheduler(std::shared_ptr<Scheduler> scheduler) : impl_(std::move(scheduler)) {
  if (!impl_) throw std::invalid_argument("AnyScheduler needs a scheduler");
}

AnyScheduler::AnyScheduler(const DispatchQueue& queue)
    : impl_(std::make_shared<QueueScheduler>(queue)) {}

AnyScheduler AnyScheduler::immediate() {
  static auto* shared = new std::shared_ptr<Scheduler>(std::make_shared<Immediate>());
  return AnyScheduler(*shared);
}

// Null for a scheduler that is not backed by a queue. The pointer leads into the scheduler object,
// so it is valid only while some AnyScheduler keeps that object alive.
const DispatchQueue* AnyScheduler::queue() const {
  auto* q = dynamic_cast<QueueScheduler*>(impl_.get());
  return q ? &q->queue() : nullptr;
}

// ---- TestScheduler -------------------------------------------------------------------

class TestScheduler::Impl final : public Scheduler,
                                  public std::enable_shared_from_this<TestScheduler::Impl> {
 public:
  explicit Impl(SchedulerTime start) : now_(start) {}

  SchedulerTime now() const override {
    std::lock_guard lock(mutex_);
    return now_;
  }
  SchedulerStride minimumTolerance() const override { return SchedulerStride(); }
  // Even work without a date waits for the clock's owner; it is filed under the current time,
  // behind what is already due then.
  void schedule(std::function<void()> action) override {
    std::lock_guard lock(mutex_);
    entries_.emplace(Key{now_, nextSequence_++}, std::move(action));
  }
  void schedule(SchedulerTime date, SchedulerStride, std::function<void()> action) override {
    std::lock_guard lock(mutex_);
    entries_.emplace(Key{date, nextSequence_++}, std::move(action));
  }
  AnyCancellable schedule(SchedulerTime date, SchedulerStride interval, SchedulerStride,
                          std::function<void()> action) override {
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    armRepeat(date, interval, std::make_shared<std::function<void()>>(std::move(action)),
              cancelled);
    return AnyCancellable([cancelled] { *cancelled = true; });
  }
  std::string description() const override { return "TestScheduler"; }

  // Runs the earliest action due at or before `limit`; false when none.
  bool step(SchedulerTime limit) {
    std::function<void()> action;
    {
      std::lock_guard lock(mutex_);
      if (entries_.empty() || entries_.begin()->first.date > limit) return false;
      // The entry is taken out under the lock and run after it is released, so the action can read
      // the clock or schedule more work.
      auto node = entries_.extract(entries_.begin());
      // The clock jumps to the action's date but never goes back; an entry dated in the past runs
      // at the current time.
      if (node.key().date > now_) now_ = node.key().date;
      action = std::move(node.mapped());
    }
    action();
    return true;
  }
  void setNow(SchedulerTime t) {
    std::lock_guard lock(mutex_);
    if (t > now_) now_ = t;
  }
  std::size_t count() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
  }

 private:
  void armRepeat(SchedulerTime date, SchedulerStride interval,
                 std::shared_ptr<std::function<void()>> action,
                 std::shared_ptr<std::atomic<bool>> cancelled) {
    // The closure is stored in this object's own entries, so a strong reference would keep the
    // object alive through itself.
    std::weak_ptr<Impl> weak = weak_from_this();
    schedule(date, SchedulerStride(), [weak, date, interval, action, cancelled] {
      if (*cancelled) return;
      (*action)();
      auto self = weak.lock();
      if (!self || *cancelled) return;
      // An interval of zero or less becomes one nanosecond; otherwise the action would come due at
      // the same date forever and advance() would not return. No date is skipped: from 0 with an
      // interval of 10, advancing to 35 runs it at 0, 10, 20 and 30.
      self->armRepeat(date + (interval.magnitude > 0 ? interval : SchedulerStride::nanoseconds(1)),
                      interval, action, cancelled);
    });
  }

  struct Key {
    SchedulerTime date;
    std::uint64_t sequence;
    bool operator<(const Key& o) const {
      // The sequence number breaks ties, so actions with the same date run in the order they were
      // scheduled.
      return date != o.date ? date < o.date : sequence < o.sequence;
    }
  };
  mutable std::mutex mutex_;
  SchedulerTime now_;
  std::uint64_t nextSequence_ = 0;
  std::multimap<Key, std::function<void()>> entries_;
};

TestScheduler::TestScheduler(SchedulerTime start) : impl_(std::make_shared<Impl>(start)) {}

SchedulerTime TestScheduler::now() const {
  return impl_->now();
}

void TestScheduler::advance(SchedulerStride by) {
  advance(impl_->now() + by);
}

// Also runs work that the actions add, as long as it is due by the target. The clock is set to the
// target only after the loop, so each action sees its own date as now. A target in the past does
// not move the clock back.
void TestScheduler::advance(SchedulerTime to) {
  while (impl_->step(to)) {
  }
  impl_->setNow(to);
}

// The cap of 100000 steps ends the call even when repeating work keeps adding entries. The clock
// stays at the last action's date instead of jumping to the distant future.
void TestScheduler::run() {
  for (int steps = 0; steps < 100000 && impl_->step(SchedulerTime::distantFuture()); ++steps) {
  }
}

// Includes cancelled repetitions whose entry has not come due yet, since cancelling leaves the
// entry in place.
std::size_t TestScheduler::scheduledCount() const {
  return impl_->count();
}

// The result shares the clock and the entries with this object, so work scheduled through it runs
// when this object is advanced.
AnyScheduler TestScheduler::eraseToAnyScheduler() const {
  return AnyScheduler(impl_);
}
