#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Platform/GraphQL/GraphQLScalar.h"

namespace VellomarAPI {

// The schema's 64-bit integer scalar: every record id.
using Long = std::int64_t;

}  // namespace VellomarAPI

// Read from a JSON number (a fraction truncated toward zero) or a JSON
// boolean (1 or 0); a string, even of digits, a list, an object or a number
// outside the 64-bit range does not convert. Written as a JSON integer.
template <>
struct GraphQLScalarTraits<VellomarAPI::Long> {
  static constexpr std::string_view name = "Long";
  static std::optional<DataValue> read(const DataValue& value);
  static VellomarAPI::Long decode(const DataValue& value);
  static nlohmann::json encode(VellomarAPI::Long value) { return value; }
};
