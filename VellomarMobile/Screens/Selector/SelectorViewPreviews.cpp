/*
 * Builds sample sheets from a short chain of fixed values: the calendar gives the initial date,
 * and the later time and the allowed range are derived from that date. These values are
 * function-local statics, computed at first use and unchanged afterwards, so the samples agree
 * with each other. Messages and sheets are built anew on each call, and the calendar view model
 * given travels through to the date sample alone.
 */
#include "VellomarMobile/Screens/Selector/SelectorViewPreviews.h"

#include <utility>

#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Selector/SelectorView.h"

const Calendar& SelectorView_Previews::calendar() {
  static const Calendar value = Calendar::current();
  return value;
}

// Falls back to the current moment if the calendar cannot form the date; the derived time and
// range then move along with it.
Date SelectorView_Previews::initialDate() {
  static const Date value = dateFromValues(calendar(), 2022, 7, 12, 13, 15).value_or(Date());
  return value;
}

Date SelectorView_Previews::appointmentDate() {
  static const Date value = initialDate() + hours(1, calendar());
  return value;
}

const ClosedRange<Date>& SelectorView_Previews::range() {
  // The range includes both its ends, so one second is taken off to keep the next midnight out: 13
  // July 00:00 less a second gives 12 July 13:15:00 to 23:59:59.
  static const ClosedRange<Date> value(
      initialDate(),
      dayStart(nextDay(initialDate(), calendar()), calendar()) - seconds(1, calendar()));
  return value;
}

std::vector<SelectorMessage> SelectorView_Previews::messages(
    std::shared_ptr<CalendarViewModel> calendarViewModel) {
  using Option = SelectorOption;
  // The end-time sample names 13:15 as the start and opens at 14:15, which lies inside its range.
  return {
      {"Actions",
       "Jordan Avery",
       {Option::cardMenuAction{
           "fakeId",
           {CardMenuAction::createTask, CardMenuAction::addNote, CardMenuAction::addDocument},
           UUID()}}},
      {Translatable::localized("selectorcontroller-select-call-preferences"),
       std::nullopt,
       {Option::callOption{ContactOption::ask}}},
      {Translatable::localized("selectorcontroller-select-email-preferences"),
       std::nullopt,
       {Option::emailOption{ContactOption::ask}}},
      {"Set Reminder", std::nullopt, {Option::taskReminder{TaskReminder::min10}}},
      {"Set Priority", std::nullopt, {Option::taskPriority{VellomarAPI::UserTaskPriority::medium}}},
      {"Create New", std::nullopt, {Option::createNew{}}},
      {"Select Date", std::nullopt, {Option::chooseDate{std::move(calendarViewModel)}}},
      {"Set Start Time", std::nullopt, {Option::chooseStartTime{appointmentDate()}}},
      {"Set End Time",
       "Start time: " +
           Formatting::format(initialDate(), *Formatting::shortDateTimeTimeOnlyFormatter()),
       {Option::chooseEndTime{appointmentDate(), range()}}},
      {"Filter Tasks",
       std::nullopt,
       {Option::taskFilter{TaskFilter{true, false, VellomarAPI::UserTaskSort::dueDate}}}},
  };
}

std::vector<AnyView> SelectorView_Previews::previews(
    std::shared_ptr<CalendarViewModel> calendarViewModel) {
  std::vector<AnyView> sheets;
  // The loop variable is a non-const reference, so each message can be moved out of the temporary
  // vector, which lives until the loop ends.
  for (auto& message : messages(std::move(calendarViewModel))) {
    sheets.push_back(Group({SelectorView(
        std::move(message), [] {}, [](const SelectorChoice&) {}, calendar())}));
  }
  return sheets;
}
