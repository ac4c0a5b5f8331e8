#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Reactive/Published.h"
#include "VellomarMobile/Controllers/Overlays/Dependencies.h"
#include "VellomarMobile/Models/Shared/ToastMessage.h"
#include "VellomarMobile/Networking/NetworkError.h"

// The app-wide presenter of toasts: short messages at the top of the window,
// over whatever screen is shown. It holds at most one toast at a time in
// `toastMessage` and takes it away again after a delay unless told not to; a
// new toast replaces the shown one (nil is published in between). The root
// view controller draws what is published and reports a tap.
//
// Made once by the composition root, which owns it: the root is kept weakly.
// Create it with std::make_shared (the dismiss timer holds it weakly). Used
// on the main thread; the timer runs on the main run loop.
class ToastController : public ObservableObject,
                        public std::enable_shared_from_this<ToastController> {
 public:
  explicit ToastController(const std::shared_ptr<HasLoggingController>& dependencies);

  ToastController(const ToastController&) = delete;
  ToastController& operator=(const ToastController&) = delete;

  // The toast shown now; none while no toast is shown.
  Published<std::optional<ToastMessage>> toastMessage{this, std::nullopt};

  // A toast of the type and (already localised) text, with an empty extended
  // message, not for a test user; it stays 5 seconds by default.
  virtual void showToast(ToastType type, const std::string& message, bool autoDismiss = true,
                         int dismissMilliseconds = 5000);
  // A prepared toast; it stays 3.5 seconds by default. With `autoDismiss`
  // false it stays until hidden or replaced.
  virtual void showToast(const ToastMessage& message, bool autoDismiss = true,
                         int dismissMilliseconds = 3500);
  // A tap on the toast: hides it.
  virtual void toastTapped();
  // Takes the toast away (publishes none even when none was shown).
  virtual void hideToast();

  // The failure toast for a failed service call: "error-unauthorized",
  // "error-network-problem" or "error-server-problem" by the error's case,
  // nothing at all for a redirect or an ignored (cancelled) call.
  void showNetworkError(const NetworkError& error);

  // The pending dismiss timer of the shown toast; none while no toast is
  // shown or the toast was shown without auto-dismiss.
  std::shared_ptr<Timer> timer() const { return timer_; }

 private:
  std::shared_ptr<LoggingController> loggingController() const;

  std::weak_ptr<HasLoggingController> dependencies_;
  std::shared_ptr<Timer> timer_;
};
