#pragma once

#include <string_view>

#include "Platform/GraphQL/GraphQLEnum.h"

namespace VellomarAPI {

enum class SearchRecordType { candidate, contact, company, job };

}  // namespace VellomarAPI

template <>
struct EnumTraits<VellomarAPI::SearchRecordType> {
  static constexpr std::string_view name = "SearchRecordType";
  static constexpr EnumCase<VellomarAPI::SearchRecordType> cases[] = {
      {VellomarAPI::SearchRecordType::candidate, "CANDIDATE"},
      {VellomarAPI::SearchRecordType::contact, "CONTACT"},
      {VellomarAPI::SearchRecordType::company, "COMPANY"},
      {VellomarAPI::SearchRecordType::job, "JOB"},
  };
};
