#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/GraphQL/GraphQLEnum.h"
#include "VellomarMobile/Models/Shared/AvatarStyle.h"
#include "VellomarMobile/Models/Shared/SelectableItem.h"

// The kinds of record a task can be linked to, as its primary record or
// among its attached records. The raw value is the upper-case kind
// (`rawValue(TaskRecordType::job)` is "JOB", `fromRawValue<TaskRecordType>`
// reads it back, case-sensitive); it never goes to the service.
enum class TaskRecordType { candidate, company, contact, job, application, placement, opportunity };

template <>
struct EnumTraits<TaskRecordType> {
  static constexpr std::string_view name = "TaskRecordType";
  static constexpr EnumCase<TaskRecordType> cases[] = {
      {TaskRecordType::candidate, "CANDIDATE"},     {TaskRecordType::company, "COMPANY"},
      {TaskRecordType::contact, "CONTACT"},         {TaskRecordType::job, "JOB"},
      {TaskRecordType::application, "APPLICATION"}, {TaskRecordType::placement, "PLACEMENT"},
      {TaskRecordType::opportunity, "OPPORTUNITY"},
  };
};

// The kinds the record-type picker offers: candidate, company, contact and
// job, in that order (applications, placements and opportunities are linked
// only by the service).
std::vector<TaskRecordType> taskRecordTypeItems();
// The kind's label on a primary-record row ("taskattachedrecord-type-…"),
// localised at every call.
std::string displayType(TaskRecordType type);
// The kind's name in the record-type picker ("taskattached-record-type-…";
// the opportunity's key is the plural one), localised at every call.
std::string name(TaskRecordType type);
// The image asset drawn beside the kind's name.
std::string icon(TaskRecordType type);
// Companies and jobs are drawn as companies, every other kind as a person.
AvatarStyle avatarStyle(TaskRecordType type);

// Which link of a task a record picker fills.
enum class SelectRecordType {
  // The one primary record.
  primary,
  // The attached records, any number.
  associated,
};

// What every record linked to a task offers, whatever its kind: its service
// id and kind, how its avatar is drawn (the kind's style), whether it has a
// detail screen, and its row in the record pickers. `AnyTaskRecord`
// (TaskPrimaryRecord.h) holds a record of any kind.
template <class T>
concept TaskRecordTypeItem = requires(const T& record) {
  { record.id } -> std::convertible_to<std::int64_t>;
  { record.type } -> std::convertible_to<TaskRecordType>;
  { record.avatarStyle() } -> std::same_as<AvatarStyle>;
  { record.isDetailAvailable() } -> std::same_as<bool>;
  { record.selectableItem() } -> std::same_as<SelectableItem>;
};
