#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "VellomarMobile/Foundation/SourceLocation.h"

// The one replaceable stop of the app's own code, for states that cannot
// happen in correct use (an initialiser that must not be called, a method
// that subclasses must override).
//
// fatalError reads the stop closure held by FatalErrorWrapper, then makes its
// message (a text, or a closure that makes one, run only now) and hands
// message, file and line to that closure. The closure in place from the start
// prints the standard report ("Fatal error: <message>: file <file>, line
// <line>") and stops the program; nothing has to be set up for it. Code that
// must observe a stop instead of dying puts another closure in place and
// restores the default afterwards; such a closure may throw to get out
// (tests do). Should it return, the program stops anyway.
struct FatalErrorWrapper {
  using StopClosure =
      std::function<void(const std::string& message, const std::string& file, std::uint32_t line)>;

  // The closure every later stop goes to.
  static StopClosure closure();
  static void setClosure(StopClosure closure);

  // Puts `closure` in place; `restore()` puts the default back.
  static void replace(StopClosure closure);
  static void restore();

 private:
  static StopClosure defaultFatalErrorClosure();
  // The variable behind `closure`, holding the default from its first read.
  static StopClosure& storage();
};

[[noreturn]] void fatalError(const std::string& message = "",
                             SourceLocation location = SourceLocation::current());
[[noreturn]] void fatalError(const std::function<std::string()>& message,
                             SourceLocation location = SourceLocation::current());
