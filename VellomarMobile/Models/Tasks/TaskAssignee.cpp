#include "VellomarMobile/Models/Tasks/TaskAssignee.h"

#include "VellomarMobile/Foundation/Formattable.h"

AvatarConfiguration TaskAssignee::avatarConfiguration() const {
  return {.url = avatarUrl, .initials = Formattable::initials(*this)};
}
