#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Reactive/Published.h"
#include "Platform/Reactive/Scheduler.h"

// Tracks whether the on-screen keyboard is up, and dismisses it, running an
// action once it has fully gone.
//
// The view layer posts the keyboard's notifications under the platform's
// names (`willShowNotification`, `didHideNotification`) on the notification
// centre; `resignFirstResponder` asks the application to make its first
// responder give up the keyboard. Create it with std::make_shared: a waiting
// hide holds it weakly.
class KeyboardController : public ObservableObject,
                           public std::enable_shared_from_this<KeyboardController> {
 public:
  static inline const Notification::Name willShowNotification{"UIKeyboardWillShowNotification"};
  static inline const Notification::Name didHideNotification{"UIKeyboardDidHideNotification"};

  // Follows the keyboard notifications from a later turn of `queue` on.
  KeyboardController(
      AnyScheduler queue, std::function<void()> resignFirstResponder,
      std::shared_ptr<NotificationCenter> notificationCenter = NotificationCenter::defaultCenter());

  KeyboardController(const KeyboardController&) = delete;
  KeyboardController& operator=(const KeyboardController&) = delete;

  // True from the keyboard's will-show until its did-hide notification.
  // Changes on the main thread whichever thread posts them.
  Published<bool> isShowing{this, false};

  // Dismisses the keyboard and runs `completion` once it has gone: at once
  // when none is showing, else on `queue` after the next did-hide. While one
  // hide waits, another is ignored and its completion never runs.
  virtual void hideKeyboard(std::function<void()> completion);
  // Dismisses the keyboard at once.
  virtual void hideKeyboard();

 private:
  AnyScheduler queue_;
  std::function<void()> resignFirstResponder_;
  AnyPublisher<bool, Never> keyboardWillShow_;
  AnyPublisher<bool, Never> keyboardDidHide_;
  AnyCancellable cancellable_;
  // The subscription of the hide that waits, if any.
  std::optional<AnyCancellable> observer_;
  bool isHiding_ = false;
};
