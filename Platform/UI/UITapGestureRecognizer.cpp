/*
 * Counts finished taps and ends the gesture once enough have come, each made with exactly the
 * required number of fingers. A tap is finished when its last finger lifts; if more are needed, a
 * timer on the main queue fails the gesture unless another touch begins first. Each new touch and
 * reset() advance wait_, so a timer from an earlier wait finds another number and does nothing.
 */
#include "Platform/UI/UITapGestureRecognizer.h"

#include <cmath>

#include "Platform/Dispatch/DispatchQueue.h"

namespace {

CGFloat distance(CGPoint a, CGPoint b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// How far from the first tap a following tap may land.
constexpr CGFloat kDoubleTapSlop = 45;

}  // namespace

UITapGestureRecognizer::UITapGestureRecognizer() = default;

void UITapGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent&) {
  const UITouch& touch = *touches.front();
  if (taps_ > 0) {
    // A following tap must come soon and near the first one.
    const bool tooLate = touch.timestamp - lastTapEnd_ > maximumTapInterval;
    if (tooLate || distance(touch.location(nullptr), firstTapLocation_) > kDoubleTapSlop) {
      setState(State::failed);
      return;
    }
  } else if (fingersDown_ == 0) {
    // Later taps are all measured against this point, so small drifts from tap to tap cannot add
    // up.
    firstTapLocation_ = touch.location(nullptr);
  }
  // Disarms the pending timer: a second tap that lands after 0.2 s and is held for 0.3 s must not
  // be failed at 0.35 s.
  ++wait_;
  for (const auto& t : touches) starts_.emplace_back(t.get(), t->location(nullptr));
  fingersDown_ += touches.size();
  // The peak is kept because fingers seldom lift together: two fingers raised one after the other
  // still make a two-finger tap.
  mostFingers_ = std::max(mostFingers_, fingersDown_);
  if (mostFingers_ > static_cast<std::size_t>(touchesRequired_)) setState(State::failed);
}

void UITapGestureRecognizer::touchesMoved(const UITouchSet& touches, const UIEvent&) {
  for (const auto& touch : touches) {
    const auto start = std::find_if(starts_.begin(), starts_.end(),
                                    [&](const auto& s) { return s.first == touch.get(); });
    if (start != starts_.end() &&
        distance(touch->location(nullptr), start->second) > allowableMovement) {
      setState(State::failed);
      return;
    }
  }
}

void UITapGestureRecognizer::touchesEnded(const UITouchSet& touches, const UIEvent&) {
  // The count is unsigned, so the minimum keeps it from wrapping below zero.
  fingersDown_ -= std::min(fingersDown_, touches.size());
  std::erase_if(starts_, [&](const auto& s) {
    return std::any_of(touches.begin(), touches.end(),
                       [&](const auto& t) { return t.get() == s.first; });
  });
  if (fingersDown_ > 0) return;
  if (mostFingers_ != static_cast<std::size_t>(touchesRequired_)) {
    setState(State::failed);
    return;
  }
  mostFingers_ = 0;
  ++taps_;
  if (taps_ >= tapsRequired_) {
    setState(State::ended);
    return;
  }
  // Wait for the next tap; without one the gesture fails.
  lastTapEnd_ = touches.front()->timestamp;
  const unsigned wait = ++wait_;
  DispatchQueue::main().asyncAfter(
      DispatchQueue::main().now() + SchedulerStride(maximumTapInterval),
      [weak = std::weak_ptr<NSObject>(weak_from_this()), wait] {
        const auto object = weak.lock();
        auto* self = static_cast<UITapGestureRecognizer*>(object.get());
        // The state is tested too, as the gesture may have been settled in the meantime.
        if (self && self->wait_ == wait && self->state() == State::possible) {
          self->setState(State::failed);
        }
      });
}

void UITapGestureRecognizer::reset() {
  taps_ = 0;
  fingersDown_ = 0;
  mostFingers_ = 0;
  starts_.clear();
  ++wait_;
}
