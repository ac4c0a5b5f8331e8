#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Platform/Foundation/CodingKey.h"

// A day of the week as the service numbers it: Sunday 0 to Saturday 6. No
// other number names a day.
enum class JobWeekDay { Sun = 0, Mon = 1, Tue = 2, Wed = 3, Thur = 4, Fri = 5, Sat = 6 };

// The day of the number; none outside 0 to 6.
std::optional<JobWeekDay> jobWeekDay(int rawValue);
inline int rawValue(JobWeekDay day) {
  return static_cast<int>(day);
}
// The day's fixed text: "Sun", "Mon", "Tue", "Wed", "Thur", "Fri", "Sat".
std::string_view displayValue(JobWeekDay day);

// Coded as its number; any other number fails with dataCorrupted.
template <>
struct Coding<JobWeekDay> {
  static void encode(Encoder& encoder, JobWeekDay day);
  static JobWeekDay decode(const Decoder& decoder);
};

template <>
struct std::hash<JobWeekDay> {
  std::size_t operator()(JobWeekDay day) const noexcept {
    return std::hash<int>()(static_cast<int>(day));
  }
};

// What a record of the service must offer to be read as a work shift. The
// work-shift selection set of the job detail query offers it as it is.
template <class Source>
concept JobWorkShiftProtocol = requires(const Source& source) {
  { source.startTime() } -> std::convertible_to<std::optional<std::string>>;
  { source.formattedStartTime() } -> std::convertible_to<std::optional<std::string>>;
  { source.endTime() } -> std::convertible_to<std::optional<std::string>>;
  { source.formattedEndTime() } -> std::convertible_to<std::optional<std::string>>;
  { source.weekDays() } -> std::convertible_to<std::optional<std::vector<std::string>>>;
  { source.numberedWeekDays() } -> std::convertible_to<std::optional<std::vector<int>>>;
};

// The shift a job's worker works: its start and end as the service sends
// and formats them, and its days, as texts and as numbered days, side by
// side and never compared. Nothing is parsed or checked; an absent list and
// an empty one stay apart.
//
// Coded with one key per field, each written only when present and read
// back as none when missing or null; the days as their numbers.
struct JobWorkShift {
  std::optional<std::string> startTime{};
  std::optional<std::string> formattedStartTime{};
  std::optional<std::string> endTime{};
  std::optional<std::string> formattedEndTime{};
  std::optional<std::vector<std::string>> weekDays{};
  std::optional<std::vector<JobWeekDay>> numberedWeekDays{};

  // A day number outside 0 to 6 names no day and is left out; the other
  // days keep their order.
  template <JobWorkShiftProtocol Source>
  static JobWorkShift from(const Source& source) {
    JobWorkShift shift;
    shift.startTime = source.startTime();
    shift.formattedStartTime = source.formattedStartTime();
    shift.endTime = source.endTime();
    shift.formattedEndTime = source.formattedEndTime();
    shift.weekDays = source.weekDays();
    shift.numberedWeekDays = days(source.numberedWeekDays());
    return shift;
  }
  template <JobWorkShiftProtocol Source>
  static std::optional<JobWorkShift> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  // The numbered days' texts in list order, joined by ", " ("Mon, Tue");
  // empty without days.
  std::string daysOfWeek() const;

  static auto codingKeys() {
    return std::tuple{CodingKey{"startTime", &JobWorkShift::startTime},
                      CodingKey{"formattedStartTime", &JobWorkShift::formattedStartTime},
                      CodingKey{"endTime", &JobWorkShift::endTime},
                      CodingKey{"formattedEndTime", &JobWorkShift::formattedEndTime},
                      CodingKey{"weekDays", &JobWorkShift::weekDays},
                      CodingKey{"numberedWeekDays", &JobWorkShift::numberedWeekDays}};
  }

 private:
  static std::optional<std::vector<JobWeekDay>> days(
      const std::optional<std::vector<int>>& numbers);
};
