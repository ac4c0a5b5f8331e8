#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/Reactive/Published.h"
#include "VellomarMobile/Models/Shared/AlertMessage.h"

// The app-wide presenter of modal alerts: a card with a title, a message,
// an optional cancel button and an action button, over the whole window. A
// view model hands it an alert whose texts are already localised; the root
// view controller draws the published alert and calls back `cancel()` or
// `dismiss()` from the buttons. One alert at a time: a request while one is
// shown is dropped. Used on the main thread.
class AlertController : public ObservableObject {
 public:
  AlertController() = default;

  AlertController(const AlertController&) = delete;
  AlertController& operator=(const AlertController&) = delete;

  // The alert shown now; none while no alert is shown.
  Published<std::optional<AlertMessage>> alertMessage{this, std::nullopt};

  virtual void alert(std::string title, std::string message, std::string highlight,
                     std::string cancelTitle, std::function<void()> cancel, std::string actionTitle,
                     std::function<void()> action);
  // Shows the alert unless one is shown; a dropped alert's handlers never run.
  virtual void alert(const AlertMessage& message);
  // The cancel button: withdraws the alert, then runs its cancel handler.
  virtual void cancel();
  // The action button: withdraws the alert, then runs its action handler.
  virtual void dismiss();
};
