#include "VellomarMobile/Controllers/KeyboardController.h"
#include "Platform/Reactive/PublisherCombining.h"
#include "Platform/Reactive/PublisherTiming.h"
#include "Platform/Reactive/PublisherTransforming.h"

KeyboardController::KeyboardController(AnyScheduler queue,
                                       std::function<void()> resignFirstResponder,
                                       std::shared_ptr<NotificationCenter> notificationCenter)
    : queue_(std::move(queue)),
      resignFirstResponder_(std::move(resignFirstResponder)),
      keyboardWillShow_(
          notificationCenter->publisher(willShowNotification).map([](const Notification&) {
            return true;
          })),
      keyboardDidHide_(
          notificationCenter->publisher(didHideNotification).map([](const Notification&) {
            return false;
          })) {
  // The controller owns the subscription, so the sink never outlives it: a
  // value still on its way to the main queue when the controller goes is
  // dropped with the subscription. `isShowing` changes on the main thread
  // only, at once for a notification posted there.
  cancellable_ = keyboardWillShow_.merge(keyboardDidHide_)
                     .subscribe(queue_)
                     .receive(UIScheduler::shared())
                     .sink([this](bool showing) { isShowing = showing; });
}

void KeyboardController::hideKeyboard(std::function<void()> completion) {
  if (isHiding_) return;
  isHiding_ = true;
  if (!isShowing.get()) {
    if (completion) completion();
    isHiding_ = false;
    return;
  }
  std::weak_ptr<KeyboardController> weakSelf = weak_from_this();
  observer_ = isShowing.publisher().dropFirst().receive(queue_).sink(
      [weakSelf, completion = std::move(completion)](bool showing) {
        auto self = weakSelf.lock();
        if (!self || showing) return;
        if (completion) completion();
        if (self->observer_) self->observer_->cancel();
        self->observer_.reset();
        self->isHiding_ = false;
      });
  hideKeyboard();
}

void KeyboardController::hideKeyboard() {
  if (resignFirstResponder_) resignFirstResponder_();
}
