#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Platform/Foundation/Date.h"
#include "Platform/Foundation/TimeZone.h"

// Writes and reads ISO 8601 date-times such as "2023-06-30T00:00:00.000Z".
// A reference type (std::make_shared<ISO8601DateFormatter>()); thread-safe
// once configured.
//
// Writing uses the formatter's time zone (GMT unless set), with "Z" for GMT
// and a signed offset otherwise; fractional seconds are exactly three digits.
// Years before 0000 and after 9999 take ISO 8601's expanded form ("-0001",
// "+10000"). A date that is not finite or lies further from 1970 than
// `maximumInterval(options)` has no text: writing it gives the empty string.
// That is up to the end of year 9,999,999 less a day (seven-digit years in
// any zone), or with `withFractionalSeconds` about 34,800 years (2^40
// seconds), as far as a Date keeps every millisecond.
// Reading requires the fields the options name (with `withFractionalSeconds`
// a fraction, without it none) and takes years as written, expanded or not
// (up to seven digits); a date further out than the writer writes is
// refused, so that every date read is written again. The zone is read as
// "Z", "+hh:mm" or "+hhmm". Unreadable text gives none.
class ISO8601DateFormatter {
 public:
  struct Options {
    std::uint32_t rawValue = 0;

    static constexpr std::uint32_t withYear = 1u << 0;
    static constexpr std::uint32_t withMonth = 1u << 1;
    static constexpr std::uint32_t withWeekOfYear = 1u << 2;
    static constexpr std::uint32_t withDay = 1u << 4;
    static constexpr std::uint32_t withTime = 1u << 5;
    static constexpr std::uint32_t withTimeZone = 1u << 6;
    static constexpr std::uint32_t withSpaceBetweenDateAndTime = 1u << 7;
    static constexpr std::uint32_t withDashSeparatorInDate = 1u << 8;
    static constexpr std::uint32_t withColonSeparatorInTime = 1u << 9;
    static constexpr std::uint32_t withColonSeparatorInTimeZone = 1u << 10;
    static constexpr std::uint32_t withFractionalSeconds = 1u << 11;
    static constexpr std::uint32_t withFullDate =
        withYear | withMonth | withDay | withDashSeparatorInDate;
    static constexpr std::uint32_t withFullTime =
        withTime | withColonSeparatorInTime | withTimeZone | withColonSeparatorInTimeZone;
    static constexpr std::uint32_t withInternetDateTime = withFullDate | withFullTime;

    bool contains(std::uint32_t option) const { return (rawValue & option) == option; }
    friend bool operator==(const Options&, const Options&) = default;
  };

  // Internet date-time without fractions, in GMT.
  ISO8601DateFormatter() = default;
  explicit ISO8601DateFormatter(std::uint32_t formatOptions) : options_{formatOptions} {}

  Options formatOptions() const { return options_; }
  void setFormatOptions(std::uint32_t options) { options_.rawValue = options; }
  const TimeZone& timeZone() const { return timeZone_; }
  void setTimeZone(TimeZone timeZone) { timeZone_ = std::move(timeZone); }

  // The furthest a written or read date lies from 1970, in seconds.
  static double maximumInterval(Options options);
  double maximumInterval() const { return maximumInterval(options_); }

  // Empty for a date that cannot be written (see above).
  std::string string(Date date) const;
  std::optional<Date> date(std::string_view text) const;

 private:
  Options options_{Options::withInternetDateTime};
  TimeZone timeZone_ = TimeZone::gmt();
};
