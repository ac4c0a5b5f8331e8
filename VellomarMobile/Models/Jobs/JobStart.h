#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"
#include "Platform/Foundation/Date.h"
#include "VellomarMobile/Models/Jobs/JobDuration.h"
#include "VellomarMobile/Models/Shared/ServiceDate.h"

// What a record of the service must offer to be read as a job's start; the
// date is the service's date-time text. The start selection set of the job
// detail query offers it as it is.
template <class Source>
concept JobStartProtocol = requires(const Source& source) {
  { source.isImmediate() } -> std::convertible_to<bool>;
  { *source.relativeDuration() } -> JobDurationProtocol;
  { source.startDate() } -> std::convertible_to<std::string>;
};

// When a job starts: immediately, after a relative duration, or on a date.
// Only the date is shown; the other two travel with it.
//
// Coded as {"isImmediate", "relativeDuration", "startDate"}; the first and
// the last are required (the date in the coder's date form),
// "relativeDuration" is written only when present and read back as none
// when missing or null.
struct JobStart {
  bool isImmediate = false;
  std::optional<JobDuration> relativeDuration{};
  Date startDate{};

  // Throws DecodingError when the start date is not a date-time (see
  // `serviceDate`): the answer is refused like any unreadable one.
  template <JobStartProtocol Source>
  static JobStart from(const Source& source) {
    JobStart start;
    start.isImmediate = source.isImmediate();
    start.relativeDuration = JobDuration::from(source.relativeDuration());
    start.startDate = serviceDate(source.startDate());
    return start;
  }
  template <JobStartProtocol Source>
  static std::optional<JobStart> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  // The start date as a short date of the device's locale and time zone.
  std::string startDateValue() const;

  static auto codingKeys() {
    return std::tuple{CodingKey{"isImmediate", &JobStart::isImmediate},
                      CodingKey{"relativeDuration", &JobStart::relativeDuration},
                      CodingKey{"startDate", &JobStart::startDate}};
  }
};
