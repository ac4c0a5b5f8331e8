/*
 * Turns day numbers into JobWeekDay values, and those into text or coded numbers. Both ways in go
 * through jobWeekDay, but treat its none differently: decoding throws, while days() drops the
 * number.
 */
#include "VellomarMobile/Models/Jobs/JobWorkShift.h"

#include <array>
#include "Platform/Foundation/Coding.h"

namespace {

// Indexed by the day's number, so the order must follow the enum: 4 gives "Thur".
constexpr std::array<std::string_view, 7> jobWeekDayTexts = {"Sun",  "Mon", "Tue", "Wed",
                                                             "Thur", "Fri", "Sat"};

}  // namespace

std::optional<JobWeekDay> jobWeekDay(int rawValue) {
  // Checked before the cast, which would itself accept a number such as 7.
  if (rawValue < 0 || rawValue > 6) return std::nullopt;
  return static_cast<JobWeekDay>(rawValue);
}

std::string_view displayValue(JobWeekDay day) {
  return jobWeekDayTexts.at(static_cast<std::size_t>(rawValue(day)));
}

void Coding<JobWeekDay>::encode(Encoder& encoder, JobWeekDay day) {
  encoder.encode(rawValue(day));
}

JobWeekDay Coding<JobWeekDay>::decode(const Decoder& decoder) {
  int number = decoder.decode<int>();
  if (auto day = jobWeekDay(number)) return *day;
  throw decoder.dataCorrupted("Cannot initialize JobWeekDay from invalid value " +
                              std::to_string(number));
}

std::optional<std::vector<JobWeekDay>> JobWorkShift::days(
    const std::optional<std::vector<int>>& numbers) {
  if (!numbers) return std::nullopt;
  std::vector<JobWeekDay> days;
  for (int number : *numbers) {
    if (auto day = jobWeekDay(number)) days.push_back(*day);
  }
  // {1, 9, 2} gives Mon, Tue; {9} gives an empty list, not none.
  return days;
}

std::string JobWorkShift::daysOfWeek() const {
  if (!numberedWeekDays) return {};
  std::string text;
  for (JobWeekDay day : *numberedWeekDays) {
    if (!text.empty()) text += ", ";
    text += displayValue(day);
  }
  return text;
}
