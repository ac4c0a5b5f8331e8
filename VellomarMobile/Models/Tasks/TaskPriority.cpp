/*
 * Maps a task priority to its long label, short label and image asset. The two labels have
 * localisation keys of their own, so neither is cut from the other: high reads
 * "taskpriority-name-high" or "taskpriority-short-name-high". The asset name is a fixed string and
 * is not localised.
 */
#include "VellomarMobile/Models/Tasks/TaskPriority.h"

#include "VellomarMobile/Foundation/Translatable.h"

using VellomarAPI::UserTaskPriority;

std::string name(UserTaskPriority priority) {
  switch (priority) {
    case UserTaskPriority::low:
      return Translatable::localized("taskpriority-name-low");
    case UserTaskPriority::medium:
      return Translatable::localized("taskpriority-name-medium");
    case UserTaskPriority::high:
      return Translatable::localized("taskpriority-name-high");
  }
  // A value that no case names gets an empty text; without a default label the compiler can warn
  // about an enumerator left out.
  return {};
}

std::string formatted(UserTaskPriority priority) {
  return name(priority);
}

std::string shortName(UserTaskPriority priority) {
  switch (priority) {
    case UserTaskPriority::low:
      return Translatable::localized("taskpriority-short-name-low");
    case UserTaskPriority::medium:
      return Translatable::localized("taskpriority-short-name-medium");
    case UserTaskPriority::high:
      return Translatable::localized("taskpriority-short-name-high");
  }
  return {};
}

std::string icon(UserTaskPriority priority) {
  switch (priority) {
    case UserTaskPriority::low:
      return "icon_priority_low";
    case UserTaskPriority::medium:
      return "icon_priority_medium";
    case UserTaskPriority::high:
      return "icon_priority_high";
  }
  return {};
}
