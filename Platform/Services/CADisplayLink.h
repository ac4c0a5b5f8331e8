#pragma once

#include <functional>
#include <memory>

#include "Platform/Dispatch/DispatchTime.h"
#include "Platform/Dispatch/RunLoop.h"

// Calls its action once per display refresh (60 times a second unless the
// host that shows the app's window tells the display's rate) on the main run
// loop, from when it is added to the run loop until it is invalidated.
class CADisplayLink : public std::enable_shared_from_this<CADisplayLink> {
 public:
  using Action = std::function<void(CADisplayLink& link)>;

  static constexpr TimeInterval refreshInterval = 1.0 / 60.0;

  // The display's refresh rate, for links added from now on; a rate of 0 or
  // less restores 60 a second.
  static void setDisplayRefreshRate(double framesPerSecond);
  static TimeInterval displayRefreshInterval();

  // A link that is not ticking yet. The action usually holds its target weakly.
  static std::shared_ptr<CADisplayLink> make(Action action);

  // Starts ticking on `runLoop` (the main run loop). Adding it twice does nothing.
  void addToRunLoop(RunLoop& runLoop);
  // Stops ticking for good and releases the action.
  void invalidate();
  bool isValid() const { return valid_; }

  // When the latest tick ran, on the dispatch clock.
  DispatchTime timestamp() const { return timestamp_; }
  // Seconds between two ticks.
  TimeInterval duration() const { return interval_; }

  explicit CADisplayLink(Action action) : action_(std::move(action)) {}
  ~CADisplayLink();

 private:
  Action action_;
  TimeInterval interval_ = displayRefreshInterval();
  std::shared_ptr<Timer> timer_;
  bool valid_ = true;
  DispatchTime timestamp_;
};
