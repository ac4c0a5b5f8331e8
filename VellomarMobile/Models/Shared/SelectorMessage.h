#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/Date.h"
#include "Platform/Foundation/UUID.h"
#include "VellomarMobile/Models/Shared/SelectorOption.h"

// What the app-wide selector sheet is asked to show: a title (shown as it
// stands), an optional second line and the option that picks the list.
//
// The selector controller makes one message per opening operation with the
// builders below, which hold the titles and subtitles of every kind. Two
// messages are equal when their titles, subtitles and options are (see
// `SelectorOption` for when options are equal); the root view controller
// leaves out a message equal to the one before.
struct SelectorMessage {
  std::string title{};
  std::optional<std::string> subtitle{};
  SelectorOption option{};

  friend bool operator==(const SelectorMessage&, const SelectorMessage&) = default;

  // The create-new grid, under the localised "homeview-create-new".
  static SelectorMessage createNew();
  // "Select Date", with the calendar view model that the composition root
  // made for the field's date.
  static SelectorMessage chooseDate(std::shared_ptr<CalendarViewModel> calendarViewModel);
  // "Set Start Time" at the start time.
  static SelectorMessage chooseStartTime(Date startTime);
  // "Set End Time" at the end time, under "Start time: " and the start time
  // in the short time style. The wheel offers the start time up to one second
  // before the same time on the day after the end; a start after that (a task
  // whose end lies more than a day before its start) leaves the start alone.
  static SelectorMessage chooseEndTime(Date endTime, Date startAt, const Calendar& calendar);
  // "Set Priority" from the priority (none for no priority).
  static SelectorMessage choosePriority(std::optional<VellomarAPI::UserTaskPriority> priority);
  // "Set Reminder" from the reminder.
  static SelectorMessage chooseReminder(TaskReminder reminder);
  // "Filter Tasks" from the filter.
  static SelectorMessage chooseTaskFilter(TaskFilter filter);
  // The call apps, under the localised "selectorcontroller-select-call-preferences".
  static SelectorMessage chooseCallOption(ContactOption preference);
  // The mail apps, under the localised "selectorcontroller-select-email-preferences".
  static SelectorMessage chooseEmailOption(ContactOption preference);
  // The actions that the card offers under the menu button at `index`, under
  // the localised "selectorcontroller-select-card-actions" with the card's
  // name below; none when the card offers nothing there.
  static std::optional<SelectorMessage> chooseCardMenuAction(std::string name,
                                                             std::string viewModelId,
                                                             const CardMenuActions& menuActions,
                                                             CardMenuActionIndex index,
                                                             UUID screenId);
  // The categories, under the localised "selectorcontroller-select-document-type".
  static SelectorMessage chooseDocumentType(std::optional<AttachmentCategory> initial,
                                            std::vector<AttachmentCategory> categories);
};
