#include "Platform/Dispatch/RunLoop.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "Platform/Dispatch/DispatchInternal.h"
#include "Platform/Dispatch/DispatchQueue.h"

using platform_detail::dispatchFatal;

struct Timer::State {
  std::mutex mutex;
  std::atomic<bool> valid{true};
  Block block;
  DispatchTime fireDate;
  bool scheduled = false;
};

struct RunLoop::State {
  struct TimedEntry {
    std::shared_ptr<Timer> timer;  // a Timer, or
    std::function<void()> block;   // a one-shot block (asyncAfter on the main queue)
  };
  mutable std::mutex mutex;
  std::condition_variable condition;
  std::deque<std::function<void()>> blocks;
  std::multimap<DispatchTime, TimedEntry> timed;
  std::atomic<bool> stopRequested{false};
  std::atomic<int> wakeUps{0};
  std::shared_ptr<RunLoopSource> source;
  // The virtual clock, when a test set one.
  std::atomic<bool> virtualClock{false};
  std::atomic<std::int64_t> virtualNow{0};

  // Tells the source (if any) that something was posted. Call without the
  // mutex: the source's signal may take locks of its own.
  void signalSource() {
    std::shared_ptr<RunLoopSource> current;
    {
      std::lock_guard lock(mutex);
      current = source;
    }
    if (current) current->signal();
  }
};

RunLoop::RunLoop() : state_(std::make_unique<State>()) {}

RunLoop& RunLoop::main() {
  static RunLoop* loop = new RunLoop();  // never destroyed: other threads may post at exit
  return *loop;
}

void RunLoop::enqueue(std::function<void()> block) {
  {
    std::lock_guard lock(state_->mutex);
    state_->blocks.push_back(std::move(block));
    state_->condition.notify_all();
  }
  state_->signalSource();
}

void RunLoop::enqueueAt(DispatchTime deadline, std::function<void()> block) {
  {
    std::lock_guard lock(state_->mutex);
    state_->timed.emplace(deadline, State::TimedEntry{nullptr, std::move(block)});
    state_->condition.notify_all();
  }
  state_->signalSource();
}

void RunLoop::addTimer(const std::shared_ptr<Timer>& timer) {
  {
    std::lock_guard lock(state_->mutex);
    DispatchTime date;
    {
      std::lock_guard timerLock(timer->state_->mutex);
      if (!timer->state_->valid || timer->state_->scheduled) return;
      timer->state_->scheduled = true;
      date = timer->state_->fireDate;
    }
    state_->timed.emplace(date, State::TimedEntry{timer, nullptr});
    state_->condition.notify_all();
  }
  state_->signalSource();
}

void RunLoop::wakeUp() {
  {
    std::lock_guard lock(state_->mutex);
    state_->wakeUps++;
    state_->condition.notify_all();
  }
  state_->signalSource();
}

DispatchTime RunLoop::now() const {
  if (state_->virtualClock) return DispatchTime::fromNanoseconds(state_->virtualNow);
  return DispatchTime::now();
}

void RunLoop::useVirtualClock(DispatchTime start) {
  state_->virtualNow = start.uptimeNanoseconds;
  state_->virtualClock = true;
}

void RunLoop::useVirtualClock() {
  useVirtualClock(DispatchTime::now() + kVirtualClockLead);
}

bool RunLoop::usesVirtualClock() const {
  return state_->virtualClock;
}

int RunLoop::advance(SchedulerStride by) {
  if (!state_->virtualClock) dispatchFatal("advance() needs the run loop's virtual clock");
  const DispatchTime target = now() + by;
  int turns = runUntilIdle();
  for (;;) {
    DispatchTime next;
    {
      std::lock_guard lock(state_->mutex);
      if (state_->timed.empty()) break;
      next = state_->timed.begin()->first;
    }
    if (next > target) break;
    if (next > now()) state_->virtualNow = next.uptimeNanoseconds;
    turns += runUntilIdle();
  }
  state_->virtualNow = target.uptimeNanoseconds;
  return turns + runUntilIdle();
}

void RunLoop::skipAhead(SchedulerStride by) {
  if (!DispatchQueue::isMainThread()) dispatchFatal("skipAhead() off the main thread");
  // Nothing goes back further than a stride's reach before now, however
  // often the clock moves before the next turn: what went that far is due all
  // the same, in the order it was, and how long ago it was due fits a stride.
  const DispatchTime earliest = now() - SchedulerStride::longest();
  const auto movedBack = [&](DispatchTime date) {
    return date - earliest > by ? date - by : earliest;
  };
  {
    std::lock_guard lock(state_->mutex);
    std::multimap<DispatchTime, State::TimedEntry> moved;
    for (auto& [date, entry] : state_->timed) {
      if (entry.timer) {
        std::lock_guard timerLock(entry.timer->state_->mutex);
        entry.timer->state_->fireDate = movedBack(entry.timer->state_->fireDate);
      }
      moved.emplace(movedBack(date), std::move(entry));
    }
    state_->timed.swap(moved);
    state_->condition.notify_all();
  }
  state_->signalSource();
}

bool RunLoop::runOneTurn() {
  if (!DispatchQueue::isMainThread())
    dispatchFatal("the main run loop was driven off the main thread");
  auto now = this->now();
  std::vector<State::TimedEntry> due;
  std::deque<std::function<void()>> blocks;
  {
    std::lock_guard lock(state_->mutex);
    while (!state_->timed.empty() && state_->timed.begin()->first <= now) {
      auto node = state_->timed.extract(state_->timed.begin());
      auto& entry = node.mapped();
      if (entry.timer) {
        std::lock_guard timerLock(entry.timer->state_->mutex);
        if (!entry.timer->state_->valid) continue;
        if (entry.timer->state_->fireDate > now) {  // moved later with setFireDate
          state_->timed.emplace(entry.timer->state_->fireDate, std::move(entry));
          continue;
        }
      }
      due.push_back(std::move(entry));
    }
    blocks.swap(state_->blocks);
  }
  bool didSomething = !due.empty() || !blocks.empty();
  auto mainQueue = DispatchQueue::main();
  for (auto& entry : due) {
    if (entry.timer) {
      auto& timer = entry.timer;
      if (!timer->isValid()) continue;
      mainQueue.impl()->runMarked([&] { timer->fire(); });
      if (timer->repeats() && timer->isValid()) {
        DispatchTime next;
        {
          std::lock_guard timerLock(timer->state_->mutex);
          auto interval = SchedulerStride(std::max(timer->timeInterval(), 0.0001));
          next = timer->state_->fireDate + interval;
          if (next <= now) {  // skip the missed fires, however many
            next = next + interval * ((now - next).magnitude / interval.magnitude + 1);
          }
          timer->state_->fireDate = next;
        }
        std::lock_guard lock(state_->mutex);
        state_->timed.emplace(next, State::TimedEntry{timer, nullptr});
      } else {
        std::lock_guard timerLock(timer->state_->mutex);
        timer->state_->scheduled = false;
      }
    } else {
      mainQueue.impl()->runMarked(entry.block);
    }
  }
  while (!blocks.empty()) {
    auto block = std::move(blocks.front());
    blocks.pop_front();
    try {
      mainQueue.impl()->runMarked(block);
    } catch (...) {
      // Keep the blocks not yet run for the next turn, then pass the error on.
      std::lock_guard lock(state_->mutex);
      for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
        state_->blocks.push_front(std::move(*it));
      throw;
    }
  }
  return didSomething;
}

int RunLoop::runUntilIdle() {
  int turns = 0;
  while (turns < 100000 && runOneTurn()) ++turns;
  return turns;
}

bool RunLoop::runUntil(const std::function<bool()>& done, SchedulerStride timeout) {
  auto end = DispatchTime::now() + timeout;
  for (;;) {
    if (done()) return true;
    bool didSomething = runOneTurn();
    if (done()) return true;
    auto now = DispatchTime::now();
    if (now >= end) return false;
    if (!didSomething) {
      // Nothing due: sleep until something is posted, a timer is due, or a
      // short while passed (the condition may change on another thread).
      std::unique_lock lock(state_->mutex);
      auto wake = std::min(end, now + SchedulerStride::milliseconds(2));
      if (!state_->timed.empty() && !state_->virtualClock)
        wake = std::min(wake, state_->timed.begin()->first);
      if (state_->blocks.empty()) state_->condition.wait_until(lock, wake.steadyTimePoint());
    }
  }
}

void RunLoop::run(DispatchTime until) {
  while (!state_->stopRequested) {
    bool didSomething = runOneTurn();
    std::shared_ptr<RunLoopSource> source;
    {
      std::lock_guard lock(state_->mutex);
      source = state_->source;
    }
    if (source && source->perform(didSomething)) didSomething = true;
    auto now = DispatchTime::now();
    if (now >= until) break;
    if (!didSomething && source) {
      // The source waits (it wakes up when something is posted: signalSource).
      DispatchTime wake = until;
      {
        std::lock_guard lock(state_->mutex);
        if (!state_->timed.empty() && !state_->virtualClock)
          wake = std::min(wake, state_->timed.begin()->first);
        if (!state_->blocks.empty() || state_->stopRequested) continue;
      }
      source->wait(wake);
    } else if (!didSomething) {
      std::unique_lock lock(state_->mutex);
      auto wake = until;
      if (!state_->timed.empty() && !state_->virtualClock)
        wake = std::min(wake, state_->timed.begin()->first);
      int wakeUps = state_->wakeUps;
      if (state_->blocks.empty() && !state_->stopRequested) {
        state_->condition.wait_until(lock, wake.steadyTimePoint(), [&] {
          return !state_->blocks.empty() || state_->stopRequested || state_->wakeUps != wakeUps;
        });
      }
    }
  }
  state_->stopRequested = false;
}

void RunLoop::run() {
  run(DispatchTime::distantFuture());
}

void RunLoop::stop() {
  {
    std::lock_guard lock(state_->mutex);
    state_->stopRequested = true;
    state_->condition.notify_all();
  }
  state_->signalSource();
}

void RunLoop::setSource(std::shared_ptr<RunLoopSource> source) {
  std::lock_guard lock(state_->mutex);
  state_->source = std::move(source);
}

void RunLoop::reset() {
  std::deque<std::function<void()>> blocks;
  std::multimap<DispatchTime, State::TimedEntry> timed;
  {
    std::lock_guard lock(state_->mutex);
    blocks.swap(state_->blocks);
    timed.swap(state_->timed);
    state_->stopRequested = false;
    state_->virtualClock = false;
  }
  for (auto& [date, entry] : timed) {
    if (entry.timer) entry.timer->invalidate();
  }
}

std::size_t RunLoop::pendingBlockCount() const {
  std::lock_guard lock(state_->mutex);
  return state_->blocks.size();
}

namespace {

// Of the timed entries from `begin` to `end`, the deadlines and the timers
// not invalidated.
template <class Entries>
std::size_t scheduledIn(Entries begin, Entries end) {
  return static_cast<std::size_t>(std::count_if(
      begin, end, [](const auto& e) { return e.second.timer ? e.second.timer->isValid() : true; }));
}

}  // namespace

std::size_t RunLoop::scheduledTimerCount() const {
  std::lock_guard lock(state_->mutex);
  return scheduledIn(state_->timed.begin(), state_->timed.end());
}

std::size_t RunLoop::scheduledTimerCount(DispatchTime before) const {
  std::lock_guard lock(state_->mutex);
  return scheduledIn(state_->timed.begin(), state_->timed.lower_bound(before));
}

bool RunLoop::hasOneShotDueBefore(DispatchTime date) const {
  std::lock_guard lock(state_->mutex);
  for (auto it = state_->timed.begin(); it != state_->timed.end() && it->first < date; ++it) {
    const auto& timer = it->second.timer;
    if (!timer || (timer->isValid() && !timer->repeats())) return true;
  }
  return false;
}

// ---- Timer ----------------------------------------------------------------------

Timer::Timer(TimeInterval interval, bool repeats, Block block)
    : interval_(interval), repeats_(repeats), state_(std::make_shared<State>()) {
  state_->block = std::move(block);
  state_->fireDate = RunLoop::main().now() + SchedulerStride(interval);
}

std::shared_ptr<Timer> Timer::make(TimeInterval interval, bool repeats, Block block) {
  return std::make_shared<Timer>(interval, repeats, std::move(block));
}

std::shared_ptr<Timer> Timer::scheduledTimer(TimeInterval interval, bool repeats, Block block) {
  auto timer = make(interval, repeats, std::move(block));
  RunLoop::main().addTimer(timer);
  return timer;
}

void Timer::invalidate() {
  Block released;
  {
    std::lock_guard lock(state_->mutex);
    state_->valid = false;
    released.swap(state_->block);
  }
  RunLoop::main().wakeUp();
}

bool Timer::isValid() const {
  return state_->valid;
}

void Timer::fire() {
  Block block;
  {
    std::lock_guard lock(state_->mutex);
    if (!state_->valid) return;
    block = state_->block;  // a copy: the block may invalidate the timer
  }
  if (block) block(*this);
  if (!repeats_) invalidate();
}

DispatchTime Timer::fireDate() const {
  std::lock_guard lock(state_->mutex);
  return state_->fireDate;
}

void Timer::setFireDate(DispatchTime date) {
  {
    std::lock_guard lock(state_->mutex);
    state_->fireDate = date;
  }
  RunLoop::main().wakeUp();
}

// ---- The main queue ---------------------------------------------------------------

namespace platform_detail {
namespace {

struct SyncWait {
  std::mutex mutex;
  std::condition_variable condition;
  bool done = false;
  std::exception_ptr error;
};

class MainQueue final : public QueueImpl {
 public:
  MainQueue() : QueueImpl("com.apple.main-thread", DispatchQoS::userInteractive) {}
  bool isMain() const override { return true; }

  void submit(std::function<void()> block, bool /*barrier*/) override {
    RunLoop::main().enqueue(std::move(block));
  }

  void runSync(const std::function<void()>& block, bool /*barrier*/) override {
    if (DispatchQueue::isMainThread())
      dispatchFatal("DispatchQueue.main.sync from the main thread (deadlock)");
    auto wait = std::make_shared<SyncWait>();
    RunLoop::main().enqueue([wait, &block] {
      try {
        block();
      } catch (...) {
        wait->error = std::current_exception();
      }
      std::lock_guard lock(wait->mutex);
      wait->done = true;
      wait->condition.notify_all();
    });
    std::unique_lock lock(wait->mutex);
    wait->condition.wait(lock, [&] { return wait->done; });
    if (wait->error) std::rethrow_exception(wait->error);
  }
};

}  // namespace

std::shared_ptr<QueueImpl> makeMainQueueImpl() {
  return std::make_shared<MainQueue>();
}

}  // namespace platform_detail
