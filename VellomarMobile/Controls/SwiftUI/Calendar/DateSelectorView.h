#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/Foundation/Calendar.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarConfiguration.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarViewModel.h"

// The month calendar over a calendar view model: a title bar (previous,
// the month and year or the year, next), then the weekday names over the
// day grid, or the year's months in three columns, and, when the
// configuration asks for it, the reset row ("Today"). Every tap is one call
// of the view model; the view holds no state of its own and is drawn again
// whenever the view model or the configuration changes.
//
// Its colours and switches come from the `CalendarConfiguration` that the
// host put into the environment above it (`environmentObject`).
class DateSelectorView : public View {
 public:
  class TitleView;
  class DayNamesView;
  class ResetView;
  class DaysView;
  class MonthsView;

  explicit DateSelectorView(std::shared_ptr<CalendarViewModel> viewModel);

  AnyView body() const override;

 private:
  EnvironmentObject<CalendarConfiguration> configuration_{this};
  ObservedObject<CalendarViewModel> viewModel_;
};

// The bar over the grid: the back arrow, the title in upper case (a tap
// switches between the day grid and the year view) and the forward arrow.
class DateSelectorView::TitleView : public View {
 public:
  TitleView(std::string titleText, std::function<void()> previous, std::function<void()> next,
            std::function<void()> toggle);

  AnyView body() const override;

  std::string titleText;
  std::function<void()> previous;
  std::function<void()> next;
  std::function<void()> toggle;

 private:
  EnvironmentObject<CalendarConfiguration> configuration_{this};
};

// The weekday names in upper case, each over its column of the day grid.
class DateSelectorView::DayNamesView : public View {
 public:
  explicit DayNamesView(std::vector<std::string> dayNames);

  AnyView body() const override;

  std::vector<std::string> dayNames;

 private:
  EnvironmentObject<CalendarConfiguration> configuration_{this};
};

// "TODAY" at the foot of the calendar: a button while `enabled`, otherwise
// the same label at 30 % that does nothing.
class DateSelectorView::ResetView : public View {
 public:
  ResetView(std::function<void()> reset, bool enabled);

  AnyView body() const override;

  std::function<void()> reset;
  bool enabled;
};

// The day cells in rows of `columns`, each a button that hands its day to
// `selectDay`; the numbers are the days of month in `calendar`.
class DateSelectorView::DaysView : public View {
 public:
  // One day: its number in a 32-point circle (the selected day's colour,
  // else today's when today is highlighted), dimmed outside the displayed
  // month, over the dot of a day with events.
  class DayView : public View {
   public:
    DayView(CalendarDayViewModel day, Calendar calendar);

    AnyView body() const override;

    CalendarDayViewModel day;
    Calendar calendar;

    // What the cell draws, by its flags and the configuration.
    static Color circleColor(const CalendarDayViewModel& day,
                             const CalendarConfiguration& configuration);
    static Color numberColor(const CalendarDayViewModel& day,
                             const CalendarConfiguration& configuration);
    static Color dotColor(const CalendarDayViewModel& day,
                          const CalendarConfiguration& configuration);

   private:
    EnvironmentObject<CalendarConfiguration> configuration_{this};
  };

  DaysView(std::int64_t columns, std::vector<CalendarDayViewModel> days,
           std::function<void(const CalendarDayViewModel&)> selectDay, Calendar calendar);

  AnyView body() const override;

  std::int64_t columns;
  std::vector<CalendarDayViewModel> days;
  std::function<void(const CalendarDayViewModel&)> selectDay;
  Calendar calendar;
};

// The months of a year in rows of `columns`, each a button that hands its
// month to `selectMonth`; the selected month is a pill around its name.
class DateSelectorView::MonthsView : public View {
 public:
  class MonthView : public View {
   public:
    explicit MonthView(CalendarMonthViewModel month);

    AnyView body() const override;

    CalendarMonthViewModel month;

   private:
    EnvironmentObject<CalendarConfiguration> configuration_{this};
  };

  MonthsView(std::int64_t columns, std::vector<CalendarMonthViewModel> months,
             std::function<void(const CalendarMonthViewModel&)> selectMonth);

  AnyView body() const override;

  std::int64_t columns;
  std::vector<CalendarMonthViewModel> months;
  std::function<void(const CalendarMonthViewModel&)> selectMonth;
};
