#pragma once

#include <optional>
#include <string>
#include <vector>

// How long before a task's start its reminder goes off, shortest first.
// Reminders travel to and from the service as minutes (`rawValue`): `none`
// is -1, while 0 minutes is the distinct choice `min0`, a reminder at the
// start.
enum class TaskReminder {
  none,
  min0,
  min5,
  min10,
  min15,
  min30,
  hour01,
  hour02,
  hour03,
  hour04,
  hour05,
  hour06,
};

// The lead time in minutes: -1, 0, 5, 10, 15, 30, 60, 120, … 360.
int rawValue(TaskReminder reminder);
// The same minutes, as the task inputs send them.
inline int value(TaskReminder reminder) {
  return rawValue(reminder);
}
// The reminder of exactly that many minutes; none for any other number
// (45, -2, 1440).
std::optional<TaskReminder> taskReminder(int minutes);
// Every reminder, `none` first and `hour06` last.
std::vector<TaskReminder> allTaskReminders();
// The reminder's localised name ("taskreminder-name-30-minutes"), resolved
// at every call.
std::string name(TaskReminder reminder);
