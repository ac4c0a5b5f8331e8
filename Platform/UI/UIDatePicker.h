#pragma once

#include <optional>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/Date.h"
#include "Platform/UI/UIControl.h"

// A control for picking a date, a time or both. The date stays within the
// minimum and maximum; the user turns the wheels (`selectDate`) to minutes
// on the minute interval, and each change the user makes sends
// valueChanged. Setting the date from code sends nothing.
class UIDatePicker : public UIControl {
  UI_TYPE_NAME(UIDatePicker)

 public:
  enum class Mode { time, date, dateAndTime, countDownTimer };
  // `inlineStyle` is the platform's `.inline`.
  enum class Style { automatic, wheels, compact, inlineStyle };

  UIDatePicker();
  ~UIDatePicker() override;

  Mode datePickerMode() const { return mode_; }
  void setDatePickerMode(Mode mode);
  Style preferredDatePickerStyle() const { return style_; }
  void setPreferredDatePickerStyle(Style style);

  Date date() const { return date_; }
  // Kept within the minimum and maximum.
  void setDate(Date date, bool animated = false);
  const std::optional<Date>& minimumDate() const { return minimumDate_; }
  void setMinimumDate(std::optional<Date> date);
  const std::optional<Date>& maximumDate() const { return maximumDate_; }
  void setMaximumDate(std::optional<Date> date);
  // The step of the minute wheel: a divisor of 60 from 1 to 30 (others: 1).
  int minuteInterval() const { return minuteInterval_; }
  void setMinuteInterval(int interval);
  // The calendar (and its time zone) the wheels count in; the device's by default.
  const Calendar& calendar() const { return calendar_; }
  void setCalendar(Calendar calendar);

  // What the wheels do when the user turns them to `date`: the minutes snap
  // down to the interval, the date stays within the limits, and
  // valueChanged is sent if the date changed.
  void selectDate(Date date);

  CGSize intrinsicContentSize() const override;
  void draw(CGContext& context, const CGRect& rect) const override;
  std::optional<std::string> accessibilityLabel() const override;

 private:
  Date clamped(Date date) const;
  std::string shownText() const;

  Mode mode_ = Mode::dateAndTime;
  Style style_ = Style::automatic;
  Date date_ = Date::now();
  std::optional<Date> minimumDate_;
  std::optional<Date> maximumDate_;
  int minuteInterval_ = 1;
  Calendar calendar_ = Calendar::current();
};
