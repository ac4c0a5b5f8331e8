/*
 * Forwards each call to the record held in the variant through `std::visit`, so callers need not
 * know its kind. The generic lambdas are compiled for every alternative, so a new kind must offer
 * the same members with the same return types.
 */
#include "VellomarMobile/Models/Tasks/AnyTaskRecord.h"

// A kind added to the variant has to be added to both assertions by hand; they report an unmet
// concept by name.
static_assert(TaskRecordTypeItem<TaskCandidate> && TaskRecordTypeItem<TaskContact> &&
              TaskRecordTypeItem<TaskCompany> && TaskRecordTypeItem<TaskJob> &&
              TaskRecordTypeItem<TaskApplication> && TaskRecordTypeItem<TaskPlacement> &&
              TaskRecordTypeItem<TaskOpportunity>);
static_assert(AvatarConfigurable<TaskCandidate> && AvatarConfigurable<TaskContact> &&
              AvatarConfigurable<TaskCompany> && AvatarConfigurable<TaskJob> &&
              AvatarConfigurable<TaskApplication> && AvatarConfigurable<TaskPlacement> &&
              AvatarConfigurable<TaskOpportunity>);

std::int64_t AnyTaskRecord::id() const {
  return std::visit([](const auto& record) { return record.id; }, value);
}

TaskRecordType AnyTaskRecord::type() const {
  // This also reads a static constant such as `TaskApplication::type`, since a static member can
  // be reached through an object.
  return std::visit([](const auto& record) { return record.type; }, value);
}

AvatarStyle AnyTaskRecord::avatarStyle() const {
  return std::visit([](const auto& record) { return record.avatarStyle(); }, value);
}

bool AnyTaskRecord::isDetailAvailable() const {
  return std::visit([](const auto& record) { return record.isDetailAvailable(); }, value);
}

SelectableItem AnyTaskRecord::selectableItem() const {
  return std::visit([](const auto& record) { return record.selectableItem(); }, value);
}

AvatarConfiguration AnyTaskRecord::avatarConfiguration() const {
  return std::visit([](const auto& record) { return record.avatarConfiguration(); }, value);
}
