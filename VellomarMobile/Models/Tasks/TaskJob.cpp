#include "VellomarMobile/Models/Tasks/TaskJob.h"

#include "VellomarMobile/Foundation/Formattable.h"

SelectableItem TaskJob::selectableItem() const {
  return {.id = id,
          .name = title,
          .avatarUrl = companyAvatarUrl,
          .avatarStyle = AvatarStyle::company,
          .location = Formattable::companyLocation(*this),
          .contactName = Formattable::fullName(*this)};
}

AvatarConfiguration TaskJob::avatarConfiguration() const {
  return {.url = avatarUrl(), .initials = std::string(), .style = avatarStyle()};
}
