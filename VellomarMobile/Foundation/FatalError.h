#pragma once

#include <functional>
#include <source_location>
#include <string>

// The module-wide stop for states that must not happen.
//
// fatalError evaluates its message (a text, or a closure that makes one, run
// only now) and hands message, file and line to the stop closure held by
// FatalErrorWrapper. The closure in place at start-up prints the standard
// report ("Fatal error: <message>: file <file>, line <line>") and stops the
// program. A replaced closure may throw to get out (tests do); if it returns,
// the program stops anyway.
struct FatalErrorWrapper {
  using StopClosure =
      std::function<void(const std::string& message, const std::string& file, int line)>;

  static StopClosure defaultClosure();
  // Installs `closure`; `restore()` puts the start-up closure back.
  static void replace(StopClosure closure);
  static void restore();
  static StopClosure current();
};

[[noreturn]] void fatalError(const std::string& message = "",
                             std::source_location location = std::source_location::current());
[[noreturn]] void fatalError(const std::function<std::string()>& message,
                             std::source_location location = std::source_location::current());
