#include "Platform/Services/CADisplayLink.h"

std::shared_ptr<CADisplayLink> CADisplayLink::make(Action action) {
  return std::make_shared<CADisplayLink>(std::move(action));
}

CADisplayLink::~CADisplayLink() {
  if (timer_) timer_->invalidate();
}

void CADisplayLink::addToRunLoop(RunLoop& runLoop) {
  if (!valid_ || timer_) return;
  std::weak_ptr<CADisplayLink> weakSelf = weak_from_this();
  timer_ = Timer::make(refreshInterval, true, [weakSelf](Timer&) {
    auto self = weakSelf.lock();
    if (!self || !self->valid_) return;
    self->timestamp_ = DispatchTime::now();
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
