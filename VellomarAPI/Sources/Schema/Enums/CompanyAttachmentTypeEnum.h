#pragma once

#include <string_view>

#include "Platform/GraphQL/GraphQLEnum.h"

namespace VellomarAPI {

enum class CompanyAttachmentTypeEnum { other, terms };

}  // namespace VellomarAPI

template <>
struct EnumTraits<VellomarAPI::CompanyAttachmentTypeEnum> {
  static constexpr std::string_view name = "CompanyAttachmentTypeEnum";
  static constexpr EnumCase<VellomarAPI::CompanyAttachmentTypeEnum> cases[] = {
      {VellomarAPI::CompanyAttachmentTypeEnum::other, "OTHER"},
      {VellomarAPI::CompanyAttachmentTypeEnum::terms, "TERMS"},
  };
};
