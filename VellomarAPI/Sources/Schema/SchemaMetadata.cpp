#include "VellomarAPI/Sources/Schema/SchemaMetadata.h"

#include <algorithm>
#include <iterator>

namespace VellomarAPI {

std::optional<CacheKeyInfo> SchemaConfiguration::cacheKeyInfo(const GraphQLObjectType&,
                                                              const DataDict&) {
  return std::nullopt;
}

const GraphQLObjectType* SchemaMetadata::objectType(std::string_view typename_) {
  auto found = std::lower_bound(
      std::begin(Objects::all), std::end(Objects::all), typename_,
      [](const GraphQLObjectType* type, std::string_view name) { return type->typename_ < name; });
  if (found == std::end(Objects::all) || (*found)->typename_ != typename_) return nullptr;
  return *found;
}

}  // namespace VellomarAPI
