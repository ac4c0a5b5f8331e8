#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "Platform/GraphQL/DataValue.h"

// Scalars: how a C++ type is read from a response and written into a request.
//
// A specialisation of `GraphQLScalarTraits<T>` makes T a scalar:
//   name     - the GraphQL type name, used in conversion errors;
//   read     - the strict reading of a response value: the value as the
//              client keeps it (the value itself, or a number or Boolean
//              made from it), or none when it does not convert;
//   decode   - the C++ value of a kept (already read) value;
//   encode   - the JSON value sent for a C++ value.
// The client's own scalars are String (std::string), Int (int), Float
// (double) and Boolean (bool); a schema adds its custom scalars the same way.

template <class T>
struct GraphQLScalarTraits;

template <class T>
concept GraphQLScalar = requires(const DataValue& data, const T& value) {
  { GraphQLScalarTraits<T>::name } -> std::convertible_to<std::string_view>;
  { GraphQLScalarTraits<T>::read(data) } -> std::same_as<std::optional<DataValue>>;
  { GraphQLScalarTraits<T>::decode(data) } -> std::same_as<T>;
  { GraphQLScalarTraits<T>::encode(value) } -> std::same_as<nlohmann::json>;
};

// Reads a number (a fraction truncated toward zero) or a Boolean (true as 1,
// false as 0) as an integer in [min, max]; none for any other value or a
// number out of range. Shared by the integer scalars.
std::optional<long long> readGraphQLInteger(const DataValue& value, long long min, long long max);

template <>
struct GraphQLScalarTraits<std::string> {
  static constexpr std::string_view name = "String";
  static std::optional<DataValue> read(const DataValue& value);
  static std::string decode(const DataValue& value) { return std::string(value.asString()); }
  static nlohmann::json encode(const std::string& value) { return value; }
};

template <>
struct GraphQLScalarTraits<int> {
  static constexpr std::string_view name = "Int";
  static std::optional<DataValue> read(const DataValue& value);
  static int decode(const DataValue& value);
  static nlohmann::json encode(int value) { return value; }
};

template <>
struct GraphQLScalarTraits<double> {
  static constexpr std::string_view name = "Float";
  static std::optional<DataValue> read(const DataValue& value);
  static double decode(const DataValue& value) { return value.asDouble(); }
  static nlohmann::json encode(double value) { return value; }
};

template <>
struct GraphQLScalarTraits<bool> {
  static constexpr std::string_view name = "Boolean";
  static std::optional<DataValue> read(const DataValue& value);
  static bool decode(const DataValue& value) { return value.asBoolean(); }
  static nlohmann::json encode(bool value) { return value; }
};
