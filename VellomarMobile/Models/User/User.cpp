/*
 * Builds the avatar anew on each call, from the current fields.
 */
#include "VellomarMobile/Models/User/User.h"

#include "VellomarMobile/Foundation/Formattable.h"

AvatarConfiguration User::avatarConfiguration() const {
  return {.url = avatarUrl, .initials = Formattable::initials(*this)};
}
