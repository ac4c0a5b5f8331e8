#include "VellomarMobile/Models/Tasks/TaskCandidate.h"

#include "VellomarMobile/Foundation/Formattable.h"

SelectableItem TaskCandidate::selectableItem() const {
  return {.id = id,
          .name = Formattable::fullName(*this),
          .initials = Formattable::initials(*this),
          .avatarUrl = avatarUrl,
          .avatarStyle = AvatarStyle::person,
          .role = Formattable::employment(*this),
          .location = Formattable::cityStateCountry(*this)};
}

AvatarConfiguration TaskCandidate::avatarConfiguration() const {
  return {.url = avatarUrl, .initials = Formattable::initials(*this), .style = avatarStyle()};
}
