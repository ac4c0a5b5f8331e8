#pragma once

#include <optional>
#include <string>

#include "Platform/Foundation/CodingKey.h"
#include "VellomarAPI/Sources/Schema/Enums/FeeRateTypeEnum.h"
#include "VellomarAPI/Sources/Schema/Enums/JobDurationUnitEnum.h"
#include "VellomarAPI/Sources/Schema/Enums/JobTypeEnum.h"
#include "VellomarAPI/Sources/Schema/Enums/PlacementTypeEnum.h"
#include "VellomarAPI/Sources/Schema/Enums/SalaryRateTypeEnum.h"
#include "VellomarMobile/Models/User/WireValueCoding.h"
#include "VellomarMobile/Models/User/WorkType.h"

// The schema enums that a job record holds, coded as their wire values
// ("CONTINGENT", "FIXED_FEE", "WEEKS"; pay periods and placement kinds with
// the work type), and the texts the job screens show for them.

template <>
struct Coding<VellomarAPI::JobTypeEnum> : WireValueCoding<VellomarAPI::JobTypeEnum> {};
template <>
struct Coding<VellomarAPI::FeeRateTypeEnum> : WireValueCoding<VellomarAPI::FeeRateTypeEnum> {};
template <>
struct Coding<VellomarAPI::JobDurationUnitEnum>
    : WireValueCoding<VellomarAPI::JobDurationUnitEnum> {};

// "Retained", "Contingent" or "Contingent Exclusive", localised.
std::string displayValue(VellomarAPI::JobTypeEnum jobType);
// The localised label of a pay period: the annual one for a permanent
// placement whatever the period; else the period's ("Hourly"), empty for
// `notSpecified`.
std::string displayValue(VellomarAPI::SalaryRateTypeEnum ratePer,
                         std::optional<VellomarAPI::PlacementTypeEnum> placementType);
// The localised label of a fee type; empty for `notSpecified`.
std::string displayValue(VellomarAPI::FeeRateTypeEnum feeType);
// Whether the fee is a margin on each hour, day, week or month.
bool isTypeMargin(VellomarAPI::FeeRateTypeEnum feeType);
// The localised name of one unit ("week"), put into the time-per-week title.
std::string perUnitValue(VellomarAPI::JobDurationUnitEnum unit);
