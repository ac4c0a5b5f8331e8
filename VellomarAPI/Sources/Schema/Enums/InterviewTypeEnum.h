#pragma once

#include <string_view>

#include "Platform/GraphQL/GraphQLEnum.h"

namespace VellomarAPI {

enum class InterviewTypeEnum { internal, external };

}  // namespace VellomarAPI

template <>
struct EnumTraits<VellomarAPI::InterviewTypeEnum> {
  static constexpr std::string_view name = "InterviewTypeEnum";
  static constexpr EnumCase<VellomarAPI::InterviewTypeEnum> cases[] = {
      {VellomarAPI::InterviewTypeEnum::internal, "INTERNAL"},
      {VellomarAPI::InterviewTypeEnum::external, "EXTERNAL"},
  };
};
