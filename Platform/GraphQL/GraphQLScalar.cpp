#include "Platform/GraphQL/GraphQLScalar.h"

#include <climits>
#include <cmath>

std::optional<long long> readGraphQLInteger(const nlohmann::json& value, long long min,
                                            long long max) {
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (value.is_number_unsigned()) {
    auto number = value.get<unsigned long long>();
    if (number > static_cast<unsigned long long>(max)) return std::nullopt;
    return static_cast<long long>(number);
  }
  if (value.is_number_integer()) {
    auto number = value.get<long long>();
    if (number < min || number > max) return std::nullopt;
    return number;
  }
  if (value.is_number_float()) {
    double truncated = std::trunc(value.get<double>());
    // The bounds as doubles: max rounds up to 2^63 for the 64-bit range, so
    // the upper test is exclusive there.
    if (!(truncated >= static_cast<double>(min))) return std::nullopt;
    if (max == LLONG_MAX ? truncated >= static_cast<double>(max)
                         : truncated > static_cast<double>(max)) {
      return std::nullopt;
    }
    return static_cast<long long>(truncated);
  }
  return std::nullopt;
}

std::optional<nlohmann::json> GraphQLScalarTraits<std::string>::read(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  return value;
}

std::string GraphQLScalarTraits<std::string>::decode(const nlohmann::json& value) {
  return value.is_string() ? value.get<std::string>() : std::string();
}

std::optional<nlohmann::json> GraphQLScalarTraits<int>::read(const nlohmann::json& value) {
  auto number = readGraphQLInteger(value, INT_MIN, INT_MAX);
  if (!number) return std::nullopt;
  return nlohmann::json(static_cast<int>(*number));
}

int GraphQLScalarTraits<int>::decode(const nlohmann::json& value) {
  return static_cast<int>(readGraphQLInteger(value, INT_MIN, INT_MAX).value_or(0));
}

std::optional<nlohmann::json> GraphQLScalarTraits<double>::read(const nlohmann::json& value) {
  if (!value.is_number()) return std::nullopt;
  return nlohmann::json(value.get<double>());
}

double GraphQLScalarTraits<double>::decode(const nlohmann::json& value) {
  return value.is_number() ? value.get<double>() : 0.0;
}

std::optional<nlohmann::json> GraphQLScalarTraits<bool>::read(const nlohmann::json& value) {
  if (!value.is_boolean()) return std::nullopt;
  return value;
}

bool GraphQLScalarTraits<bool>::decode(const nlohmann::json& value) {
  return value.is_boolean() && value.get<bool>();
}
