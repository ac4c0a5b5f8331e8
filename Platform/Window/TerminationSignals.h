#pragma once

#include <functional>

// The desktop's requests to end the program: SIGTERM (a session ending, a
// `kill`) and SIGINT (Ctrl+C in its terminal).
//
// A request may come at any moment from the program's start on, before
// anything is there to act on it (the window system's event queue, say, is
// not open yet), and a program idle in the window system's wait would not
// notice a signal until something else woke it. So the program notes the
// requests from its first line on (`noteFromNowOn`): a signal handler may do
// next to nothing, and only hands the signal to a thread of its own, where
// anything may be done with it. That thread keeps each request until the
// program says what a request does (`handle`), then hands it on, such as by
// posting the window system's quit event.
class TerminationSignals {
 public:
  // From the first call on, those signals no longer end the process at once:
  // each one received is noted, and kept until a callback takes it; and they
  // are unblocked, so that one the program's launcher held back while the
  // program was loaded is taken now. Called first thing in main(); later
  // calls do nothing.
  static void noteFromNowOn();

  // From now on each request is handed to `onSignal`, with its signal's
  // number, on the signals' own thread; those kept until now are handed to it
  // here, on the calling thread, before this returns. A later call replaces
  // the callback; none (null) keeps the requests again. Once this returns, the
  // callback replaced runs no more. A callback must not call `handle`.
  // Notes the signals, as `noteFromNowOn`, if nothing did yet.
  static void handle(std::function<void(int signal)> onSignal);

  // Returns once `count` requests in all have been taken from the signals:
  // handed to a callback (which has returned) or kept for the next.
  static void waitUntilTaken(int count);

  // A point of the program's start or run at which a test may send its
  // signal: where the environment's VELLOMAR_HOLD_UNTIL_SIGNALLED names
  // `stage`, the program says so on standard error ("holding at <stage>
  // until a request to end comes") and goes on only once a request has been
  // taken (waitUntilTaken). Does nothing elsewhere, and once it has held.
  // Until requests are noted (noteFromNowOn), the signal ends the program,
  // unless it is held back (blocked, as the launcher of a program does until
  // the program notes them): then it goes on once the signal is pending, and
  // the signal stays held back for the program to take.
  static void holdAt(const char* stage);
};
