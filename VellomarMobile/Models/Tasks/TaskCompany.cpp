#include "VellomarMobile/Models/Tasks/TaskCompany.h"

#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedCompanyInput.h"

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

VellomarAPI::UserTaskAttachedCompanyInput TaskCompany::dataInput() const {
  return VellomarAPI::UserTaskAttachedCompanyInput(id);
}
