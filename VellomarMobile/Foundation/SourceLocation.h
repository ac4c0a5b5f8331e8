#pragma once

#include <cstdint>

// Where a call was made: the caller's file, line, column and function name,
// taken as a default argument (`SourceLocation location =
// SourceLocation::current()`), with the member names of
// std::source_location. That one needs a compiler built-in that not every
// compiler the project builds with offers to the standard library; this one
// rests on the built-ins that GCC and clang both have. The function is the
// function's plain name, without its signature.
class SourceLocation {
 public:
  static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                          const char* function = __builtin_FUNCTION(),
                                          std::uint_least32_t line = __builtin_LINE(),
                                          std::uint_least32_t column = __builtin_COLUMN()) {
    SourceLocation location;
    location.file_ = file;
    location.function_ = function;
    location.line_ = line;
    location.column_ = column;
    return location;
  }

  constexpr const char* file_name() const { return file_; }
  constexpr const char* function_name() const { return function_; }
  constexpr std::uint_least32_t line() const { return line_; }
  constexpr std::uint_least32_t column() const { return column_; }

 private:
  const char* file_ = "";
  const char* function_ = "";
  std::uint_least32_t line_ = 0;
  std::uint_least32_t column_ = 0;
};
