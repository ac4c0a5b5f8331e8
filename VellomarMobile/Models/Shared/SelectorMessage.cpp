/*
 * Builds the messages that open the selector sheet, one builder per kind of list. Each pairs a
 * title with the matching `SelectorOption`, which carries whatever data the list needs. Some
 * titles are looked up through `Translatable` at the time of the call, while others are fixed
 * English text. Only the end time and card action builders fill the subtitle, and only the card
 * action builder can return none.
 */
#include "VellomarMobile/Models/Shared/SelectorMessage.h"

#include <utility>

#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/Translatable.h"

SelectorMessage SelectorMessage::createNew() {
  return {
      Translatable::localized("homeview-create-new"), std::nullopt, {SelectorOption::createNew{}}};
}

SelectorMessage SelectorMessage::chooseDate(std::shared_ptr<CalendarViewModel> calendarViewModel) {
  return {"Select Date", std::nullopt, {SelectorOption::chooseDate{std::move(calendarViewModel)}}};
}

SelectorMessage SelectorMessage::chooseStartTime(Date startTime) {
  return {"Set Start Time", std::nullopt, {SelectorOption::chooseStartTime{startTime}}};
}

SelectorMessage SelectorMessage::chooseEndTime(Date endTime, Date startAt,
                                               const Calendar& calendar) {
  // An end of Monday 17:00 gives Tuesday 16:59:59. Taking off one second keeps Tuesday 17:00
  // itself out, since a closed range includes its upper bound.
  const Date latest = nextDay(endTime, calendar) - seconds(1, calendar);
  // The end time appears in neither text, so two messages with the same start text are equal even
  // when their end times differ.
  return {
      "Set End Time",
      "Start time: " + Formatting::format(startAt, *Formatting::shortDateTimeTimeOnlyFormatter()),
      {SelectorOption::chooseEndTime{endTime, ClosedRange<Date>(startAt, latest)}}};
}

SelectorMessage SelectorMessage::choosePriority(
    std::optional<VellomarAPI::UserTaskPriority> priority) {
  return {"Set Priority", std::nullopt, {SelectorOption::taskPriority{priority}}};
}

SelectorMessage SelectorMessage::chooseReminder(TaskReminder reminder) {
  return {"Set Reminder", std::nullopt, {SelectorOption::taskReminder{reminder}}};
}

SelectorMessage SelectorMessage::chooseTaskFilter(TaskFilter filter) {
  return {"Filter Tasks", std::nullopt, {SelectorOption::taskFilter{filter}}};
}

SelectorMessage SelectorMessage::chooseCallOption(ContactOption preference) {
  return {Translatable::localized("selectorcontroller-select-call-preferences"),
          std::nullopt,
          {SelectorOption::callOption{preference}}};
}

SelectorMessage SelectorMessage::chooseEmailOption(ContactOption preference) {
  return {Translatable::localized("selectorcontroller-select-email-preferences"),
          std::nullopt,
          {SelectorOption::emailOption{preference}}};
}

std::optional<SelectorMessage> SelectorMessage::chooseCardMenuAction(
    std::string name, std::string viewModelId, const CardMenuActions& menuActions,
    CardMenuActionIndex index, UUID screenId) {
  auto actions = menuActions.find(index);
  // Only a missing entry gives none; an index stored with an empty list of actions still gives a
  // message.
  if (actions == menuActions.end()) return std::nullopt;
  // The actions are copied out of the const map, so the message does not depend on the card's map
  // afterwards.
  return SelectorMessage{
      Translatable::localized("selectorcontroller-select-card-actions"),
      std::move(name),
      {SelectorOption::cardMenuAction{std::move(viewModelId), actions->second, screenId}}};
}

SelectorMessage SelectorMessage::chooseDocumentType(std::optional<AttachmentCategory> initial,
                                                    std::vector<AttachmentCategory> categories) {
  return {Translatable::localized("selectorcontroller-select-document-type"),
          std::nullopt,
          {SelectorOption::chooseDocumentType{std::move(initial), std::move(categories)}}};
}
