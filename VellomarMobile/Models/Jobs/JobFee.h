#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"
#include "Platform/GraphQL/GraphQLEnum.h"
#include "VellomarMobile/Models/Jobs/JobEnums.h"

// What a record of the service must offer to be read as a job's fee. The
// fee selection set of the job detail query offers it as it is.
template <class Source>
concept JobFeeProtocol = requires(const Source& source) {
  { source.rateTypeEnum() } -> std::convertible_to<GraphQLEnum<VellomarAPI::FeeRateTypeEnum>>;
  { source.rate() } -> std::convertible_to<double>;
  { source.estimatedTotal() } -> std::convertible_to<double>;
  { source.currencyCode() } -> std::convertible_to<std::string>;
};

// The fee terms of a job: how the fee is charged, the fee itself (a
// percentage for `percentage`, otherwise money), the estimated fee for one
// job and the currency of the money (empty: the caller's default currency).
//
// Coded as {"rateTypeEnum", "rate", "estimatedTotal", "currencyCode"}, all
// required, the fee type as its wire value.
struct JobFee {
  VellomarAPI::FeeRateTypeEnum rateTypeEnum = VellomarAPI::FeeRateTypeEnum::notSpecified;
  double rate = 0;
  double estimatedTotal = 0;
  std::string currencyCode{};

  // A fee type this app does not know yet is read as not specified.
  template <JobFeeProtocol Source>
  static JobFee from(const Source& source) {
    using VellomarAPI::FeeRateTypeEnum;
    GraphQLEnum<FeeRateTypeEnum> rateType = source.rateTypeEnum();
    return {.rateTypeEnum = fromRawValue<FeeRateTypeEnum>(rateType.rawValue())
                                .value_or(FeeRateTypeEnum::notSpecified),
            .rate = source.rate(),
            .estimatedTotal = source.estimatedTotal(),
            .currencyCode = source.currencyCode()};
  }
  template <JobFeeProtocol Source>
  static std::optional<JobFee> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  // The title of the amount row: for a percentage the key
  // "jobdetailview-detail-fee-percent-title" itself (the row localises it),
  // otherwise the localised amount title with the currency's symbol.
  std::string amountTitle(std::string_view defaultCurrencyCode) const;
  // The fee as a plain percentage ("20") or as money.
  std::string amountValue(std::string_view defaultCurrencyCode) const;
  // The estimated fee for one job, as money.
  std::string estimatedFeePerJob(std::string_view defaultCurrencyCode) const;
  // The estimated fee times the number of jobs, as money (0 jobs: zero).
  std::string estimatedTotalValue(std::int64_t numberOfJobs,
                                  std::string_view defaultCurrencyCode) const;
  // The pay rate plus the fee, as money whatever the fee type; empty for a
  // fee of zero.
  std::string chargeRateValue(double payRate, std::string_view defaultCurrencyCode) const;

  static auto codingKeys() {
    return std::tuple{CodingKey{"rateTypeEnum", &JobFee::rateTypeEnum},
                      CodingKey{"rate", &JobFee::rate},
                      CodingKey{"estimatedTotal", &JobFee::estimatedTotal},
                      CodingKey{"currencyCode", &JobFee::currencyCode}};
  }
};
