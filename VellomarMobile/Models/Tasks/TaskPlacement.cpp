/*
 * Shapes a placement for display: the picker row is labelled with the placement's title, while the
 * avatar's initials come from the candidate's names.
 */
#include "VellomarMobile/Models/Tasks/TaskPlacement.h"

#include "VellomarMobile/Foundation/Formattable.h"

SelectableItem TaskPlacement::selectableItem() const {
  return {.id = id,
          .name = title,
          .avatarUrl = avatarUrl,
          .avatarStyle = AvatarStyle::person,
          .location = Formattable::companyLocation(*this)};
}

AvatarConfiguration TaskPlacement::avatarConfiguration() const {
  return {.url = avatarUrl, .initials = Formattable::initials(*this), .style = avatarStyle()};
}
