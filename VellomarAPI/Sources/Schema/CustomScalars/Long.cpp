#include "VellomarAPI/Sources/Schema/CustomScalars/Long.h"

#include <limits>

namespace {

std::optional<long long> readLong(const DataValue& value) {
  return readGraphQLInteger(value, std::numeric_limits<VellomarAPI::Long>::min(),
                            std::numeric_limits<VellomarAPI::Long>::max());
}

}  // namespace

std::optional<DataValue> GraphQLScalarTraits<VellomarAPI::Long>::read(const DataValue& value) {
  auto number = readLong(value);
  if (!number) return std::nullopt;
  return DataValue::integer(*number);
}

VellomarAPI::Long GraphQLScalarTraits<VellomarAPI::Long>::decode(const DataValue& value) {
  return static_cast<VellomarAPI::Long>(readLong(value).value_or(0));
}
