/*
 * Runs a link's action from a repeating run loop timer, at an interval shared by the whole process
 * and read when the link is added. The timer refers to the link weakly, so it doesn't keep the
 * link alive.
 */
#include "Platform/Services/CADisplayLink.h"

namespace {

TimeInterval& displayLinkInterval() {
  static TimeInterval interval = CADisplayLink::refreshInterval;
  return interval;
}

}  // namespace

void CADisplayLink::setDisplayRefreshRate(double framesPerSecond) {
  // A rate of 50 gives 0.02 seconds.
  displayLinkInterval() = framesPerSecond > 0 ? 1.0 / framesPerSecond : refreshInterval;
}

TimeInterval CADisplayLink::displayRefreshInterval() {
  return displayLinkInterval();
}

std::shared_ptr<CADisplayLink> CADisplayLink::make(Action action) {
  return std::make_shared<CADisplayLink>(std::move(action));
}

CADisplayLink::~CADisplayLink() {
  if (timer_) timer_->invalidate();
}

void CADisplayLink::addToRunLoop(RunLoop& runLoop) {
  if (!valid_ || timer_) return;
  std::weak_ptr<CADisplayLink> weakSelf = weak_from_this();
  interval_ = displayRefreshInterval();
  timer_ = Timer::make(interval_, true, [weakSelf](Timer&) {
    auto self = weakSelf.lock();
    if (!self || !self->valid_) return;
    self->timestamp_ = RunLoop::main().now();
    // Called through a copy, since the action may invalidate the link, which clears `action_`
    // while it runs.
    Action action = self->action_;
    action(*self);
  });
  runLoop.addTimer(timer_);
}

void CADisplayLink::invalidate() {
  valid_ = false;
  if (timer_) timer_->invalidate();
  timer_.reset();
  action_ = nullptr;
}
