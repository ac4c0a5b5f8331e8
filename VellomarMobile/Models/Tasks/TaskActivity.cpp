/*
 * Joins a task activity's type and name into one display text.
 */
#include "VellomarMobile/Models/Tasks/TaskActivity.h"

#include "VellomarMobile/Foundation/Formattable.h"

std::string TaskActivity::activityText() const {
  return Formattable::joinNonEmpty({activityType, name}, " -\u00A0");
}
