/*
 * Keeps the selected day, the displayed month and year, both grids, the headings and the event
 * marks in step. A write to `selectedDate` reaches the follower set up in `didInit`, which updates
 * the title and sends the month and year through `displayedMonthAndYear_`; its sink on the view
 * model queue then rebuilds the grids and asks for events. A mode change rebuilds them too, but
 * without the request. The grids need a selected date and the weekday names. Event replies are
 * kept in `calendarEvents_`, so a rebuilt grid gets its known marks back.
 */
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarViewModel.h"

#include <exception>
#include <utility>

#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/String.h"
#include "VellomarMobile/Application/ViewModel/TrackedRequest.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/Translatable.h"

CalendarViewModel::CalendarViewModel(PageDependencies pageDependencies,
                                     CalendarDependencies dependencies,
                                     CalendarViewMode initialViewMode, CalendarMode initialMode,
                                     std::optional<Date> initialDate)
    : PageViewModel(std::move(pageDependencies), nullptr),
      dependencies_(std::move(dependencies)),
      calendarViewMode_(initialViewMode) {
  calendarMode = initialMode;
  selectedDate = initialDate;
}

std::shared_ptr<APIController> CalendarViewModel::apiController() const {
  return dependencies_.get<HasAPIController>().apiController();
}

std::shared_ptr<DateController> CalendarViewModel::dateController() const {
  return dependencies_.get<HasDateController>().dateController();
}

std::shared_ptr<SettingsController> CalendarViewModel::settingsController() const {
  return dependencies_.get<HasSettingsController>().settingsController();
}

const Calendar& CalendarViewModel::calendar() const {
  return dateController()->calendar;
}

bool CalendarViewModel::includeOverdue() const {
  return settingsController()->taskFilter().viewOverdue;
}

void CalendarViewModel::didInit() {
  PageViewModel::didInit();
  // Set before any grid is built, because `updateMonth` takes the number of columns from the count
  // of these names.
  weekDayNames = dateController()->weekDayNames(true);

  // The sinks are stored in this object's own subscriptions, so a strong pointer in them would
  // keep the model alive for good.
  const auto weak = std::weak_ptr<CalendarViewModel>(sharedAs<CalendarViewModel>());
  calendarMode.publisher()
      .receive(viewModelQueue())
      .sink([weak](CalendarMode mode) {
        auto self = weak.lock();
        if (!self) return;
        const std::int64_t month = self->displayedMonth.get();
        const std::int64_t year = self->displayedYear.get();
        self->updateYear(year);
        self->updateMonth(month, year);
        self->updateCanReset(mode, self->selectedDate.get(), month, year);
        self->updateTitleText();
      })
      .store(notifierSubscriptions);
  // The grid is rebuilt before the events are asked for, since the request takes its date range
  // from the first and last cells.
  displayedMonthAndYear_.receive(viewModelQueue())
      .sink([weak](const std::pair<std::int64_t, std::int64_t>& monthAndYear) {
        auto self = weak.lock();
        if (!self) return;
        const auto [month, year] = monthAndYear;
        self->updateYear(year);
        self->updateMonth(month, year);
        self->updateCanReset(self->calendarMode.get(), self->selectedDate.get(), month, year);
        self->updateTitleText();
        self->getUserCalendarEvents();
      })
      .store(notifierSubscriptions);
  // The title and the grid follow a picked day at once, with the pages that
  // show the day.
  follow(selectedDate, *this, [](CalendarViewModel& self, const std::optional<Date>& date) {
    // Without a date nothing is touched: title, grids and marks stay as they were.
    if (!date) return;
    self.todayWhenPicked_ = self.dateController()->today();
    self.updateCalendarTitle(*date);
    self.updateDatePublishers(*date);
    self.updateDays(*date);
    self.updateMonths(*date);
    // Has to follow `updateDatePublishers`, which writes the displayed month and year read here.
    self.updateCanReset(self.calendarMode.get(), *date, self.displayedMonth.get(),
                        self.displayedYear.get());
  });
}

// MARK: Navigation and selection

void CalendarViewModel::previous() {
  const auto first = firstOfMonth(displayedMonth.get(), displayedYear.get());
  if (!first) return;
  if (calendarMode.get() == CalendarMode::months) {
    displayedYear = displayedYear.get() - 1;
    updateTitleText();
    return;
  }
  // Stepping by date carries the year along: from January 2024 the previous month's end lies in
  // December 2023, and `updateDatePublishers` reads both numbers from it.
  updateDatePublishers(monthStart(previousMonthEnd(*first, calendar()), calendar()));
}

void CalendarViewModel::next() {
  const auto first = firstOfMonth(displayedMonth.get(), displayedYear.get());
  if (!first) return;
  if (calendarMode.get() == CalendarMode::months) {
    displayedYear = displayedYear.get() + 1;
    updateTitleText();
    return;
  }
  updateDatePublishers(nextMonthStart(*first, calendar()));
}

void CalendarViewModel::toggleDisplay() {
  calendarMode =
      calendarMode.get() == CalendarMode::months ? CalendarMode::days : CalendarMode::months;
}

// Moves the selection without calling `dateSelected`, unlike a tap on a day. Without a selection
// it does nothing.
void CalendarViewModel::nextDay() {
  const auto date = selectedDate.get();
  if (!date) return;
  selectedDate = *date + days(1, calendar());
}

// Accepts a day only if the current grid holds it, comparing day starts because a cell's date may
// be any moment of its day. A filler cell works too: tapping 1 March in February's grid selects
// it, and the follower moves the display to March.
void CalendarViewModel::selectDay(const CalendarDayViewModel& day) {
  const Date wanted = dayStart(day.date, calendar());
  for (const auto& cell : calendarDays.get()) {
    if (dayStart(cell.date, calendar()) != wanted) continue;
    // This write makes the follower replace `calendarDays`, so `cell` must not be used after it;
    // the loop ends here for that reason.
    selectedDate = dayStart(cell.date, calendar());
    if (dateSelected) dateSelected();
    return;
  }
}

// Only the month number comes from the cell; the year is the one in `displayedYear`. The month is
// written before the mode, because the mode's sink reads it to rebuild the day grid.
void CalendarViewModel::selectMonth(const CalendarMonthViewModel& cell) {
  displayedMonth = month(cell.date, calendar());
  calendarMode = CalendarMode::days;
}

void CalendarViewModel::reset() {
  selectedDate = dateController()->today();
  if (dateSelected) dateSelected();
}

void CalendarViewModel::hideCalendar() {
  if (dateSelected) dateSelected();
}

// Moves a selection that stood on today along when the day changes, and tells whether it did. With
// 5 May picked on 5 May, a call on 6 May selects 6 May and returns true. With 9 May picked, it
// only remembers the new today and returns false, so 9 May stays selected even once that day
// comes.
bool CalendarViewModel::followToday() {
  const Date today = dateController()->today();
  const auto date = selectedDate.get();
  if (!date || !todayWhenPicked_ || *todayWhenPicked_ == today) return false;
  // Compares a day start with a stored `today()`, which works only while `today()` itself returns
  // the start of a day in this calendar. The title and `canReset` rest on the same rule.
  const bool showsToday = dayStart(*date, calendar()) == *todayWhenPicked_;
  todayWhenPicked_ = today;
  if (!showsToday) return false;
  selectedDate = today;
  return true;
}

// MARK: Grid, year view, headings

std::optional<Date> CalendarViewModel::firstOfMonth(std::int64_t month, std::int64_t year) const {
  DateComponents components;
  components.year = year;
  components.month = month;
  components.day = 1;
  return ::date(components, calendar());
}

void CalendarViewModel::updateDatePublishers(Date date) {
  const std::int64_t dateMonth = month(date, calendar());
  const std::int64_t dateYear = year(date, calendar());
  // Compared before the two writes below, which would make the result false every time. With March
  // 2024 displayed, 2 April sets the flag and 5 March clears it.
  needRequestEvents = dateMonth != displayedMonth.get() || dateYear != displayedYear.get();
  displayedMonth = dateMonth;
  displayedYear = dateYear;
  // Sent even when the month is unchanged, so that the cells are rebuilt with the new selection.
  displayedMonthAndYear_.send({dateMonth, dateYear});
}

// Builds whole weeks: the end of the previous month, the month itself, then the start of the next.
// If the first day has weekday position 3 and the last has 5 in a 7-column grid, `i` runs from -2
// to -1 for two leading cells and from 1 to 2 for two trailing ones. A first day at position 1
// adds no leading cell, a last day at position 7 no trailing one. Without a valid month or a
// selection the old grid stays.
void CalendarViewModel::updateMonth(std::int64_t month, std::int64_t year) {
  const Date today = dateController()->today();
  const auto first = firstOfMonth(month, year);
  if (!first) return;
  const auto selected = selectedDate.get();
  if (!selected) return;
  const Calendar& calendar = this->calendar();
  const Date last = dayStart(monthEnd(*first, calendar), calendar);
  const std::int64_t leading = weekDay(*first, calendar, true);
  const std::int64_t trailing = weekDay(last, calendar, true);
  const Date previousEnd = previousMonthEnd(*first, calendar);
  const std::int64_t shown = displayedMonth.get();

  std::vector<CalendarDayViewModel> cells;
  auto add = [&](Date date) { cells.emplace_back(date, today, *selected, shown, false, calendar); };
  for (std::int64_t i = 1 - leading; i <= -1; ++i) add(*first + days(i, calendar));
  // Day numbers are counted from the previous month's end, so adding 1 gives the first of this
  // month.
  for (int day : monthDays(*first, calendar)) add(previousEnd + days(day, calendar));
  const auto columns = static_cast<std::int64_t>(weekDayNames.get().size());
  for (std::int64_t i = 1; i <= columns - trailing; ++i) add(last + days(i, calendar));
  calendarDays = std::move(cells);
  // New cells start without marks; this puts back the ones already received.
  processResult(calendarEvents_);
}

void CalendarViewModel::updateYear(std::int64_t year) {
  const auto start = firstOfMonth(1, year);
  if (!start) return;
  const auto shown = firstOfMonth(displayedMonth.get(), year);
  if (!shown) return;
  const auto selected = selectedDate.get();
  if (!selected) return;
  const Calendar& calendar = this->calendar();
  std::vector<CalendarMonthViewModel> cells;
  // Walks month by month until the year changes, so the number of cells comes from the calendar.
  // `::year` is needed because the parameter hides the function. The limit is tested after adding,
  // so a calendar that gets stuck stops at 14 cells.
  for (Date date = *start; ::year(date, calendar) == year; date = nextMonthStart(date, calendar)) {
    cells.emplace_back(date, *shown, *selected, calendar);
    if (cells.size() > 13) break;  // a calendar whose months do not move on
  }
  calendarMonths = std::move(cells);
}

// Moves the selection within the present cells at once; the full rebuild follows through the
// queue.
void CalendarViewModel::updateDays(Date date) {
  auto cells = calendarDays.get();
  for (auto& cell : cells) cell.selectedDate = date;
  calendarDays = std::move(cells);
}

void CalendarViewModel::updateMonths(Date date) {
  const auto first = firstOfMonth(month(date, calendar()), year(date, calendar()));
  if (!first) return;
  auto cells = calendarMonths.get();
  for (auto& cell : cells) cell.displayedMonthDate = *first;
  calendarMonths = std::move(cells);
}

// Tells whether a reset would change what is shown. If today is 14 May 2024 and that day is
// selected, displaying May 2024 gives false, while June 2024 or May 2025 gives true. The year view
// always allows it, and without a date the old value stays.
void CalendarViewModel::updateCanReset(CalendarMode mode, std::optional<Date> date,
                                       std::int64_t month, std::int64_t year) {
  if (!date) return;
  if (mode == CalendarMode::months) {
    canReset = true;
    return;
  }
  const Date today = dateController()->today();
  if (dayStart(*date, calendar()) != today) {
    canReset = true;
  } else if (month != ::month(today, calendar())) {
    canReset = true;
  } else {
    canReset = year != ::year(today, calendar());
  }
}

void CalendarViewModel::updateCalendarTitle(Date date) {
  if (dayStart(date, calendar()) == dateController()->today()) {
    calendarTitle = Translatable::localized("calendarview-today");
  } else {
    calendarTitle = Formatting::calendarTitleDateFormatter()->string(date);
  }
}

void CalendarViewModel::updateTitleText() {
  auto formatter = std::make_shared<DateFormatter>();
  formatter->setDateFormat(Translatable::localized(calendarMode.get() == CalendarMode::months
                                                       ? "calendarview-year-formatter"
                                                       : "calendarview-month-year-formatter"));
  const auto first = firstOfMonth(displayedMonth.get(), displayedYear.get());
  if (!first) return;
  titleText = uppercased(formatter->string(*first), Locale::current());
}

// MARK: Event marks

void CalendarViewModel::getUpdateUserCalendarEvents() {
  needRequestEvents = true;
  getUserCalendarEvents();
}

void CalendarViewModel::cancelUpdateUserCalendarEvents() {
  dataSubscriptions.removeAll();
}

// Sends at most one request for each time the flag is set, and only in event mode with a filled
// grid. The range runs from the first to the last cell, so the neighbouring months' filler days
// are covered as well.
void CalendarViewModel::getUserCalendarEvents() {
  if (calendarViewMode_ != CalendarViewMode::event) return;
  const auto& cells = calendarDays.get();
  if (cells.empty() || !needRequestEvents) return;
  // Cleared when the request is made, not when it succeeds: after a failure, the next request
  // waits for a move to another month or for `getUpdateUserCalendarEvents`.
  needRequestEvents = false;
  const Date start = cells.front().date;
  const Date end = cells.back().date;
  cancelUpdateUserCalendarEvents();
  const auto dates = dateController();
  trackRequest(
      *this,
      apiController()->calendarPublisher(start, end, dates->today(), includeOverdue(),
                                         dates->timezoneId(), 0, 100),
      [](CalendarViewModel& self, const FilteredCalendarByDateRange& result) {
        self.processResult(result.items);
      },
      [](CalendarViewModel& self, const Subscribers::Completion<NetworkError>& completion) {
        if (completion.isFailure()) self.handleFailure(completion.error());
      });
}

void CalendarViewModel::handleFailure(const NetworkError& error) {
  logAnyError(std::make_exception_ptr(error));
}

// Stores the events and marks the cells whose date equals an event day's date exactly. Cells the
// result does not name keep their mark, and if a date comes twice the later entry wins.
// `updateMonth` passes `calendarEvents_` itself, and assigning a vector to itself leaves it
// unchanged.
void CalendarViewModel::processResult(const std::vector<CalendarDay>& result) {
  calendarEvents_ = result;
  auto cells = calendarDays.get();
  for (const auto& day : result) {
    for (auto& cell : cells) {
      if (cell.date == day.date) cell.hasEvents = day.hasEvents;
    }
  }
  calendarDays = std::move(cells);
}
