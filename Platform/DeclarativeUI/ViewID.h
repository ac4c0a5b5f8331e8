#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>

#include "Platform/Foundation/UUID.h"

// The explicit identity of a view: the element id of a `ForEach` row or the
// value given to `.id(...)`. A view keeps its state while its identity stays
// the same and starts afresh when it changes. Integers, texts, numbers and
// UUIDs are identities; other types convert to one of these first.
class ViewID {
 public:
  template <std::integral T>
  ViewID(T value)
      : value_(static_cast<std::int64_t>(value)) {}          // NOLINT(google-explicit-constructor)
  ViewID(double value) : value_(value) {}                    // NOLINT(google-explicit-constructor)
  ViewID(std::string value) : value_(std::move(value)) {}    // NOLINT(google-explicit-constructor)
  ViewID(const char* value) : value_(std::string(value)) {}  // NOLINT(google-explicit-constructor)
  ViewID(const UUID& value) : value_(value.uuidString()) {}  // NOLINT(google-explicit-constructor)

  bool operator==(const ViewID&) const = default;
  // "i:42", "s:text", "d:1.5": the identity as a key.
  std::string key() const;

 private:
  std::variant<std::int64_t, double, std::string> value_;
};
