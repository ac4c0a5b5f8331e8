#pragma once

#include <optional>
#include <string>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/DateComponents.h"
#include "VellomarMobile/Foundation/Translatable.h"

// Day-based judgements and short texts for the task list and the documents.
// Days are compared by their day starts in the calendar passed in; the time
// of day never decides.
namespace TimeTools {

// True when the date is absent, or its day started before the reference
// date's day: an item dated today is not expired yet.
bool isExpired(std::optional<Date> date, Date relativeTo, const Calendar& calendar);

// "Due <n> days ago" ("Due 1 day ago" for one) when the reference date's day lies after the start's
// day (n whole days, at least 1); none otherwise or without a start.
std::optional<std::string> formatOverdueDays(std::optional<Date> startAt, Date relativeTo,
                                             const Calendar& calendar);

// The start and the end in the short time style of the device's locale and
// zone, the absent ones left out, joined by " - ".
std::string formatStartAndEnd(std::optional<Date> startAt, std::optional<Date> endAt);

// A task's time range: the localised all-day text when the flag is set,
// whatever the dates; otherwise the start and the end as above (the empty
// text when both are absent).
inline std::string formatTimeRange(std::optional<Date> startAt, std::optional<Date> endAt,
                                   bool isAllDay) {
  if (isAllDay) return Translatable::localized("task-formattedTime-all-day");
  return formatStartAndEnd(startAt, endAt);
}

}  // namespace TimeTools

// Rounding of time intervals (seconds). A step of zero gives the value back.
// To the nearest multiple of the step, halves away from zero.
double roundToNearest(double value, double step);
// Up to the next multiple of the step.
double roundToNext(double value, double step);
// The same with the step given as hours, minutes and seconds.
double roundToNext(double value, const DateComponents& step);
