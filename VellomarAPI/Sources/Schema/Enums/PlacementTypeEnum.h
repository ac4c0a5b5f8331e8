#pragma once

#include <string_view>

#include "Platform/GraphQL/GraphQLEnum.h"

namespace VellomarAPI {

enum class PlacementTypeEnum { permanent, contract, temporary, credit, undefined };

}  // namespace VellomarAPI

template <>
struct EnumTraits<VellomarAPI::PlacementTypeEnum> {
  static constexpr std::string_view name = "PlacementTypeEnum";
  static constexpr EnumCase<VellomarAPI::PlacementTypeEnum> cases[] = {
      {VellomarAPI::PlacementTypeEnum::permanent, "PERMANENT"},
      {VellomarAPI::PlacementTypeEnum::contract, "CONTRACT"},
      {VellomarAPI::PlacementTypeEnum::temporary, "TEMPORARY"},
      {VellomarAPI::PlacementTypeEnum::credit, "CREDIT"},
      {VellomarAPI::PlacementTypeEnum::undefined, "UNDEFINED"},
  };
};
