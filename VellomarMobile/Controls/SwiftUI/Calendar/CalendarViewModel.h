#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/Date.h"
#include "Platform/Reactive/Published.h"
#include "VellomarMobile/Application/ViewModel/PageViewModel.h"
#include "VellomarMobile/Controllers/Overlays/CalendarViewModelBuilder.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarDayViewModel.h"
#include "VellomarMobile/Models/Shared/CalendarDay.h"

class APIController;
class DateController;

// What the calendar shows: the day grid of one month, or the twelve months
// of one year.
enum class CalendarMode { days, months };

// The app's month calendar: the day grid of the displayed month in whole
// weeks (the locale's first weekday first), the year view, the selected
// date, the card's heading and the selected day's title, the weekday names
// and whether "today" can be reset to. In event mode (the task list's
// calendar) the days on which the service reports events are marked; a
// calendar in selector mode (the date selector) never asks the service.
//
// Every rule counts in the date service's calendar, and today is the date
// service's. Changes of the selected date, the displayed month and year and
// the mode reach the grid, the year view, the headings and the reset flag
// through subscriptions that deliver on the view-model queue (a later turn
// of the main loop), so the state is consistent once the queue has run.
//
// Made by the view-model builder (`createCalendarViewModel`), which always
// gives a date; the owner installs `dateSelected`, which the calendar calls
// after a day is picked, after a reset and when it asks to be closed. Main
// thread only.
class CalendarViewModel : public PageViewModel {
 public:
  using CalendarDependencies =
      Dependencies<HasAPIController, HasDateController, HasSettingsController>;

  template <class Root>
  CalendarViewModel(const std::shared_ptr<Root>& dependencies, CalendarViewMode initialViewMode,
                    CalendarMode initialMode, std::optional<Date> initialDate)
      : CalendarViewModel(PageDependencies(dependencies), CalendarDependencies(dependencies),
                          initialViewMode, initialMode, initialDate) {}
  CalendarViewModel(PageDependencies pageDependencies, CalendarDependencies dependencies,
                    CalendarViewMode initialViewMode, CalendarMode initialMode,
                    std::optional<Date> initialDate);

  CalendarViewMode calendarViewMode() const { return calendarViewMode_; }

  // The selected day's title: the localised "calendarview-today", or the
  // weekday, day and month.
  Published<std::string> calendarTitle{this, ""};
  // The short weekday names, the calendar's first weekday first.
  Published<std::vector<std::string>> weekDayNames{this, {}};
  Published<CalendarMode> calendarMode{this, CalendarMode::days};
  Published<std::optional<Date>> selectedDate{this, std::nullopt};
  // The card's heading: month and year, or the year, in upper case.
  Published<std::string> titleText{this, ""};
  // The displayed month (1 to 12) and its year (the year of the year view).
  Published<std::int64_t> displayedMonth{this, 0};
  Published<std::int64_t> displayedYear{this, 0};
  // The grid's cells row by row: 28, 35 or 42 of them.
  Published<std::vector<CalendarDayViewModel>> calendarDays{this, {}};
  // January to December of the displayed year.
  Published<std::vector<CalendarMonthViewModel>> calendarMonths{this, {}};
  // False exactly while the day grid shows today's month with today selected.
  Published<bool> canReset{this, false};
  // The marks of the visible grid are to be asked for at the next chance.
  bool needRequestEvents = false;
  // The owner's action after a pick, a reset, and when the calendar asks to
  // be closed.
  std::function<void()> dateSelected;

  // The date service's calendar.
  virtual const Calendar& calendar() const;

  // The month before or after (day grid), or the year (year view); the
  // selected date stays.
  virtual void previous();
  virtual void next();
  // Between the day grid and the year view.
  virtual void toggleDisplay();
  // The selected date one calendar day on; nothing without one.
  virtual void nextDay();
  // Selects the start of the cell's day (a cell of the grid), then calls
  // `dateSelected`.
  virtual void selectDay(const CalendarDayViewModel& day);
  // Shows the cell's month in the day grid, in the displayed year.
  virtual void selectMonth(const CalendarMonthViewModel& month);
  // Selects today, then calls `dateSelected`.
  virtual void reset();
  // Calls `dateSelected` and nothing else.
  virtual void hideCalendar();
  // Once the date service's day has moved on (past midnight) while the
  // selected day is the one that was today when it was picked, selects the
  // new today, without `dateSelected`; true when it did. Any other day stays.
  virtual bool followToday();
  // Asks for the marks of the visible grid now (event mode).
  virtual void getUpdateUserCalendarEvents();
  // Drops the request for marks in flight; the marks stay.
  virtual void cancelUpdateUserCalendarEvents();

  void didInit() override;

 protected:
  virtual std::shared_ptr<APIController> apiController() const;
  virtual std::shared_ptr<DateController> dateController() const;
  virtual std::shared_ptr<SettingsController> settingsController() const;

 private:
  bool includeOverdue() const;
  // The first of the month at 0:00; none when the calendar makes no date.
  std::optional<Date> firstOfMonth(std::int64_t month, std::int64_t year) const;

  void updateCalendarTitle(Date date);
  void updateDatePublishers(Date date);
  void updateMonth(std::int64_t month, std::int64_t year);
  void updateYear(std::int64_t year);
  void updateDays(Date date);
  void updateMonths(Date date);
  void updateCanReset(CalendarMode mode, std::optional<Date> date, std::int64_t month,
                      std::int64_t year);
  void updateTitleText();
  void getUserCalendarEvents();
  void handleFailure(const NetworkError& error);
  void processResult(const std::vector<CalendarDay>& result);

  CalendarDependencies dependencies_;
  const CalendarViewMode calendarViewMode_;
  std::vector<CalendarDay> calendarEvents_;
  // Today as it was when the selected day was last picked.
  std::optional<Date> todayWhenPicked_;
  // One pair per `updateDatePublishers`: the month and year just displayed.
  PassthroughSubject<std::pair<std::int64_t, std::int64_t>, Never> displayedMonthAndYear_;
};
