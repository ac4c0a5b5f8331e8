#pragma once

#include <functional>
#include <string>

// The alert the alert presenter publishes: a title, a message of which the
// `highlight` part is emphasised, an action button and, when `cancelTitle`
// is not empty, a cancel button. The presenter withdraws the alert before it
// runs the tapped button's action.
struct AlertMessage {
  std::string title{};
  std::string message{};
  std::string highlight{};
  std::string cancelTitle{};
  std::function<void()> cancel = [] {};
  std::string actionTitle{};
  std::function<void()> action = [] {};
  // The action deletes or discards something: its button is drawn as
  // destructive.
  bool isDestructive = false;

  // Alerts with the same texts are the same alert, whatever their cancel
  // title and whatever their buttons do.
  friend bool operator==(const AlertMessage& lhs, const AlertMessage& rhs) {
    return lhs.title == rhs.title && lhs.message == rhs.message && lhs.highlight == rhs.highlight &&
           lhs.actionTitle == rhs.actionTitle;
  }
};
