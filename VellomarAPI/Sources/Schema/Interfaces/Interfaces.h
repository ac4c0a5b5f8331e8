#pragma once

#include "Platform/GraphQL/GraphQLSchema.h"

// The schema's interface types.
namespace VellomarAPI::Interfaces {

inline constexpr GraphQLInterfaceType IAddress{"IAddress"};
inline constexpr GraphQLInterfaceType ISocial{"ISocial"};

}  // namespace VellomarAPI::Interfaces
