/*
 * Judges dates by calendar day, words them for display, and rounds intervals to multiples of a
 * step. The day checks reduce both dates to their day starts before comparing, and the rounding
 * functions divide by the step, round, and multiply back.
 */
#include "VellomarMobile/Foundation/TimeTools.h"

#include <cmath>
#include <memory>

#include "Platform/Foundation/DateFormatter.h"
#include "VellomarMobile/Foundation/DateHelpers.h"

namespace TimeTools {

namespace {

const DateFormatter& timeRangeFormatter() {
  static const std::shared_ptr<const DateFormatter> formatter = [] {
    auto made = std::make_shared<DateFormatter>();
    made->setDateStyle(DateFormatter::Style::noStyle);
    made->setTimeStyle(DateFormatter::Style::shortStyle);
    return made;
  }();
  return *formatter;
}

}  // namespace

bool isExpired(std::optional<Date> date, Date relativeTo, const Calendar& calendar) {
  if (!date) return true;
  return dayStart(*date, calendar) < dayStart(relativeTo, calendar);
}

std::optional<std::string> formatOverdueDays(std::optional<Date> startAt, Date relativeTo,
                                             const Calendar& calendar) {
  // With day starts compared, a start at 23:00 yesterday is already overdue at 01:00 today, while
  // one earlier today is not.
  if (!startAt || !(dayStart(relativeTo, calendar) > dayStart(*startAt, calendar))) {
    return std::nullopt;
  }
  const auto count = daysBetween(calendar, *startAt, relativeTo);
  return "Due " + std::to_string(count) + (count == 1 ? " day ago" : " days ago");
}

std::string formatStartAndEnd(std::optional<Date> startAt, std::optional<Date> endAt) {
  std::string text;
  for (const auto& date : {startAt, endAt}) {
    if (!date) continue;
    // The separator needs earlier text, so an end without a start has no leading dash.
    if (!text.empty()) text += " - ";
    text += timeRangeFormatter().string(*date);
  }
  return text;
}

}  // namespace TimeTools

double roundToNearest(double value, double step) {
  if (step == 0) return value;
  // With step 60, 90 becomes 1.5, rounds to 2 and gives 120.
  return std::round(value / step) * step;
}

double roundToNext(double value, double step) {
  if (step == 0) return value;
  // A value already on a multiple stays: with step 60, 120 gives 120 but 121 gives 180.
  return std::ceil(value / step) * step;
}

double roundToNext(double value, const DateComponents& step) {
  // Absent parts count as zero, and fields other than these three are ignored.
  double seconds = static_cast<double>(step.hour.value_or(0)) * 3600 +
                   static_cast<double>(step.minute.value_or(0)) * 60 +
                   static_cast<double>(step.second.value_or(0));
  return roundToNext(value, seconds);
}
