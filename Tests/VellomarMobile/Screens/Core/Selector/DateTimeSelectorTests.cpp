/*
 * Hosts the date, start-time and end-time sheets in a test window, works them by taps, wheel turns
 * and calendar calls, and checks which choice they report. A sheet is built from a
 * SelectorMessage, which comes either from the selector controller or from a factory such as
 * chooseStartTime. After a touch the test calls settle(), and only then reads the events and
 * choices collected in the sheet's reports. Expected dates are built with the date controller's
 * own calendar, so they compare equal to what the sheets produce.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Locale.h"
#include "Platform/UI/UIDatePicker.h"
#include "SelectorTesting.h"
#include "Tests/VellomarMobile/Screens/Core/ScreensTestRoot.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarViewModel.h"
#include "VellomarMobile/Foundation/DateHelpers.h"

using selectortesting::HostedSheet;

namespace {

// The design-time root with its clock at 10:00 on 5 April 2022, in a
// Monday-first locale; the sheets slide on the virtual clock, frame by frame.
class DateTimeSelectorTest : public testing::Test {
 protected:
  DateTimeSelectorTest() {
    RunLoop::main().useVirtualClock();
    dates()->calendar.setLocale(Locale("en_GB"));
    // This fixes what counts as today, so the expectations do not depend on the day the tests run.
    dates()->offsetTo(at(2022, 4, 5, 10));
  }
  // A destructor body runs before the members are destroyed, so the loop is reset while the root
  // still exists.
  ~DateTimeSelectorTest() override { RunLoop::main().reset(); }

  std::shared_ptr<DateController> dates() { return screens.root->dateController(); }
  // The result is dereferenced unchecked, so the values must form a real date. Hour and minute
  // default to midnight, the form in which a picked day is reported.
  Date at(int year, int month, int day, int hour = 0, int minute = 0) {
    return *dateFromValues(dates()->calendar, year, month, day, hour, minute);
  }
  // The message the selector presenter publishes for a task's date.
  SelectorMessage dateMessage(std::optional<Date> taskDate) {
    auto selectors = screens.root->selectorController();
    selectors->chooseDate(taskDate);
    auto message = selectors->selectorMessage.get();
    // The message has already been copied out, so the controller's selection can be cancelled and
    // the sheet hosted on its own.
    selectors->cancel();
    // EXPECT is used because the ASSERT macros cannot return from a function that has a result.
    EXPECT_TRUE(message);
    return *message;
  }
  // std::get throws if the message is for another kind of selector, so this accepts date messages
  // only.
  static std::shared_ptr<CalendarViewModel> calendarOf(const SelectorMessage& message) {
    return std::get<SelectorOption::chooseDate>(message.option.value).viewModel;
  }
  // An empty result can mean that nothing was reported or that "no date" was reported; the size
  // check tells them apart by failing the test in the first case.
  static std::optional<Date> reportedDate(const HostedSheet& sheet) {
    EXPECT_EQ(sheet.reports->choices.size(), 1u);
    if (sheet.reports->choices.empty()) return std::nullopt;
    return std::get<SelectorChoice::date>(sheet.reports->choices.front().value).value;
  }

  ScreensTestRoot screens;
};

TEST_F(DateTimeSelectorTest, ATaskWithoutADateOpensOnTodayAndAPickedNextMonthDayIsReported) {
  const SelectorMessage message = dateMessage(std::nullopt);
  auto calendar = calendarOf(message);
  ASSERT_TRUE(calendar);
  EXPECT_EQ(calendar->calendarViewMode(), CalendarViewMode::selector);
  HostedSheet sheet(message);
  sheet.writePictureForAPerson("date-selector-sheet.png");
  // Without a task date the calendar selects today at midnight, not the clock's 10:00.
  EXPECT_EQ(calendar->selectedDate.get(), at(2022, 4, 5));
  EXPECT_TRUE(sheet.reports->events.empty());
  EXPECT_FALSE(sheet.text("TODAY")) << "no reset row in the selector";

  // Moving to another month or to the year view reports nothing.
  calendar->next();
  // Going back also returns the calendar to April, which the grid lookup below relies on.
  calendar->previous();
  sheet.settle();
  EXPECT_TRUE(sheet.reports->events.empty());

  // The last "1" of the grid is 1 May, the trailing day of April's grid.
  auto ones = UITesting::findViewsWithText(sheet.screen.window, "1");
  // With Monday first, April 2022 fills a grid from Monday 28 March to Sunday 1 May, so "1"
  // appears twice.
  ASSERT_EQ(ones.size(), 2u);
  const CGRect bounds = ones.back()->bounds();
  // The text is ambiguous, so the tap goes to the centre of the chosen label, converted to window
  // coordinates.
  ASSERT_TRUE(UITesting::tap(
      *sheet.screen.window,
      ones.back()->convertTo(CGPoint{bounds.midX(), bounds.midY()}, sheet.screen.window.get())));
  sheet.settle();
  // Tapping a day is enough to report it; no Done is needed.
  EXPECT_EQ(sheet.reports->events, std::vector<std::string>{"selected"});
  EXPECT_EQ(reportedDate(sheet), at(2022, 5, 1));
}

TEST_F(DateTimeSelectorTest, APickedDayIsReportedAsItsStartAndTheCallbackGoesWithTheSheet) {
  const SelectorMessage message = dateMessage(at(2022, 4, 12, 14, 30));
  auto calendar = calendarOf(message);
  HostedSheet sheet(message);
  EXPECT_TRUE(calendar->dateSelected);
  // The tapped day is the one already selected. It is still reported, and 14:30 on the 12th
  // becomes 00:00 on the 12th.
  ASSERT_TRUE(sheet.tap("12"));
  sheet.settle();
  EXPECT_EQ(reportedDate(sheet), at(2022, 4, 12)) << "the start of the day";
  // The root view controller removes the sheet once it has reported.
  sheet.screen.host->setRootView(EmptyView());
  sheet.screen.settle();
  // The message still keeps the calendar model alive, so the callback has to be dropped when the
  // sheet goes away.
  EXPECT_FALSE(calendar->dateSelected);
}

TEST_F(DateTimeSelectorTest, RemoveDateReportsNoDate) {
  HostedSheet sheet(dateMessage(at(2022, 4, 12)));
  ASSERT_TRUE(sheet.tap("Remove Date"));
  sheet.settle();
  EXPECT_EQ(sheet.reports->events, std::vector<std::string>{"selected"});
  // The choice is present but holds no date, which is how removal differs from cancelling.
  EXPECT_EQ(reportedDate(sheet), std::nullopt);
}

TEST_F(DateTimeSelectorTest, AStartTimeConfirmedUntouchedReportsTheInitialTime) {
  const Date start = at(2022, 4, 5, 9, 30);
  HostedSheet sheet(SelectorMessage::chooseStartTime(start));
  sheet.writePictureForAPerson("start-time-sheet.png");
  auto picker = UITesting::findView<UIDatePicker>(sheet.screen.window);
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->datePickerMode(), UIDatePicker::Mode::time);
  EXPECT_EQ(picker->minuteInterval(), 5);
  EXPECT_FALSE(picker->minimumDate());
  EXPECT_TRUE(sheet.reports->events.empty()) << "waits for Done";
  ASSERT_TRUE(sheet.tap("Done"));
  sheet.settle();
  ASSERT_EQ(sheet.reports->choices.size(), 1u);
  // Done reports 9:30 even though the wheel never moved.
  EXPECT_EQ(std::get<SelectorChoice::startTime>(sheet.reports->choices[0].value).value, start);
}

TEST_F(DateTimeSelectorTest, TheEndTimeWheelKeepsToItsRangeAndReportsTheLastTurn) {
  const Date start = at(2022, 4, 5, 9, 30), end = at(2022, 4, 5, 10, 45);
  const SelectorMessage message = SelectorMessage::chooseEndTime(end, start, dates()->calendar);
  HostedSheet sheet(message);
  sheet.writePictureForAPerson("end-time-sheet.png");
  auto picker = UITesting::findView<UIDatePicker>(sheet.screen.window);
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->datePickerMode(), UIDatePicker::Mode::time);
  EXPECT_EQ(picker->minuteInterval(), 5);
  EXPECT_EQ(picker->minimumDate(), start);
  // The upper limit is 10:44:59 on the next day, one second short of 24 hours after the initial
  // end time of 10:45.
  EXPECT_EQ(picker->maximumDate(), at(2022, 4, 6, 10, 44) + 59);
  EXPECT_EQ(picker->date(), end);

  // Two turns of the wheel, then Done: the last one is reported.
  picker->selectDate(at(2022, 4, 5, 11, 0));
  // Draining the loop after each turn lets the sheet receive the two turns one by one.
  RunLoop::main().runUntilIdle();
  picker->selectDate(at(2022, 4, 5, 11, 32));
  RunLoop::main().runUntilIdle();
  ASSERT_TRUE(sheet.tap("Done"));
  sheet.settle();
  ASSERT_EQ(sheet.reports->choices.size(), 1u);
  // The wheel moves in steps of five minutes, so 11:32 becomes 11:30.
  EXPECT_EQ(std::get<SelectorChoice::endTime>(sheet.reports->choices[0].value).value,
            at(2022, 4, 5, 11, 30));

  // Cancel reports no time, whatever was turned.
  HostedSheet cancelled(message);
  UITesting::findView<UIDatePicker>(cancelled.screen.window)->selectDate(at(2022, 4, 5, 12, 0));
  RunLoop::main().runUntilIdle();
  ASSERT_TRUE(cancelled.tap("Cancel"));
  cancelled.settle();
  // The turn to 12:00 is discarded: cancel is the only event.
  EXPECT_EQ(cancelled.reports->events, std::vector<std::string>{"cancel"});
}

}  // namespace
