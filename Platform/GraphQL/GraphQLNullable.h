#pragma once

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

// The three states of a nullable input field or variable:
//   absent  - left out of the request altogether,
//   null    - sent as JSON null,
//   a value - sent as that value.
//
//   GraphQLNullable<std::string> a;                                  // absent
//   auto b = GraphQLNullable<std::string>::null();
//   GraphQLNullable<std::string> c = "text";
template <class T>
class GraphQLNullable {
 public:
  GraphQLNullable() = default;
  template <class U>
  requires(!std::same_as<std::remove_cvref_t<U>, GraphQLNullable> && std::constructible_from<T, U>)
      GraphQLNullable(U&& value)  // NOLINT(google-explicit-constructor)
      : storage_(std::in_place_index<2>, std::forward<U>(value)) {}

  static GraphQLNullable absent() { return GraphQLNullable(); }
  static GraphQLNullable null() {
    GraphQLNullable result;
    result.storage_.template emplace<1>();
    return result;
  }
  static GraphQLNullable some(T value) { return GraphQLNullable(std::move(value)); }

  bool isAbsent() const { return storage_.index() == 0; }
  bool isNull() const { return storage_.index() == 1; }
  bool hasValue() const { return storage_.index() == 2; }
  // Precondition: hasValue().
  const T& value() const { return std::get<2>(storage_); }
  // The value; none when absent or null.
  std::optional<T> unwrapped() const {
    if (hasValue()) return value();
    return std::nullopt;
  }

  bool operator==(const GraphQLNullable& other) const = default;

 private:
  struct Absent {
    bool operator==(const Absent&) const = default;
  };
  struct Null {
    bool operator==(const Null&) const = default;
  };
  std::variant<Absent, Null, T> storage_;
};
