#include "VellomarMobile/Models/Tasks/TaskOpportunity.h"

#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedOpportunityInput.h"

SelectableItem TaskOpportunity::selectableItem() const {
  return {.id = id, .name = name};
}

AvatarConfiguration TaskOpportunity::avatarConfiguration() const {
  return {.url = avatarUrl(), .initials = std::string(), .style = avatarStyle()};
}

VellomarAPI::UserTaskAttachedOpportunityInput TaskOpportunity::dataInput() const {
  return VellomarAPI::UserTaskAttachedOpportunityInput(id);
}
