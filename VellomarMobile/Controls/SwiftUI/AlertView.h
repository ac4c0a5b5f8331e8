#pragma once

#include <functional>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Models/Shared/AlertMessage.h"

// The app's confirmation dialog: the whole screen dimmed and, centred on
// it, a 326-point card with the alert's title, a short accent rule, the
// message (its highlight phrase emphasised) and the action button, with an
// outlined cancel button before it when the alert has a cancel title.
//
// The texts are shown as given (whoever made the alert localised them). The
// card only reports the tapped button through `cancel` or `action`; it never
// runs the closures stored in the alert, and a tap on the dimmed area does
// nothing. The root view controller makes one for each alert the alert
// presenter publishes.
class AlertView : public View {
 public:
  // Without a cancel closure the cancel button (if shown) does nothing.
  AlertView(AlertMessage alert, std::function<void()> action);
  AlertView(AlertMessage alert, std::function<void()> cancel, std::function<void()> action);

  AnyView body() const override;

  const AlertMessage alert;
  std::function<void()> cancel;
  const std::function<void()> action;
};
