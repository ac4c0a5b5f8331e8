#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/DeclarativeUI/Binding.h"
#include "Platform/DeclarativeUI/Text.h"
#include "Platform/DeclarativeUI/View.h"
#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/Date.h"

// What a date picker lets the user choose: the time of day, the date, or
// both.
struct DatePickerComponents {
  unsigned rawValue = 0;
  static constexpr DatePickerComponents hourAndMinute() { return {1}; }
  static constexpr DatePickerComponents date() { return {2}; }
  constexpr bool contains(DatePickerComponents o) const {
    return (rawValue & o.rawValue) == o.rawValue;
  }
  constexpr DatePickerComponents operator|(DatePickerComponents o) const {
    return {rawValue | o.rawValue};
  }
  bool operator==(const DatePickerComponents&) const = default;
};

// The wheels of a wheel-style date picker for a date: month, day and year
// for a date; hour and minute (in steps of the minute interval) for a time;
// the day (within the range, else a year either way) with hour and minute
// for both. Days, hours and minutes are those of the calendar's time zone.
// Whatever the range, the wheels keep to `UIDatePicker::pickableDates()`.
class DatePickerWheels {
 public:
  struct Wheel {
    Calendar::Component component = Calendar::Component::day;
    std::vector<std::string> titles;
    std::size_t selected = 0;
  };

  DatePickerWheels(Date date, DatePickerComponents components, Calendar calendar,
                   std::optional<DateInterval> range = std::nullopt, int minuteInterval = 1);

  const std::vector<Wheel>& wheels() const { return wheels_; }
  Date date() const { return date_; }
  // The date shown once wheel `wheel` is turned to `row` (kept within the
  // range): the other wheels keep their values, a day the new month lacks
  // becomes its last.
  Date selecting(std::size_t wheel, std::size_t row) const;

 private:
  Date clamped(Date date) const;

  Date date_;
  Calendar calendar_;
  std::optional<DateInterval> range_;
  int minuteInterval_;
  std::vector<Wheel> wheels_;
  // The first row's value of each wheel (a year, a day's start).
  std::vector<std::int64_t> firstValues_;
  std::vector<Date> days_;
};

// A date picker in wheel style: turning a wheel (a drag on it, or a tap on
// a row above or below the selection band) writes the binding. The title is
// not shown.
class DatePicker : public View {
 public:
  DatePicker(Text title, Binding<Date> selection, DatePickerComponents components,
             std::optional<DateInterval> range = std::nullopt, int minuteInterval = 1,
             Calendar calendar = Calendar::current());
  AnyView body() const override;

 private:
  Text title_;
  Binding<Date> selection_;
  DatePickerComponents components_;
  std::optional<DateInterval> range_;
  int minuteInterval_;
  Calendar calendar_;
};
