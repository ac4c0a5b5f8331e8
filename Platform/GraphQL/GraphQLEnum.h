#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// Schema enums and the client's enum wrapper.
//
// A schema enum is a C++ `enum class` plus a specialisation of `EnumTraits`
// that names the GraphQL type and lists every case with its wire value, in
// declaration order:
//
//   enum class UserTaskSort { dueDate, priority };
//   template <>
//   struct EnumTraits<UserTaskSort> {
//     static constexpr std::string_view name = "UserTaskSort";
//     static constexpr EnumCase<UserTaskSort> cases[] = {
//         {UserTaskSort::dueDate, "DUE_DATE"}, {UserTaskSort::priority, "PRIORITY"}};
//   };
//
// `rawValue(e)`, `fromRawValue<E>(text)` and `allCases<E>()` stand for the
// platform's `rawValue`, `init(rawValue:)` and `allCases`.

template <class E>
struct EnumCase {
  E value;
  std::string_view rawValue;
};

template <class E>
struct EnumTraits;

template <class E>
concept EnumType = std::is_enum_v<E> && requires {
  { EnumTraits<E>::name } -> std::convertible_to<std::string_view>;
  EnumTraits<E>::cases;
};

// The wire value of a case.
template <EnumType E>
constexpr std::string_view rawValue(E value) {
  for (const auto& c : EnumTraits<E>::cases) {
    if (c.value == value) return c.rawValue;
  }
  return {};
}

// The case whose wire value equals `text` exactly (case-sensitive, whole
// text); none when no case has it.
template <EnumType E>
constexpr std::optional<E> fromRawValue(std::string_view text) {
  for (const auto& c : EnumTraits<E>::cases) {
    if (c.rawValue == text) return c.value;
  }
  return std::nullopt;
}

// Every case, in declaration order.
template <EnumType E>
std::vector<E> allCases() {
  std::vector<E> result;
  for (const auto& c : EnumTraits<E>::cases) result.push_back(c.value);
  return result;
}

// What a response field or a variable of an enum type holds: a known case, or
// a wire value that the app's enum does not list, kept verbatim. It is sent
// back as what it holds. Two wrappers are equal when their raw values are.
template <EnumType E>
class GraphQLEnum {
 public:
  GraphQLEnum(E value) : storage_(value) {}  // NOLINT(google-explicit-constructor)
  // A known case when the enum lists `rawValue`, otherwise the unknown text.
  explicit GraphQLEnum(std::string rawValue) {
    if (auto known = fromRawValue<E>(rawValue)) {
      storage_ = *known;
    } else {
      storage_ = std::move(rawValue);
    }
  }

  // The case's wire value, or the kept text.
  std::string rawValue() const {
    if (const E* known = std::get_if<E>(&storage_)) return std::string(::rawValue(*known));
    return std::get<std::string>(storage_);
  }
  // The known case; none for an unknown wire value.
  std::optional<E> value() const {
    if (const E* known = std::get_if<E>(&storage_)) return *known;
    return std::nullopt;
  }
  bool isUnknown() const { return std::holds_alternative<std::string>(storage_); }

  bool operator==(const GraphQLEnum& other) const { return storage_ == other.storage_; }
  bool operator==(E other) const { return value() == other; }

 private:
  std::variant<E, std::string> storage_;
};

template <EnumType E>
struct std::hash<GraphQLEnum<E>> {
  std::size_t operator()(const GraphQLEnum<E>& value) const noexcept {
    return std::hash<std::string>()(value.rawValue());
  }
};
