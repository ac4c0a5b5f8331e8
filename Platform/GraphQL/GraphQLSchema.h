#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The client's records of a schema's output types, and the two hooks through
// which the client meets a schema. A generated schema module declares its
// types as constants:
//
//   inline constexpr GraphQLInterfaceType IAddress{"IAddress"};
//   inline constexpr const GraphQLInterfaceType* addressInterfaces[] = {&IAddress};
//   inline constexpr GraphQLObjectType Address{"Address", addressInterfaces};

class DataDict;

struct GraphQLInterfaceType {
  std::string_view name;
};

struct GraphQLObjectType {
  std::string_view typename_;
  std::span<const GraphQLInterfaceType* const> implementedInterfaces = {};

  bool implements(const GraphQLInterfaceType& interface) const {
    for (const auto* candidate : implementedInterfaces) {
      if (candidate == &interface) return true;
    }
    return false;
  }
};

// An object's identity in the normalised store: "<group or typename>:<id>".
struct CacheKeyInfo {
  std::string id;
  std::optional<std::string> uniqueKeyGroup;

  bool operator==(const CacheKeyInfo&) const = default;
};

// A schema as the client sees it at run time. A schema module offers it
// through a type with two static functions (see GraphQLSchemaMetadata):
//   static const GraphQLObjectType* objectType(std::string_view typename_);
//   static std::optional<CacheKeyInfo> cacheKeyInfo(const GraphQLObjectType&,
//                                                   const DataDict& object);
// (the object as the response gave it, checked).
struct GraphQLSchemaInfo {
  const GraphQLObjectType* (*objectType)(std::string_view typename_) = nullptr;
  std::optional<CacheKeyInfo> (*cacheKeyInfo)(const GraphQLObjectType& type,
                                              const DataDict& object) = nullptr;
};

template <class Schema>
concept GraphQLSchemaMetadata = requires(std::string_view name, const GraphQLObjectType& type,
                                         const DataDict& object) {
  { Schema::objectType(name) } -> std::same_as<const GraphQLObjectType*>;
  {
    Schema::configuration::cacheKeyInfo(type, object)
    } -> std::same_as<std::optional<CacheKeyInfo>>;
};

template <GraphQLSchemaMetadata Schema>
const GraphQLSchemaInfo& graphQLSchemaInfo() {
  static const GraphQLSchemaInfo info{&Schema::objectType, &Schema::configuration::cacheKeyInfo};
  return info;
}
