#pragma once

#include <string_view>

#include "Platform/GraphQL/GraphQLEnum.h"

namespace VellomarAPI {

enum class OrganizationRole { agency, corporate };

}  // namespace VellomarAPI

template <>
struct EnumTraits<VellomarAPI::OrganizationRole> {
  static constexpr std::string_view name = "OrganizationRole";
  static constexpr EnumCase<VellomarAPI::OrganizationRole> cases[] = {
      {VellomarAPI::OrganizationRole::agency, "AGENCY"},
      {VellomarAPI::OrganizationRole::corporate, "CORPORATE"},
  };
};
