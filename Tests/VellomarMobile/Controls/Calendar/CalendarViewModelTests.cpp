/*
 * Drives `CalendarViewModel` over the scripted service and the stopped clock of
 * `CalendarTestRoot`, where today is 5 April 2022. A test makes a calendar, calls the actions a
 * view would call, drains the main loop, then reads the published state and the recorded requests.
 * The selected day and the displayed month are separate state: moving by months leaves the
 * selection alone, while selecting a day can change the month. Answers are taken on a later turn,
 * so they need a drain before the grid is read, whereas `dateSelected` is called within the action
 * itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Foundation/Locale.h"
#include "Tests/VellomarMobile/Controls/Calendar/CalendarTestRoot.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

// Each test runs on a new object, so `root` and `picks` start fresh. The base tears the root down
// when that object is destroyed, after the test body's local calendars have gone out of scope.
class CalendarViewModelTest : public testing::Test, protected CalendarTestFixture {
 protected:
  static void drain() { RunLoop::main().runUntilIdle(); }

  // Counts the calls of the calendar's `dateSelected`, and what was
  // selected at each.
  void countPicks(CalendarViewModel& calendar) {
    // The calendar is captured by reference because it stores this callback itself; a shared
    // pointer here would make it keep itself alive. Reading the selection inside the call shows
    // whether it was set before the owner was told.
    calendar.dateSelected = [this, &calendar] { picks.push_back(calendar.selectedDate.get()); };
  }

  // Matches the exact moment, so `date` must be 0:00 of a visible day. With no match it records a
  // failure and returns the first cell so that the caller can go on, which needs a grid that is
  // not empty.
  CalendarDayViewModel cellOn(const CalendarViewModel& calendar, Date date) {
    for (const auto& cell : calendar.calendarDays.get()) {
      if (cell.date == date) return cell;
    }
    ADD_FAILURE() << "no cell on the day";
    return calendar.calendarDays.get().front();
  }

  std::vector<std::optional<Date>> picks;
};

TEST_F(CalendarViewModelTest, StartsOnTodayAndAsksForTheMarksOfTheVisibleGrid) {
  auto calendar = root->makeCalendar(CalendarViewMode::event);

  EXPECT_EQ(calendar->selectedDate.get(), root->at(2022, 4, 5));
  EXPECT_EQ(calendar->calendarMode.get(), CalendarMode::days);
  EXPECT_EQ(calendar->displayedMonth.get(), 4);
  EXPECT_EQ(calendar->displayedYear.get(), 2022);
  EXPECT_EQ(calendar->calendarTitle.get(), Translatable::localized("calendarview-today"));
  EXPECT_FALSE(calendar->canReset.get());
  EXPECT_EQ(calendar->weekDayNames.get(),
            (std::vector<std::string>{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}));
  const auto& days = calendar->calendarDays.get();
  // 1 April 2022 is a Friday. Monday-first weeks need 4 days of March before it, then the 30 days
  // of April and 1 May: 4 + 30 + 1 = 35 cells.
  ASSERT_EQ(days.size(), 35u);
  EXPECT_EQ(days.front().date, root->at(2022, 3, 28));
  EXPECT_EQ(days.back().date, root->at(2022, 5, 1));
  EXPECT_EQ(calendar->calendarMonths.get().size(), 12u);

  ASSERT_EQ(root->api()->requests.size(), 1u);
  const CalendarRequest& request = *root->api()->requests.front();
  EXPECT_EQ(request.start, root->at(2022, 3, 28));
  // The range ends at 0:00 of the last visible day, not at the start of the day after it.
  EXPECT_EQ(request.end, root->at(2022, 5, 1));
  // The overdue limit is the start of today, although the clock stands at 10:00.
  EXPECT_EQ(request.overdue, root->at(2022, 4, 5));
  EXPECT_TRUE(request.includeOverdue);
  EXPECT_EQ(request.timezoneId, root->dates->timezoneId());
  EXPECT_EQ(request.offset, 0);
  EXPECT_EQ(request.limit, 100);
  // The scripted request has not been answered yet, so the calendar is still busy.
  EXPECT_TRUE(calendar->isBusy.get());
  EXPECT_FALSE(calendar->needRequestEvents);
}

TEST_F(CalendarViewModelTest, ASelectorCalendarNeverAsksTheService) {
  auto calendar = root->makeCalendar(CalendarViewMode::selector);
  calendar->next();
  drain();
  calendar->nextDay();
  drain();
  // Even an explicit ask makes no request in selector mode.
  calendar->getUpdateUserCalendarEvents();
  drain();
  calendar->reset();
  drain();
  EXPECT_TRUE(root->api()->requests.empty());
  // 35 cells means April is shown again after the reset. May, reached by `next`, needs 6 days
  // before it and 31 of its own, 37 in all, and so 42 cells.
  EXPECT_EQ(calendar->calendarDays.get().size(), 35u);
}

// The shape of the grid of a month: whole weeks, from the locale's first
// weekday, every cell at 0:00 of its day, one day after the other.
TEST_F(CalendarViewModelTest, LaysOutAMonthAsWholeWeeksFromTheFirstWeekday) {
  struct Case {
    const char* locale;
    int year, month;
    std::size_t cells;
    int firstYear, firstMonth, firstDay;
    int lastYear, lastMonth, lastDay;
  };
  // The cases cover each grid height. February 2021 starts on a Monday and fills exactly 4 weeks;
  // May 2021 starts on a Saturday, so 5 + 31 = 36 days spill into a sixth week. January 2022 has
  // leading cells from the year before.
  const std::vector<Case> cases{
      {"en_GB", 2022, 4, 35, 2022, 3, 28, 2022, 5, 1},
      {"en_US", 2022, 4, 35, 2022, 3, 27, 2022, 4, 30},
      {"en_GB", 2021, 2, 28, 2021, 2, 1, 2021, 2, 28},
      {"en_US", 2015, 2, 28, 2015, 2, 1, 2015, 2, 28},
      {"en_GB", 2021, 5, 42, 2021, 4, 26, 2021, 6, 6},
      {"en_GB", 2022, 1, 42, 2021, 12, 27, 2022, 2, 6},
      // Daylight-saving changes in the northern and southern hemispheres.
      {"en_GB", 2022, 3, 35, 2022, 2, 28, 2022, 4, 3},
      {"en_US", 2022, 10, 42, 2022, 9, 25, 2022, 11, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.year) + "-" +
                 std::to_string(c.month));
    // The locale is changed before the calendar is made, so that the grid is built with the first
    // weekday of this case.
    root->dates->calendar.setLocale(Locale(c.locale));
    auto calendar = root->makeCalendar(CalendarViewMode::selector, root->at(c.year, c.month, 15));
    const auto& days = calendar->calendarDays.get();
    ASSERT_EQ(days.size(), c.cells);
    EXPECT_EQ(days.front().date, root->at(c.firstYear, c.firstMonth, c.firstDay));
    EXPECT_EQ(days.back().date, root->at(c.lastYear, c.lastMonth, c.lastDay));
    const Calendar& cal = root->dates->calendar;
    for (std::size_t i = 0; i < days.size(); ++i) {
      EXPECT_EQ(dayStart(days[i].date, cal), days[i].date) << i;
      if (i > 0) {
        // A day with a daylight-saving change lasts 23 or 25 hours, so neighbours are compared
        // through `nextDay` and not by adding 24 hours.
        EXPECT_EQ(nextDay(days[i - 1].date, cal), days[i].date) << i;
      }
      EXPECT_EQ(days[i].isDisplayedMonth(), month(days[i].date, cal) == c.month) << i;
    }
  }
}

TEST_F(CalendarViewModelTest, NextDayMovesTheSelectionAndAsksAgainInANewMonth) {
  auto calendar = root->makeCalendar(CalendarViewMode::event);
  countPicks(*calendar);
  calendar->nextDay();
  drain();
  EXPECT_EQ(calendar->selectedDate.get(), root->at(2022, 4, 6));
  EXPECT_EQ(calendar->calendarTitle.get(),
            Formatting::calendarTitleDateFormatter()->string(root->at(2022, 4, 6)));
  EXPECT_TRUE(calendar->canReset.get());
  EXPECT_TRUE(cellOn(*calendar, root->at(2022, 4, 6)).isSelected());
  EXPECT_EQ(root->api()->requests.size(), 1u) << "same month: no new request";

  auto end = root->makeCalendar(CalendarViewMode::event, root->at(2022, 4, 30));
  // The second calendar has made a request of its own on the same service, so the count is taken
  // after it is built.
  const std::size_t before = root->api()->requests.size();
  end->nextDay();
  drain();
  EXPECT_EQ(end->selectedDate.get(), root->at(2022, 5, 1));
  EXPECT_EQ(end->displayedMonth.get(), 5);
  // 1 May 2022 is a Sunday, so the Monday-first grid reaches back six days to 25 April. Its 42
  // cells end on 5 June, and the request covers the same range.
  EXPECT_EQ(end->calendarDays.get().front().date, root->at(2022, 4, 25));
  ASSERT_EQ(root->api()->requests.size(), before + 1);
  EXPECT_EQ(root->api()->requests.back()->start, root->at(2022, 4, 25));
  EXPECT_EQ(root->api()->requests.back()->end, root->at(2022, 6, 5));
  // `nextDay` changes the selection without calling `dateSelected`, unlike picking a day or
  // resetting.
  EXPECT_TRUE(picks.empty());
}

TEST_F(CalendarViewModelTest, PreviousAndNextMoveTheDisplayedMonthAndKeepTheSelection) {
  auto calendar = root->makeCalendar(CalendarViewMode::selector, root->at(2022, 1, 10));
  countPicks(*calendar);
  calendar->previous();
  drain();
  EXPECT_EQ(calendar->displayedMonth.get(), 12);
  EXPECT_EQ(calendar->displayedYear.get(), 2021);
  EXPECT_EQ(calendar->selectedDate.get(), root->at(2022, 1, 10));
  EXPECT_EQ(calendar->calendarDays.get().front().date, root->at(2021, 11, 29));
  EXPECT_TRUE(calendar->canReset.get());
  calendar->next();
  // Two moves without a drain between them both count: December 2021 to January, then to February
  // 2022.
  calendar->next();
  drain();
  EXPECT_EQ(calendar->displayedMonth.get(), 2);
  EXPECT_EQ(calendar->displayedYear.get(), 2022);

  // The clock moves before the calendar is made, so 31 December is both today and the selection,
  // and there is nothing to reset at first.
  root->setNow(2022, 12, 31);
  auto lastDay = root->makeCalendar(CalendarViewMode::selector);
  EXPECT_FALSE(lastDay->canReset.get());
  lastDay->next();
  drain();
  EXPECT_EQ(lastDay->displayedMonth.get(), 1);
  EXPECT_EQ(lastDay->displayedYear.get(), 2023);
  // The selection is still today; showing another month is enough to allow a reset.
  EXPECT_TRUE(lastDay->canReset.get());
  EXPECT_TRUE(picks.empty());
}

TEST_F(CalendarViewModelTest, TheYearViewMovesByYearsAndAMonthTapReturnsToTheGrid) {
  auto calendar = root->makeCalendar(CalendarViewMode::event);
  countPicks(*calendar);
  calendar->toggleDisplay();
  drain();
  EXPECT_EQ(calendar->calendarMode.get(), CalendarMode::months);
  EXPECT_TRUE(calendar->canReset.get()) << "the year view can always go back";
  const auto& months = calendar->calendarMonths.get();
  ASSERT_EQ(months.size(), 12u);
  EXPECT_EQ(months.front().date, root->at(2022, 1, 1));
  EXPECT_EQ(months.back().date, root->at(2022, 12, 1));
  // The list starts with January at index 0, so index 3 is April, the month of the selected day.
  EXPECT_TRUE(months[3].isSelected());

  // In the year view a step is a whole year: April 2022 becomes April 2021, with the month number
  // kept.
  calendar->previous();
  drain();
  EXPECT_EQ(calendar->displayedYear.get(), 2021);
  EXPECT_EQ(calendar->displayedMonth.get(), 4);
  EXPECT_EQ(calendar->titleText.get(), "2021");
  EXPECT_EQ(calendar->calendarMonths.get().front().date, root->at(2022, 1, 1))
      << "the year view is not rebuilt by the move";

  // This cell is dated March 2022, since the list was not rebuilt, yet selecting it shows March
  // 2021: the tap supplies the month and the displayed year stays. The cell is copied so that it
  // does not depend on the published list during the call.
  const CalendarMonthViewModel march = calendar->calendarMonths.get()[2];
  calendar->selectMonth(march);
  drain();
  EXPECT_EQ(calendar->calendarMode.get(), CalendarMode::days);
  EXPECT_EQ(calendar->displayedMonth.get(), 3);
  EXPECT_EQ(calendar->displayedYear.get(), 2021);
  EXPECT_EQ(calendar->selectedDate.get(), root->at(2022, 4, 5));
  // 1 March 2021 is a Monday, so the grid has no leading days.
  EXPECT_EQ(calendar->calendarDays.get().front().date, root->at(2021, 3, 1));
  EXPECT_EQ(calendar->titleText.get(), "MARCH 2021");
  EXPECT_EQ(root->api()->requests.size(), 1u) << "the year view asks for nothing";

  // Two switches in a row cancel each other out and leave the day grid showing.
  calendar->toggleDisplay();
  calendar->toggleDisplay();
  drain();
  EXPECT_EQ(calendar->calendarMode.get(), CalendarMode::days);
  EXPECT_TRUE(picks.empty());
}

TEST_F(CalendarViewModelTest, PickingADayOrResettingSelectsItAndTellsTheOwnerOnce) {
  auto calendar = root->makeCalendar(CalendarViewMode::event);
  countPicks(*calendar);
  // A copy, because selecting a day in May replaces the April grid that this cell came from.
  const CalendarDayViewModel trailing = calendar->calendarDays.get().back();
  calendar->selectDay(trailing);
  // Checked before any drain: the owner is told within `selectDay`, while the checks on the new
  // month come after the loop has run.
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0], root->at(2022, 5, 1)) << "called after the selection is set";
  drain();
  EXPECT_EQ(calendar->displayedMonth.get(), 5);
  EXPECT_EQ(calendar->titleText.get(), "MAY 2022");
  // One request came from making the calendar, the second from moving to May.
  EXPECT_EQ(root->api()->requests.size(), 2u);

  // A cell of a grid no longer shown selects nothing.
  CalendarDayViewModel gone = trailing;
  gone.date = root->at(2021, 1, 1);
  calendar->selectDay(gone);
  EXPECT_EQ(picks.size(), 1u);

  calendar->reset();
  ASSERT_EQ(picks.size(), 2u);
  EXPECT_EQ(picks[1], root->at(2022, 4, 5));
  drain();
  EXPECT_EQ(calendar->displayedMonth.get(), 4);
  EXPECT_FALSE(calendar->canReset.get());

  // Hiding tells the owner once more but leaves the selection where it was.
  calendar->hideCalendar();
  EXPECT_EQ(picks.size(), 3u);
  EXPECT_EQ(calendar->selectedDate.get(), root->at(2022, 4, 5));

  // The callback is optional: with none set, picking, resetting and hiding must all still run.
  calendar->dateSelected = nullptr;
  calendar->selectDay(calendar->calendarDays.get()[10]);
  calendar->reset();
  calendar->hideCalendar();
  drain();
  EXPECT_EQ(picks.size(), 3u);
}

TEST_F(CalendarViewModelTest, TodayAtAnotherTimeOfDayStillReadsAsToday) {
  // The initial date keeps its time of 17:30, so the title, the reset flag and the selected cell
  // have to compare by day and not by moment.
  auto calendar = root->makeCalendar(CalendarViewMode::selector, root->at(2022, 4, 5, 17, 30));
  EXPECT_EQ(calendar->calendarTitle.get(), Translatable::localized("calendarview-today"));
  EXPECT_FALSE(calendar->canReset.get());
  EXPECT_TRUE(cellOn(*calendar, root->at(2022, 4, 5)).isSelected());
}

TEST_F(CalendarViewModelTest, MarksTheDaysTheServiceReports) {
  auto calendar = root->makeCalendar(CalendarViewMode::event);
  auto first = root->api()->requests.front();
  // A mark counts when its date equals a cell's date exactly. The first two are at 0:00; the third
  // is at noon on 8 April and so matches no cell.
  first->answer.send({.items = {{root->at(2022, 4, 7), "2022-04-07", true},
                                {root->at(2022, 5, 1), "2022-05-01", true},
                                {root->at(2022, 4, 8, 12), "2022-04-08", true}},
                      .total = 3});
  first->answer.sendFinished();
  drain();
  EXPECT_FALSE(calendar->isBusy.get());
  EXPECT_TRUE(cellOn(*calendar, root->at(2022, 4, 7)).hasEvents);
  EXPECT_TRUE(cellOn(*calendar, root->at(2022, 5, 1)).hasEvents);
  EXPECT_FALSE(cellOn(*calendar, root->at(2022, 4, 8)).hasEvents) << "not 0:00 of the day";

  // The marks come back on a rebuilt grid where its days are the same.
  calendar->next();
  drain();
  // The second request is still unanswered, so this mark comes from the first answer: it survives
  // the change from April's grid to May's, which both show 1 May.
  EXPECT_TRUE(cellOn(*calendar, root->at(2022, 5, 1)).hasEvents);
  ASSERT_EQ(root->api()->requests.size(), 2u);
  root->api()->requests.back()->answer.send(
      {.items = {{root->at(2022, 5, 1), "2022-05-01", false}}});
  drain();
  // An entry that reports no events removes a mark set earlier.
  EXPECT_FALSE(cellOn(*calendar, root->at(2022, 5, 1)).hasEvents);

  // Selecting another day of the month asks nothing; an owner's ask does.
  calendar->selectDay(calendar->calendarDays.get()[12]);
  drain();
  EXPECT_EQ(root->api()->requests.size(), 2u);
  calendar->getUpdateUserCalendarEvents();
  // No drain is needed here: the request is made during the call.
  EXPECT_EQ(root->api()->requests.size(), 3u);
}

TEST_F(CalendarViewModelTest, ANewAskCancelsTheOneInFlightAndAFailureIsOnlyLogged) {
  auto calendar = root->makeCalendar(CalendarViewMode::event);
  auto first = root->api()->requests.front();
  calendar->getUpdateUserCalendarEvents();
  ASSERT_EQ(root->api()->requests.size(), 2u);
  // The replaced request has lost its subscriber, so its late mark for 7 April goes nowhere and
  // cannot mix with the marks of the newer answer.
  EXPECT_EQ(first->answer.subscriberCount(), 0u);
  first->answer.send({.items = {{root->at(2022, 4, 7), "", true}}});
  auto second = root->api()->requests.back();
  second->answer.send({.items = {{root->at(2022, 4, 9), "", true}}});
  drain();
  EXPECT_FALSE(cellOn(*calendar, root->at(2022, 4, 7)).hasEvents);
  EXPECT_TRUE(cellOn(*calendar, root->at(2022, 4, 9)).hasEvents);

  calendar->getUpdateUserCalendarEvents();
  root->api()->requests.back()->answer.sendFailure(NetworkError::badNetwork());
  drain();
  EXPECT_FALSE(calendar->isBusy.get());
  // A failure ends the busy state and writes to the log, but keeps the marks already shown and
  // raises no toast.
  EXPECT_TRUE(cellOn(*calendar, root->at(2022, 4, 9)).hasEvents);
  EXPECT_FALSE(root->log->lines.empty());
  // The root may hold no toast controller at all, which also counts as no toast shown.
  EXPECT_TRUE(root->toasts == nullptr || !root->toasts->toastMessage.get());

  // The owner closes the calendar while a request is in flight.
  calendar->getUpdateUserCalendarEvents();
  EXPECT_TRUE(calendar->isBusy.get());
  calendar->cancelUpdateUserCalendarEvents();
  // Cancelling clears the busy state within the call; the answer sent afterwards marks nothing.
  EXPECT_FALSE(calendar->isBusy.get());
  root->api()->requests.back()->answer.send({.items = {{root->at(2022, 4, 11), "", true}}});
  drain();
  EXPECT_FALSE(cellOn(*calendar, root->at(2022, 4, 11)).hasEvents);
}

TEST_F(CalendarViewModelTest, AsksWithTheSavedFiltersOverdueOption) {
  TaskFilter filter;
  filter.viewOverdue = false;
  // The filter must be saved before the calendar is made, because making it already sends the
  // request that reads the option.
  root->settingsController()->setTaskFilter(filter);
  root->makeCalendar(CalendarViewMode::event);
  ASSERT_EQ(root->api()->requests.size(), 1u);
  EXPECT_FALSE(root->api()->requests.front()->includeOverdue);
}

}  // namespace
