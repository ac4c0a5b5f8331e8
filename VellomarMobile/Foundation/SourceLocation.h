#pragma once

#include <cstdint>
#include <version>

// Where a call was made, taken as a default argument (`SourceLocation
// location = SourceLocation::current()`): the caller's file, line, column
// and function. It is the standard library's std::source_location where the
// library offers it; where it does not (its compiler lacks the built-in
// that the library needs), a type with the same members that rests on the
// built-ins every compiler the project builds with has, which know no
// column (0) and give the function's plain name.
#if __cpp_lib_source_location
#include <source_location>

using SourceLocation = std::source_location;
#else
class SourceLocation {
 public:
  static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                          const char* function = __builtin_FUNCTION(),
                                          std::uint_least32_t line = __builtin_LINE()) {
    SourceLocation location;
    location.file_ = file;
    location.function_ = function;
    location.line_ = line;
    return location;
  }

  constexpr const char* file_name() const { return file_; }
  constexpr const char* function_name() const { return function_; }
  constexpr std::uint_least32_t line() const { return line_; }
  constexpr std::uint_least32_t column() const { return 0; }

 private:
  const char* file_ = "";
  const char* function_ = "";
  std::uint_least32_t line_ = 0;
};
#endif
