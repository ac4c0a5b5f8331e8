/*
 * Builds the picker row and the avatar of a job application from its own fields, passing the
 * application itself to `Formattable` for the place, name and initials.
 */
#include "VellomarMobile/Models/Tasks/TaskApplication.h"

#include "VellomarMobile/Foundation/Formattable.h"

SelectableItem TaskApplication::selectableItem() const {
  return {.id = id,
          .name = title,
          .avatarUrl = avatarUrl,
          .avatarStyle = AvatarStyle::person,
          .location = Formattable::companyLocation(*this),
          .contactName = Formattable::fullName(*this)};
}

AvatarConfiguration TaskApplication::avatarConfiguration() const {
  return {.url = avatarUrl, .initials = Formattable::initials(*this), .style = avatarStyle()};
}
