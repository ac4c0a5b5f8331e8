#pragma once

#include <optional>
#include <string_view>

#include "Platform/GraphQL/GraphQLSchema.h"
#include "Platform/GraphQL/SelectionSet.h"
#include "VellomarAPI/Sources/Schema/Interfaces/Interfaces.h"
#include "VellomarAPI/Sources/Schema/Objects/Objects.h"

namespace VellomarAPI {

// The schema's cache-key hook: no object gets an identity of its own, so the
// store keys every object by its path.
struct SchemaConfiguration {
  static std::optional<CacheKeyInfo> cacheKeyInfo(const GraphQLObjectType& type,
                                                  const DataDict& object);
};

// The schema as the client sees it.
struct SchemaMetadata {
  using configuration = SchemaConfiguration;
  // The object type whose typename is exactly `typename_`; none otherwise
  // (interface names included).
  static const GraphQLObjectType* objectType(std::string_view typename_);
};

// What every generated response type derives from.
using SelectionSet = RootSelectionSet<SchemaMetadata>;

}  // namespace VellomarAPI
