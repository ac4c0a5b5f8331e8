#pragma once

#include <string_view>

#include "Platform/GraphQL/GraphQLEnum.h"

namespace VellomarAPI {

enum class SuitabilityEnum { preference, exclusion };

}  // namespace VellomarAPI

template <>
struct EnumTraits<VellomarAPI::SuitabilityEnum> {
  static constexpr std::string_view name = "SuitabilityEnum";
  static constexpr EnumCase<VellomarAPI::SuitabilityEnum> cases[] = {
      {VellomarAPI::SuitabilityEnum::preference, "PREFERENCE"},
      {VellomarAPI::SuitabilityEnum::exclusion, "EXCLUSION"},
  };
};
