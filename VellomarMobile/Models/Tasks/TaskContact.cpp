#include "VellomarMobile/Models/Tasks/TaskContact.h"

#include "VellomarMobile/Foundation/Formattable.h"

SelectableItem TaskContact::selectableItem() const {
  return {.id = id,
          .name = Formattable::fullName(*this),
          .initials = Formattable::initials(*this),
          .avatarUrl = avatarUrl,
          .avatarStyle = AvatarStyle::person,
          .role = role,
          .location = companyName};
}

AvatarConfiguration TaskContact::avatarConfiguration() const {
  return {.url = avatarUrl, .initials = Formattable::initials(*this), .style = avatarStyle()};
}
