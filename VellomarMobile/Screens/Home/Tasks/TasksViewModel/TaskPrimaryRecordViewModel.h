#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "VellomarMobile/Models/Shared/AvatarStyle.h"
#include "VellomarMobile/Models/Tasks/AnyTaskRecord.h"
#include "VellomarMobile/Models/Tasks/TaskPrimaryRecord.h"
#include "VellomarMobile/Models/Tasks/TaskRecordType.h"

// What the screens show of a task's primary linked record: the first member
// present (candidate, contact, company, job, application, placement,
// opportunity, in that order) supplies the id, name, initials, avatar
// address and place; the kind gives the avatar style and its label.
//
// Everything is derived once, when the object is made: assigning
// `taskPrimary` later changes nothing else. Two objects are equal when their
// records are.
class TaskPrimaryRecordViewModel {
 public:
  explicit TaskPrimaryRecordViewModel(std::optional<TaskPrimaryRecord> record);

  std::optional<TaskPrimaryRecord> taskPrimary;
  // A member supplied the values (`id` is set).
  bool hasPrimary = false;
  // The record's company member is set, whichever member supplied the values.
  bool isCompany = false;
  bool isDetailAvailable = false;
  std::optional<std::int64_t> id;
  std::string name;
  std::string initials;
  std::string avatarUrl;
  std::optional<TaskRecordType> type;
  std::optional<AvatarStyle> avatarStyle;
  // The localised label of the kind; empty without one.
  std::string attachedType;
  // City, state and country, the empty ones left out.
  std::string location;

  // The member of the current record of the kind `type`, or none.
  std::optional<AnyTaskRecord> getTaskRecordItem() const;

  friend bool operator==(const TaskPrimaryRecordViewModel& a, const TaskPrimaryRecordViewModel& b) {
    return a.taskPrimary == b.taskPrimary;
  }
};
