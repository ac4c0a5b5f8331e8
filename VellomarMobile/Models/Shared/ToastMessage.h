#pragma once

#include <string>

// The kind of a toast, which sets its icon and colour.
enum class ToastType {
  info,
  warn,
  done,  // success, for example after a task was saved
  fail,
};

// The toast the toast presenter publishes. The overlay shows the type and
// the message (text already localised by the caller); the extended message
// and the test-user flag only take part in equality, which decides whether a
// repeated toast shows again.
struct ToastMessage {
  ToastType toastType = ToastType::info;
  std::string message{};
  std::string extendedMessage{};
  bool isTestUser = false;

  friend bool operator==(const ToastMessage&, const ToastMessage&) = default;
};
