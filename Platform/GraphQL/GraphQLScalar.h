#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

// Scalars: how a C++ type is read from a response and written into a request.
//
// A specialisation of `GraphQLScalarTraits<T>` makes T a scalar:
//   name     - the GraphQL type name, used in conversion errors;
//   read     - the strict reading of a response value: the value as the
//              client keeps it, or none when it does not convert;
//   decode   - the C++ value of a kept (already read) JSON value;
//   encode   - the JSON value sent for a C++ value.
// The client's own scalars are String (std::string), Int (int), Float
// (double) and Boolean (bool); a schema adds its custom scalars the same way.

template <class T>
struct GraphQLScalarTraits;

template <class T>
concept GraphQLScalar = requires(const nlohmann::json& json, const T& value) {
  { GraphQLScalarTraits<T>::name } -> std::convertible_to<std::string_view>;
  { GraphQLScalarTraits<T>::read(json) } -> std::same_as<std::optional<nlohmann::json>>;
  { GraphQLScalarTraits<T>::decode(json) } -> std::same_as<T>;
  { GraphQLScalarTraits<T>::encode(value) } -> std::same_as<nlohmann::json>;
};

// The strict reading of a response value in place: false, with the value as
// it was, when it does not convert. Scalars read in place with `readInPlace`
// when their traits have one (the built-in String and Boolean keep their
// value as it is, without a copy), else with `read`.
template <GraphQLScalar T>
bool readGraphQLScalarInPlace(nlohmann::json& value) {
  if constexpr (requires { GraphQLScalarTraits<T>::readInPlace(value); }) {
    return GraphQLScalarTraits<T>::readInPlace(value);
  } else {
    std::optional<nlohmann::json> read = GraphQLScalarTraits<T>::read(value);
    if (!read) return false;
    value = std::move(*read);
    return true;
  }
}

// Reads a JSON number (a fraction truncated toward zero) or a JSON boolean
// (true as 1, false as 0) as an integer in [min, max]; none for any other
// value or a number out of range. Shared by the integer scalars.
std::optional<long long> readGraphQLInteger(const nlohmann::json& value, long long min,
                                            long long max);

template <>
struct GraphQLScalarTraits<std::string> {
  static constexpr std::string_view name = "String";
  static std::optional<nlohmann::json> read(const nlohmann::json& value);
  static bool readInPlace(const nlohmann::json& value) { return value.is_string(); }
  static std::string decode(const nlohmann::json& value);
  static nlohmann::json encode(const std::string& value) { return value; }
};

template <>
struct GraphQLScalarTraits<int> {
  static constexpr std::string_view name = "Int";
  static std::optional<nlohmann::json> read(const nlohmann::json& value);
  static int decode(const nlohmann::json& value);
  static nlohmann::json encode(int value) { return value; }
};

template <>
struct GraphQLScalarTraits<double> {
  static constexpr std::string_view name = "Float";
  static std::optional<nlohmann::json> read(const nlohmann::json& value);
  static double decode(const nlohmann::json& value);
  static nlohmann::json encode(double value) { return value; }
};

template <>
struct GraphQLScalarTraits<bool> {
  static constexpr std::string_view name = "Boolean";
  static std::optional<nlohmann::json> read(const nlohmann::json& value);
  static bool readInPlace(const nlohmann::json& value) { return value.is_boolean(); }
  static bool decode(const nlohmann::json& value);
  static nlohmann::json encode(bool value) { return value; }
};
