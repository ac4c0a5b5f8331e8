#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/Date.h"
#include "Platform/Reactive/Published.h"

// The app's clock and calendar. Screens ask it for today, the current time,
// the time zone and weekday names instead of the system clock, so one shift
// (`offsetTo`, used by design-time previews) moves every such reading, and
// one calendar (Gregorian, the user's locale, the device's time zone at
// creation) serves every date computation.
class DateController : public ObservableObject {
 public:
  DateController();

  DateController(const DateController&) = delete;
  DateController& operator=(const DateController&) = delete;

  Calendar calendar;

  // The system time plus the shift.
  virtual Date now() const;
  // The start of the calendar day of `now()`.
  virtual Date today() const;
  // The calendar's time-zone identifier ("Australia/Sydney").
  virtual std::string timezoneId() const;
  // The short weekday names, Sunday first; adjusted, from the locale's first
  // day of the week.
  virtual std::vector<std::string> weekDayNames(bool adjusted = false) const;
  virtual bool isToday(Date date) const;
  // Shifts the clock by the seconds, or so that `now()` is the date at this moment.
  virtual void offsetTo(TimeInterval seconds);
  virtual void offsetTo(Date date);

  // A task's overdue text ("Due 3 days ago", none unless it started before
  // today) and its time range text.
  virtual std::pair<std::optional<std::string>, std::string> formatTime(std::optional<Date> startAt,
                                                                        std::optional<Date> endAt,
                                                                        bool isAllDay) const;
  // The day of `date` at the clock time of `time`.
  virtual Date updateDateForTime(Date date, Date time) const;
  // 23:59:59 on the date's day; none for none.
  virtual std::optional<Date> getEndTimeOfDay(std::optional<Date> date) const;
  // A date with an optional "HH:mm" clock time for display: the short date
  // "at" the short time in lower case; the date alone; the time alone in
  // lower case; or the empty text.
  virtual std::string displayDateAndTime(std::optional<Date> date,
                                         const std::string& timeStr) const;
  // The clock time of an "HH:mm" text (24-hour); none when it does not match.
  virtual std::optional<Date> convertTimeStringToTime(const std::string& text) const;

 private:
  TimeInterval offset_ = 0;
};
