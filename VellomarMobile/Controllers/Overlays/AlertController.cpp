/*
 * Keeps the shown alert in one published property, which also serves as the busy flag. Both
 * buttons copy their handler out, clear the property and only then run the handler.
 */
#include "VellomarMobile/Controllers/Overlays/AlertController.h"

#include <utility>

void AlertController::alert(std::string title, std::string message, std::string highlight,
                            std::string cancelTitle, std::function<void()> cancel,
                            std::string actionTitle, std::function<void()> action) {
  alert(AlertMessage{.title = std::move(title),
                     .message = std::move(message),
                     .highlight = std::move(highlight),
                     .cancelTitle = std::move(cancelTitle),
                     .cancel = std::move(cancel),
                     .actionTitle = std::move(actionTitle),
                     .action = std::move(action)});
}

void AlertController::alert(const AlertMessage& message) {
  if (alertMessage.get()) return;
  alertMessage = message;
}

void AlertController::cancel() {
  std::function<void()> handler;
  if (auto shown = alertMessage.get()) handler = shown->cancel;
  // Cleared before the handler runs, because alert() drops requests while one is shown and a
  // follow-up alert raised by the handler would be lost.
  alertMessage = std::nullopt;
  if (handler) handler();
}

void AlertController::dismiss() {
  std::function<void()> handler;
  if (auto shown = alertMessage.get()) handler = shown->action;
  alertMessage = std::nullopt;
  // An alert without an action handler is just withdrawn.
  if (handler) handler();
}
