/*
 * Checks response values and brings them into the form the client keeps, giving none instead of
 * throwing when a value does not convert. Int uses the shared integer reading both when a value is
 * read and when it is decoded, so the two steps apply the same range and truncation.
 */
#include "Platform/GraphQL/GraphQLScalar.h"

#include <climits>
#include <cmath>

std::optional<long long> readGraphQLInteger(const DataValue& value, long long min, long long max) {
  switch (value.kind()) {
    case DataValue::Kind::boolean:
      return value.asBoolean() ? 1 : 0;
    case DataValue::Kind::unsignedInteger: {
      const std::uint64_t number = value.asUnsignedInteger();
      // Compared as unsigned before the conversion, so a number such as 2^63 is refused and cannot
      // turn negative. This relies on max not being negative.
      if (number > static_cast<unsigned long long>(max)) return std::nullopt;
      return static_cast<long long>(number);
    }
    case DataValue::Kind::integer: {
      const std::int64_t number = value.asInteger();
      if (number < min || number > max) return std::nullopt;
      return number;
    }
    case DataValue::Kind::floating: {
      // Truncating before the range tests lets 2147483647.9 pass as the largest Int. NaN fails the
      // negated comparison below and gives none.
      double truncated = std::trunc(value.asDouble());
      // The bounds as doubles: max rounds up to 2^63 for the 64-bit range, so
      // the upper test is exclusive there.
      if (!(truncated >= static_cast<double>(min))) return std::nullopt;
      // Converting a double outside the target range is undefined, so the test must come before
      // the cast. INT_MAX is exact as a double, so there the bound itself is still accepted.
      if (max == LLONG_MAX ? truncated >= static_cast<double>(max)
                           : truncated > static_cast<double>(max)) {
        return std::nullopt;
      }
      return static_cast<long long>(truncated);
    }
    default:
      return std::nullopt;
  }
}

std::optional<DataValue> GraphQLScalarTraits<std::string>::read(const DataValue& value) {
  if (!value.isString()) return std::nullopt;
  return value;
}

std::optional<DataValue> GraphQLScalarTraits<int>::read(const DataValue& value) {
  auto number = readGraphQLInteger(value, INT_MIN, INT_MAX);
  if (!number) return std::nullopt;
  // The converted number is kept, not the received value: 3.7 becomes 3 and true becomes 1.
  return DataValue::integer(*number);
}

int GraphQLScalarTraits<int>::decode(const DataValue& value) {
  // Zero is the fallback for a value that read would have refused.
  return static_cast<int>(readGraphQLInteger(value, INT_MIN, INT_MAX).value_or(0));
}

std::optional<DataValue> GraphQLScalarTraits<double>::read(const DataValue& value) {
  if (!value.isNumber()) return std::nullopt;
  return DataValue::floating(value.asDouble());
}

std::optional<DataValue> GraphQLScalarTraits<bool>::read(const DataValue& value) {
  if (!value.isBoolean()) return std::nullopt;
  return value;
}
