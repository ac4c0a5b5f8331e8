/*
 * Shapes a linked opportunity for display: a picker row of id and name, and an avatar.
 */
#include "VellomarMobile/Models/Tasks/TaskOpportunity.h"

SelectableItem TaskOpportunity::selectableItem() const {
  return {.id = id, .name = name};
}

AvatarConfiguration TaskOpportunity::avatarConfiguration() const {
  return {.url = avatarUrl(), .initials = std::string(), .style = avatarStyle()};
}
