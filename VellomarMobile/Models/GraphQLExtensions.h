#pragma once

#include <optional>
#include <string>

#include "Platform/GraphQL/GraphQLEnum.h"
#include "Platform/GraphQL/GraphQLNullable.h"

// Conversions between the app's plain values and the GraphQL client's
// three-state inputs and enum wrappers.

// An optional value as a three-state input: the value when present,
// otherwise `nilValue` (absent by default, so the field is left out).
template <class T>
GraphQLNullable<T> toGraphQLNullable(const std::optional<T>& value,
                                     GraphQLNullable<T> nilValue = GraphQLNullable<T>::absent()) {
  if (value) return GraphQLNullable<T>(*value);
  return nilValue;
}

// An optional schema enum value as the enum wrapper of `Target`, built from
// its wire value (an unknown text when `Target` has no such case); none for
// none: `toGraphQLEnum<UserTaskPriority>(priority)`.
template <EnumType Target, EnumType Source>
std::optional<GraphQLEnum<Target>> toGraphQLEnum(const std::optional<Source>& value) {
  if (!value) return std::nullopt;
  return GraphQLEnum<Target>(std::string(rawValue(*value)));
}

// The case of `Target` whose wire value is the wrapper's raw text. A text
// that names no case of `Target` (a value the service added later) gives
// `Target`'s first case, so a record always gets a value.
template <EnumType Target, EnumType Source>
Target toSchemaEnum(const GraphQLEnum<Source>& wrapper) {
  if (auto known = fromRawValue<Target>(wrapper.rawValue())) return *known;
  return EnumTraits<Target>::cases[0].value;
}

// The case of `Target` whose wire value is the wrapper's raw text; none for
// no wrapper or a text that names no case.
template <EnumType Target, EnumType Source>
std::optional<Target> toSchemaEnum(const std::optional<GraphQLEnum<Source>>& wrapper) {
  if (!wrapper) return std::nullopt;
  return fromRawValue<Target>(wrapper->rawValue());
}
