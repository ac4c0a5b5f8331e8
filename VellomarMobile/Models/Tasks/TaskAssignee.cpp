#include "VellomarMobile/Models/Tasks/TaskAssignee.h"

#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAssigneeInput.h"

#include "VellomarMobile/Foundation/Formattable.h"

AvatarConfiguration TaskAssignee::avatarConfiguration() const {
  return {.url = avatarUrl, .initials = Formattable::initials(*this)};
}

VellomarAPI::UserTaskAssigneeInput TaskAssignee::dataInput() const {
  return VellomarAPI::UserTaskAssigneeInput(id);
}
