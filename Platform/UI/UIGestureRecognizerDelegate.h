#pragma once

class UIGestureRecognizer;
class UITouch;

// What a recogniser asks its delegate. Every member has the platform's
// default; the recogniser holds its delegate weakly.
class UIGestureRecognizerDelegate {
 public:
  virtual ~UIGestureRecognizerDelegate() = default;
  // Asked when the recogniser is about to leave the possible state; false
  // makes it fail.
  virtual bool gestureRecognizerShouldBegin(UIGestureRecognizer&) { return true; }
  // Asked when a touch begins in the recogniser's view; false keeps the
  // touch from it.
  virtual bool shouldReceive(UIGestureRecognizer&, const UITouch&) { return true; }
  // Whether both may recognise at once instead of one preventing the other.
  virtual bool shouldRecognizeSimultaneouslyWith(UIGestureRecognizer&, UIGestureRecognizer&) {
    return false;
  }
  // Whether the recogniser waits for `other` to fail before it begins.
  virtual bool shouldRequireFailureOf(UIGestureRecognizer&, UIGestureRecognizer& /*other*/) {
    return false;
  }
  // Whether `other` waits for the recogniser to fail before it begins.
  virtual bool shouldBeRequiredToFailBy(UIGestureRecognizer&, UIGestureRecognizer& /*other*/) {
    return false;
  }
};
