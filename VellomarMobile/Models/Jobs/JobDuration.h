#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"
#include "Platform/GraphQL/GraphQLEnum.h"
#include "VellomarMobile/Models/GraphQLExtensions.h"
#include "VellomarMobile/Models/Jobs/JobEnums.h"

// What a record of the service must offer to be read as a period and its
// unit. The duration selection set of the job detail query and the relative
// duration of its start offer it as they are.
template <class Source>
concept JobDurationProtocol = requires(const Source& source) {
  { source.period() } -> std::convertible_to<std::int64_t>;
  {
    source.unitEnum()
    } -> std::convertible_to<std::optional<GraphQLEnum<VellomarAPI::JobDurationUnitEnum>>>;
};

// How long a job lasts, or how long after now it starts: a number of units.
// The unit is absent when the service sends none or one this app does not
// know.
//
// Coded as {"period", "unitEnum"}; "period" is required, "unitEnum" (its
// wire value) is written only when present and read back as none when
// missing or null.
struct JobDuration {
  std::int64_t period = 0;
  std::optional<VellomarAPI::JobDurationUnitEnum> unitEnum{};

  template <JobDurationProtocol Source>
  static JobDuration from(const Source& source) {
    std::int64_t period = source.period();
    std::optional<GraphQLEnum<VellomarAPI::JobDurationUnitEnum>> unit = source.unitEnum();
    return {period, toSchemaEnum<VellomarAPI::JobDurationUnitEnum>(unit)};
  }
  template <JobDurationProtocol Source>
  static std::optional<JobDuration> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  // The period in its unit through the unit's localised format ("3 weeks");
  // the bare number ("3") without a unit.
  std::string value() const;

  static auto codingKeys() {
    return std::tuple{CodingKey{"period", &JobDuration::period},
                      CodingKey{"unitEnum", &JobDuration::unitEnum}};
  }
};
