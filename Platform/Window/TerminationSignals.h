#pragma once

#include <functional>

// The desktop's requests to end the program: SIGTERM (a session ending, a
// `kill`) and SIGINT (Ctrl+C in its terminal).
// A signal handler may do next to nothing, and the window system's wait
// does not end for one, so a program idle in that wait would not notice the
// request until something else woke it: the signals are handed instead to a
// thread of their own, where anything may be done with them, such as
// posting the window system's quit event.
class TerminationSignals {
 public:
  // From the first call on, those signals no longer end the process at once:
  // each one received is handed to `onSignal`, with its number, on the
  // signals' own thread. A later call replaces the callback.
  static void handle(std::function<void(int signal)> onSignal);
};
