#pragma once

#include <functional>
#include <string>

// Programming errors the platform stops an app for (a batch update of a
// table whose counts do not add up, a cell dequeued for an identifier that
// nobody registered, presenting from a controller that is not on screen):
// here they are reported, and the view recovers as well as it can. Reports
// go to standard error unless a handler is set (tests collect them).
class UIKitDiagnostics {
 public:
  using Handler = std::function<void(const std::string& message)>;

  static void report(const std::string& message);
  // None restores standard error.
  static void setHandler(Handler handler);
};
