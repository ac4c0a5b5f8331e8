#pragma once

#include <functional>
#include <memory>

#include "Platform/Dispatch/DispatchTime.h"

// Input from outside the dispatch system (a window system's events) that the
// main run loop reads between its turns and waits on while nothing is due.
class RunLoopSource {
 public:
  virtual ~RunLoopSource() = default;
  // Reads what came in, without waiting; called after every turn of `run()`
  // with whether that turn ran a block or a timer. True when it did something.
  virtual bool perform(bool turnDidWork) = 0;
  // Waits until input comes in, `signal()` is called or the deadline passes.
  virtual void wait(DispatchTime deadline) = 0;
  // Makes a wait return soon; callable from any thread.
  virtual void signal() = 0;
};

// The main thread's run loop. It runs the main queue's blocks and the timers.
//
// A turn: fire the timers that are due, then run the main-queue blocks that
// were waiting when the turn began. A block submitted during a turn (also from
// the main thread itself) runs in a later turn, never inline.
//
// The app calls `RunLoop::main().run()`; tests drive it turn by turn with
// `runOneTurn()`, `runUntilIdle()`, or `runUntil(predicate)` when they wait for
// background work that ends on the main queue. Only the main thread may drive
// it (DispatchQueue::isMainThread()).
class RunLoop {
 public:
  static RunLoop& main();

  // One turn. Returns false when there was nothing to do (no due timer, no
  // waiting block); it never waits.
  bool runOneTurn();
  // Turns until nothing is due right now. Timers due later do not count.
  // Returns the number of turns that did something.
  int runUntilIdle();
  // Turns, sleeping while nothing is due, until `stop()` is called.
  void run();
  // Turns, sleeping while nothing is due, until the deadline.
  void run(DispatchTime until);
  // Turns, sleeping while nothing is due, until `done()` is true (checked
  // after each turn) or the timeout ran out. Returns `done()`.
  bool runUntil(const std::function<bool()>& done,
                SchedulerStride timeout = SchedulerStride::seconds(10));
  // Makes `run()` return after its current turn. Callable from any thread.
  void stop();

  // The source `run()` reads between turns and waits on instead of sleeping
  // (none: it only sleeps). Set from the main thread.
  void setSource(std::shared_ptr<RunLoopSource> source);

  // The time the run loop fires timers and deadlines by: the monotonic clock
  // (DispatchTime::now()), or the virtual one a test set.
  DispatchTime now() const;
  // A virtual clock for tests, reading `start` until advance() moves it:
  // timers and deadlines then come due by it alone, whatever real time
  // passes. Set it before making the timers it is to drive (a timer's first
  // fire date is read off this clock). `runUntil` and `run(until)` still
  // wait by real time. reset() brings the monotonic clock back.
  void useVirtualClock(DispatchTime start);
  // The same, starting kVirtualClockLead ahead of the monotonic clock: a
  // deadline taken off DispatchTime::now() instead of now() is then due at
  // once, not close to where the virtual clock is.
  void useVirtualClock();
  static constexpr SchedulerStride kVirtualClockLead = SchedulerStride::seconds(7 * 24 * 3600);
  bool usesVirtualClock() const;
  // Moves the virtual clock forward by `by`, stopping at each timer and
  // deadline due on the way to run what is due then (and the blocks that
  // posts), in the order of their dates, as the real clock's turns would
  // without ever missing a fire. Returns the number of turns that did
  // something. Only with the virtual clock, from the main thread.
  int advance(SchedulerStride by);
  // Brings every timer and deadline `by` closer, as if that much time had
  // passed at once (a test that moves the app's clock ahead, say past
  // midnight): what comes due by then fires at the next turn, in the order
  // of the dates, a repeating timer once for the fires it missed. The
  // clock itself is left as it is. From the main thread.
  void skipAhead(SchedulerStride by);

  // Drops every waiting block and timer and brings the monotonic clock back
  // (tests call it between tests).
  void reset();
  // Number of main-queue blocks waiting, and of scheduled timers.
  std::size_t pendingBlockCount() const;
  std::size_t scheduledTimerCount() const;
  // Of those, the timers and deadlines due before `date`, repeating or not.
  std::size_t scheduledTimerCount(DispatchTime before) const;
  // Whether a block submitted for a deadline (`asyncAfter`) or a one-shot
  // timer is due before `date`. Repeating timers (a poll, a display link) do
  // not count: they come round whatever the app does.
  bool hasOneShotDueBefore(DispatchTime date) const;

  // Internal, used by DispatchQueue::main() and Timer.
  void enqueue(std::function<void()> block);
  void enqueueAt(DispatchTime deadline, std::function<void()> block);
  void addTimer(const std::shared_ptr<class Timer>& timer);
  void wakeUp();

  RunLoop(const RunLoop&) = delete;
  RunLoop& operator=(const RunLoop&) = delete;

 private:
  RunLoop();
  struct State;
  std::unique_ptr<State> state_;
};

// A one-shot or repeating timer on the main run loop; its block runs on the
// main thread. The run loop keeps a scheduled timer alive until it is
// invalidated (or, for a one-shot timer, until it has fired).
class Timer : public std::enable_shared_from_this<Timer> {
 public:
  using Block = std::function<void(Timer&)>;

  // Creates a timer and schedules it on the main run loop; first fire after
  // `interval` seconds, then every `interval` seconds when `repeats`.
  static std::shared_ptr<Timer> scheduledTimer(TimeInterval interval, bool repeats, Block block);
  // Creates a timer that is not yet scheduled (RunLoop::main().addTimer()).
  static std::shared_ptr<Timer> make(TimeInterval interval, bool repeats, Block block);

  // Stops the timer for good; callable from any thread, also from its block.
  void invalidate();
  bool isValid() const;
  // Runs the block now (a one-shot timer is then invalidated).
  void fire();

  TimeInterval timeInterval() const { return interval_; }
  bool repeats() const { return repeats_; }
  DispatchTime fireDate() const;
  void setFireDate(DispatchTime date);
  TimeInterval tolerance = 0;

  Timer(TimeInterval interval, bool repeats, Block block);

 private:
  friend class RunLoop;
  struct State;
  TimeInterval interval_;
  bool repeats_;
  std::shared_ptr<State> state_;
};
