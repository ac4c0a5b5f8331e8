/*
 * Turns the keyboard's two notifications into one published value. The constructor registers a
 * closure for each, and both lead to handle with only the visibility flag differing. There entry
 * reads the typed values out of the notification, and the result replaces the old value whole.
 */
#include "VellomarMobile/Controls/UIKit/KeyboardObserver.h"

#include <any>

#include "Platform/UI/UIKeyboard.h"
#include "VellomarMobile/Foundation/FatalError.h"

namespace {

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so a missing key
// and a value of another type both end in fatalError. The type must match exactly: a float stored
// where double is asked for counts as missing.
template <class T>
const T& entry(const Notification& notification, const char* key) {
  auto found = notification.userInfo.find(key);
  const T* value =
      found == notification.userInfo.end() ? nullptr : std::any_cast<T>(&found->second);
  if (!value) fatalError(notification.name.rawValue + " without " + key);
  return *value;
}

}  // namespace

KeyboardObserver::KeyboardObserver() {
  auto center = NotificationCenter::defaultCenter();
  // Handled on the main thread whichever thread posts; a handling still
  // waiting when the observer goes is dropped with its observation.
  showObservation_ = center->addObserver(UIKeyboardWillShowNotification, UIScheduler::shared(),
                                         [this](const Notification& n) { handle(n, true); });
  hideObservation_ = center->addObserver(UIKeyboardWillHideNotification, UIScheduler::shared(),
                                         [this](const Notification& n) { handle(n, false); });
}

void KeyboardObserver::handle(const Notification& notification, bool visible) {
  // All four fields go out in one assignment, so a subscriber never sees a new frame with an old
  // duration.
  keyboardInfo = Info{
      .visible = visible,
      .curve = static_cast<UIView::AnimationCurve>(
          entry<int>(notification, UIKeyboardAnimationCurveUserInfoKey)),
      .duration = entry<double>(notification, UIKeyboardAnimationDurationUserInfoKey),
      .endFrame = entry<CGRect>(notification, UIKeyboardFrameEndUserInfoKey),
  };
}
