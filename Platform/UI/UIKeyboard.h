#pragma once

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/CGGeometry.h"

class UIWindow;

// The keyboard's notifications, posted on the default notification centre
// with no object. Their user info holds the keyboard's frames (CGRect, screen
// coordinates) before and after its movement, the movement's duration
// (double, seconds) and its animation curve (int, the raw value 7).
inline const Notification::Name UIKeyboardWillShowNotification{"UIKeyboardWillShowNotification"};
inline const Notification::Name UIKeyboardDidShowNotification{"UIKeyboardDidShowNotification"};
inline const Notification::Name UIKeyboardWillHideNotification{"UIKeyboardWillHideNotification"};
inline const Notification::Name UIKeyboardDidHideNotification{"UIKeyboardDidHideNotification"};
inline constexpr const char* UIKeyboardFrameBeginUserInfoKey = "UIKeyboardFrameBeginUserInfoKey";
inline constexpr const char* UIKeyboardFrameEndUserInfoKey = "UIKeyboardFrameEndUserInfoKey";
inline constexpr const char* UIKeyboardAnimationDurationUserInfoKey =
    "UIKeyboardAnimationDurationUserInfoKey";
inline constexpr const char* UIKeyboardAnimationCurveUserInfoKey =
    "UIKeyboardAnimationCurveUserInfoKey";

// The on-screen keyboard. It rises when a responder that takes key input
// (UIKeyInput: text fields, text views) becomes first responder, and goes down
// when the first responder no longer takes it; focus moving from one text
// input to another keeps it up. Each movement posts the will and did
// notifications around its animation (on the animation clock: at once in
// tests).
class UIKeyboard {
 public:
  static constexpr CGFloat height = 336;
  static constexpr double animationDuration = 0.25;
  static constexpr int animationCurve = 7;

  static bool isVisible();
  // The keyboard's frame in screen coordinates when it is up.
  static CGRect frame();

  // With a hardware keyboard attached (a desktop window), the on-screen
  // keyboard stays away: the notifications still come as focus moves, with
  // frames of no height at the bottom of the screen.
  static void setHardwareKeyboardAttached(bool attached);
  static bool isHardwareKeyboardAttached();

  // The first responder of the window changed.
  static void firstResponderChanged(const UIWindow& window);

  // While one exists, a responder resigning does not take the keyboard down:
  // another is about to become first responder.
  class FocusTransfer {
   public:
    FocusTransfer();
    ~FocusTransfer();
    FocusTransfer(const FocusTransfer&) = delete;
    FocusTransfer& operator=(const FocusTransfer&) = delete;
  };
};
