#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"
#include "Platform/GraphQL/GraphQLEnum.h"
#include "VellomarAPI/Sources/Schema/Enums/PlacementTypeEnum.h"
#include "VellomarAPI/Sources/Schema/Enums/SalaryRateTypeEnum.h"
#include "VellomarMobile/Models/User/WireValueCoding.h"

// Pay periods and placement kinds are coded as their wire values wherever a
// record holds them (a job's salary and fee too).
template <>
struct Coding<VellomarAPI::SalaryRateTypeEnum> : WireValueCoding<VellomarAPI::SalaryRateTypeEnum> {
};
template <>
struct Coding<VellomarAPI::PlacementTypeEnum> : WireValueCoding<VellomarAPI::PlacementTypeEnum> {};

// What a record of the service must offer to be read as a work type. The
// work-type selection sets of the current-user, candidate-detail and
// job-detail queries offer it as they are.
template <class Source>
concept WorkTypeProtocol = requires(const Source& source) {
  { source.name() } -> std::convertible_to<std::string>;
  {
    source.salaryRateTypeEnum()
    } -> std::convertible_to<GraphQLEnum<VellomarAPI::SalaryRateTypeEnum>>;
  {
    source.placementTypeEnum()
    } -> std::convertible_to<GraphQLEnum<VellomarAPI::PlacementTypeEnum>>;
};

// A kind of employment of the user's organisation: its name, the period its
// pay is given for and the kind of placement it leads to.
//
// Coded as {"name", "salaryType", "placementType"}, all required, the two
// enums as their wire values ("HOUR", "CONTRACT").
struct WorkType {
  std::string name{};
  VellomarAPI::SalaryRateTypeEnum salaryType = VellomarAPI::SalaryRateTypeEnum::notSpecified;
  VellomarAPI::PlacementTypeEnum placementType = VellomarAPI::PlacementTypeEnum::undefined;

  // A pay period or placement kind that this app does not know yet (the
  // service added it later) is read as "not specified" and "undefined", so
  // the work type is kept and shown without a period or kind.
  template <WorkTypeProtocol Source>
  static WorkType from(const Source& source) {
    using VellomarAPI::PlacementTypeEnum;
    using VellomarAPI::SalaryRateTypeEnum;
    GraphQLEnum<SalaryRateTypeEnum> salaryType = source.salaryRateTypeEnum();
    GraphQLEnum<PlacementTypeEnum> placementType = source.placementTypeEnum();
    return {source.name(),
            fromRawValue<SalaryRateTypeEnum>(salaryType.rawValue())
                .value_or(SalaryRateTypeEnum::notSpecified),
            fromRawValue<PlacementTypeEnum>(placementType.rawValue())
                .value_or(PlacementTypeEnum::undefined)};
  }
  template <WorkTypeProtocol Source>
  static std::optional<WorkType> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"name", &WorkType::name},
                      CodingKey{"salaryType", &WorkType::salaryType},
                      CodingKey{"placementType", &WorkType::placementType}};
  }
};
