#include "VellomarMobile/Models/Tasks/TaskCompany.h"

#include "VellomarMobile/Foundation/Formattable.h"

SelectableItem TaskCompany::selectableItem() const {
  return {.id = id,
          .name = name,
          .avatarUrl = avatarUrl,
          .avatarStyle = AvatarStyle::company,
          .location = Formattable::cityStateCountry(*this)};
}

AvatarConfiguration TaskCompany::avatarConfiguration() const {
  return {.url = avatarUrl, .initials = std::string(), .style = avatarStyle()};
}
