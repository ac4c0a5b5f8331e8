#include "VellomarMobile/Models/User/UserItem.h"

#include "VellomarMobile/Foundation/Formattable.h"

UserItem UserItem::from(const User& user) {
  return {.id = user.id,
          .firstName = user.firstName,
          .lastName = user.lastName,
          .mentionName = user.mentionName,
          .mobile = user.mobile,
          .phone = user.phone,
          .avatarUrl = user.avatarUrl,
          .role = user.role,
          .city = user.city,
          .state = user.state,
          .country = user.country};
}

SelectableItem UserItem::selectableItem() const {
  return {.id = id,
          .name = Formattable::fullName(*this),
          .initials = Formattable::initials(*this),
          .avatarUrl = avatarUrl,
          .avatarStyle = std::nullopt,
          .role = role,
          .location = Formattable::cityStateCountry(*this),
          .contactName = {},
          .isSelected = false,
          .isEnabled = true};
}

TaskAssignee UserItem::taskAssignee() const {
  return {.id = id, .firstName = firstName, .lastName = lastName, .avatarUrl = avatarUrl};
}
