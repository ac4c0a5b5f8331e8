/*
 * Turns toast requests and failed service calls into one published message. Text toasts and error
 * toasts both end in the overload that takes a ToastMessage, which clears the old toast, starts
 * the timer, writes the log line and publishes last. A tap, the timer and a replacement all go
 * through hideToast, so timer and message are dropped together.
 */
#include "VellomarMobile/Controllers/Overlays/ToastController.h"

#include "VellomarMobile/Controllers/LoggingController.h"
#include "VellomarMobile/Controllers/Overlays/DependencyProtocols.h"
#include "VellomarMobile/Foundation/Translatable.h"

ToastController::ToastController(const std::shared_ptr<HasLoggingController>& dependencies)
    : dependencies_(dependencies) {}

std::shared_ptr<LoggingController> ToastController::loggingController() const {
  // The root may already be gone; the toast is then shown without a log line.
  auto dependencies = dependencies_.lock();
  return dependencies ? dependencies->loggingController() : nullptr;
}

void ToastController::showToast(ToastType type, const std::string& message, bool autoDismiss,
                                int dismissMilliseconds) {
  // Passes the delay on explicitly, so this overload's 5000 applies and not the other's 3500.
  showToast(ToastMessage{.toastType = type, .message = message}, autoDismiss, dismissMilliseconds);
}

void ToastController::showToast(const ToastMessage& message, bool autoDismiss,
                                int dismissMilliseconds) {
  // Must come before the new timer is set: it stops the old one, which would otherwise take the
  // new toast down early.
  if (toastMessage.get()) hideToast();
  if (autoDismiss) {
    // Divides as double, so 3500 gives 3.5 seconds; integer division would cut it to 3.
    const TimeInterval interval = static_cast<double>(dismissMilliseconds) / 1000.0;
    timer_ = Timer::scheduledTimer(interval, false, [weak = weak_from_this()](Timer&) {
      if (auto self = weak.lock()) self->hideToast();
    });
  }
  if (auto logging = loggingController()) {
    // Named as the operation is documented, not by its C++ signature.
    LogInfo origin = LogInfo::at(LogLevel::info, SourceLocation::current());
    origin.function = "showToast(message:autoDismiss:dismissMilliseconds:)";
    logging->log(origin, "TOAST " + message.message + " " + message.extendedMessage);
  }
  toastMessage = message;
}

void ToastController::toastTapped() {
  hideToast();
}

void ToastController::hideToast() {
  if (timer_) timer_->invalidate();
  timer_ = nullptr;
  toastMessage = std::nullopt;
}

void ToastController::showNetworkError(const NetworkError& error) {
  const char* key = nullptr;
  switch (error.kind()) {
    case NetworkError::Case::redirect:
    case NetworkError::Case::ignored:
      // Leaves before showToast, so a toast already on screen stays.
      return;
    case NetworkError::Case::unauthorized:
      key = "error-unauthorized";
      break;
    case NetworkError::Case::addressUnreachable:
    case NetworkError::Case::badNetwork:
    case NetworkError::Case::timeout:
      key = "error-network-problem";
      break;
    case NetworkError::Case::badRequest:
    case NetworkError::Case::serverError:
    case NetworkError::Case::invalidRequest:
    case NetworkError::Case::invalidResponse:
    case NetworkError::Case::unparseable:
    case NetworkError::Case::unknown:
    case NetworkError::Case::other:
    case NetworkError::Case::invalidImage:
      key = "error-server-problem";
      break;
  }
  showToast(ToastType::fail, Translatable::localized(key));
}
