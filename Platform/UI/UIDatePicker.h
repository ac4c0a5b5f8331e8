#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/Date.h"
#include "Platform/UI/UIControl.h"

// A control for picking a date, a time or both. The date stays within the
// minimum and maximum; the user turns the wheels (`selectDate`) to minutes
// on the minute interval, and each change the user makes sends
// valueChanged. Setting the date from code sends nothing.
//
// In the wheels style (and the automatic one) it shows a wheel per field,
// by mode: time has hour, minute and, where the locale's clock counts 12
// hours, AM/PM; date has month, day and year; date and time has a day
// ("Today", "Wed 6 Apr") then the time's wheels. The selected row sits in
// a band in the middle, rows above and below it fading. A vertical drag on
// a wheel turns it by whole rows when the finger lifts; a tap on a row
// above or below the band turns the wheel to that row.
//
// Whatever the limits, the wheels offer only the dates from the year 1 (the
// year wheel counts no era) to the last that a Date keeps to the
// millisecond, as far as an ISO 8601 text with milliseconds carries them
// (about the year 36,800; `pickableDates()`): they stop there, and a
// minimum or maximum beyond them is taken at their end.
class UIDatePicker : public UIControl {
  UI_TYPE_NAME(UIDatePicker)

 public:
  // The earliest and the latest date a picker offers.
  static DateInterval pickableDates();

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

  // The wheels' height and the height of one row.
  static constexpr CGFloat wheelsHeight = 216;
  static constexpr CGFloat wheelRowHeight = 34;

  // What the wheels show (wheels style): each wheel's frame in the picker's
  // bounds and its selected row's title.
  struct Wheel {
    enum class Kind { day, month, dayOfMonth, year, hour, minute, period };
    Kind kind;
    CGRect frame;
    std::string title;
  };
  std::vector<Wheel> wheels() const;

  CGSize intrinsicContentSize() const override;
  bool beginTracking(const UITouch& touch, const UIEvent* event) override;
  bool continueTracking(const UITouch& touch, const UIEvent* event) override;
  void endTracking(const UITouch* touch, const UIEvent* event) override;
  void cancelTracking(const UIEvent* event) override;
  void draw(CGContext& context, const CGRect& rect) const override;
  std::optional<std::string> accessibilityLabel() const override;

 private:
  Date clamped(Date date) const;
  std::string shownText() const;
  bool showsWheels() const;
  bool usesTwelveHourClock() const;
  // The date the wheel shows `rows` rows below the selected one (above
  // when negative); none past the wheel's ends.
  std::optional<Date> dateTurning(Wheel::Kind kind, int rows) const;
  // A turned date within the pickable dates, a bound in the bound's year,
  // or none past it.
  std::optional<Date> withinPickable(std::optional<Date> turned) const;
  std::optional<std::string> rowTitle(Wheel::Kind kind, int rows) const;
  void drawWheels(CGContext& context, const CGRect& rect) const;

  // The wheel under the finger and how far the finger has dragged it.
  std::optional<std::size_t> trackedWheel_;
  CGFloat trackStartY_ = 0;
  CGFloat dragOffset_ = 0;
  bool dragged_ = false;

  Mode mode_ = Mode::dateAndTime;
  Style style_ = Style::automatic;
  Date date_ = Date::now();
  std::optional<Date> minimumDate_;
  std::optional<Date> maximumDate_;
  int minuteInterval_ = 1;
  Calendar calendar_ = Calendar::current();
};
