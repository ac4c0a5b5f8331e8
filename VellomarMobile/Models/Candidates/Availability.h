#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"
#include "Platform/Foundation/Date.h"
#include "Platform/GraphQL/GraphQLEnum.h"
#include "VellomarMobile/Models/Shared/ServiceDate.h"

// The notice-period units a candidate's availability may name. A unit text
// is recognised only when it is a raw value exactly ("Week", not "week").
enum class AvailabilityUnitEnum { notSpecified, hour, day, week, month, year };

template <>
struct EnumTraits<AvailabilityUnitEnum> {
  static constexpr std::string_view name = "AvailabilityUnitEnum";
  static constexpr EnumCase<AvailabilityUnitEnum> cases[] = {
      {AvailabilityUnitEnum::notSpecified, ""}, {AvailabilityUnitEnum::hour, "Hour"},
      {AvailabilityUnitEnum::day, "Day"},       {AvailabilityUnitEnum::week, "Week"},
      {AvailabilityUnitEnum::month, "Month"},   {AvailabilityUnitEnum::year, "Year"},
  };
};

// Coded as its raw value; any other text fails with dataCorrupted.
template <>
struct Coding<AvailabilityUnitEnum> {
  static void encode(Encoder& encoder, AvailabilityUnitEnum value);
  static AvailabilityUnitEnum decode(const Decoder& decoder);
};

// What a record of the service must offer to be read as an availability.
// The availability selection set of the candidate detail query offers it as
// it is; the date is the service's date-time text.
template <class Source>
concept AvailabilityProtocol = requires(const Source& source) {
  { source.isImmediate() } -> std::convertible_to<bool>;
  { source.period() } -> std::convertible_to<std::int64_t>;
  { source.units() } -> std::convertible_to<std::string>;
  { source.atDate() } -> std::convertible_to<std::optional<std::string>>;
};

// When a candidate can start: at once, from a date, or after a notice
// period.
//
// Coded as {"isImmediate", "period", "units", "unitEnum", "atDate"}; the
// first four are required ("unitEnum" as its raw value, read as stored, not
// from "units"), "atDate" is written only when present and read back as
// none when missing or null, in the coder's date form.
struct Availability {
  bool isImmediate = false;
  std::int64_t period = 0;
  // The unit as the service words it.
  std::string units{};
  // The unit recognised in `units`; not specified for any other text.
  AvailabilityUnitEnum unitEnum = AvailabilityUnitEnum::notSpecified;
  std::optional<Date> atDate{};

  // The availability with the unit recognised in the text.
  static Availability make(bool isImmediate, std::int64_t period, std::string units,
                           std::optional<Date> atDate);

  // The date is read with `optionalServiceDate`.
  template <AvailabilityProtocol Source>
  static Availability from(const Source& source) {
    bool isImmediate = source.isImmediate();
    std::int64_t period = source.period();
    std::string units = source.units();
    return make(isImmediate, period, std::move(units),
                optionalServiceDate(std::optional<std::string>(source.atDate())));
  }
  template <AvailabilityProtocol Source>
  static std::optional<Availability> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  // The one line shown for it: "Immediate"; else the date as a short date;
  // else the period in its unit ("3 Weeks"), each word capitalised; empty
  // for a period of 0 or less or an empty unit.
  std::string displayValue() const;

  static auto codingKeys() {
    return std::tuple{
        CodingKey{"isImmediate", &Availability::isImmediate},
        CodingKey{"period", &Availability::period}, CodingKey{"units", &Availability::units},
        CodingKey{"unitEnum", &Availability::unitEnum}, CodingKey{"atDate", &Availability::atDate}};
  }
};
