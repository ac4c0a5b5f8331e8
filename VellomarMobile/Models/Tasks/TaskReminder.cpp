/*
 * Converts reminders to minutes, back from minutes and to localised names, all from one constant
 * table. Lookups scan the table by reminder or by minutes, so `hour02` gives 120 and 120 gives
 * `hour02` again.
 */
#include "VellomarMobile/Models/Tasks/TaskReminder.h"

#include <string_view>

#include "VellomarMobile/Foundation/Translatable.h"

namespace {

struct TaskReminderEntry {
  TaskReminder reminder;
  int minutes;
  std::string_view nameKey;
};

// Each reminder needs one row and minutes of its own, since the first match wins. The row order is
// also the order `allTaskReminders` returns.
constexpr TaskReminderEntry taskReminderEntries[] = {
    {TaskReminder::none, -1, "taskreminder-name-none"},
    {TaskReminder::min0, 0, "taskreminder-name-0-minutes"},
    {TaskReminder::min5, 5, "taskreminder-name-5-minutes"},
    {TaskReminder::min10, 10, "taskreminder-name-10-minutes"},
    {TaskReminder::min15, 15, "taskreminder-name-15-minutes"},
    {TaskReminder::min30, 30, "taskreminder-name-30-minutes"},
    {TaskReminder::hour01, 60, "taskreminder-name-01-hours"},
    {TaskReminder::hour02, 120, "taskreminder-name-02-hours"},
    {TaskReminder::hour03, 180, "taskreminder-name-03-hours"},
    {TaskReminder::hour04, 240, "taskreminder-name-04-hours"},
    {TaskReminder::hour05, 300, "taskreminder-name-05-hours"},
    {TaskReminder::hour06, 360, "taskreminder-name-06-hours"},
};

const TaskReminderEntry& taskReminderEntry(TaskReminder reminder) {
  for (const TaskReminderEntry& entry : taskReminderEntries) {
    if (entry.reminder == reminder) return entry;
  }
  // A reminder without a row is treated as the first row, so `none` must stay first: the result is
  // then -1 minutes and the name of `none`.
  return taskReminderEntries[0];
}

}  // namespace

int rawValue(TaskReminder reminder) {
  return taskReminderEntry(reminder).minutes;
}

std::optional<TaskReminder> taskReminder(int minutes) {
  for (const TaskReminderEntry& entry : taskReminderEntries) {
    // The match is exact, with no rounding: 60 gives `hour01`, 45 gives nothing.
    if (entry.minutes == minutes) return entry.reminder;
  }
  return std::nullopt;
}

std::vector<TaskReminder> allTaskReminders() {
  std::vector<TaskReminder> reminders;
  for (const TaskReminderEntry& entry : taskReminderEntries) reminders.push_back(entry.reminder);
  return reminders;
}

std::string name(TaskReminder reminder) {
  return Translatable::localized(taskReminderEntry(reminder).nameKey);
}
