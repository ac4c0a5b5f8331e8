#include "VellomarAPI/Sources/Schema/CustomScalars/Long.h"

#include <limits>

namespace {

std::optional<long long> readLong(const nlohmann::json& value) {
  return readGraphQLInteger(value, std::numeric_limits<VellomarAPI::Long>::min(),
                            std::numeric_limits<VellomarAPI::Long>::max());
}

}  // namespace

std::optional<nlohmann::json> GraphQLScalarTraits<VellomarAPI::Long>::read(
    const nlohmann::json& value) {
  auto number = readLong(value);
  if (!number) return std::nullopt;
  return nlohmann::json(static_cast<VellomarAPI::Long>(*number));
}

VellomarAPI::Long GraphQLScalarTraits<VellomarAPI::Long>::decode(const nlohmann::json& value) {
  return static_cast<VellomarAPI::Long>(readLong(value).value_or(0));
}
