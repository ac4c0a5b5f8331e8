#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "VellomarMobile/Models/Shared/AvatarStyle.h"
#include "VellomarMobile/Models/Tasks/TaskPrimaryRecord.h"
#include "VellomarMobile/Models/Tasks/TaskRecordType.h"

// What the task screens show of a task's primary record: the first member
// set (candidate, contact, company, job, application, placement,
// opportunity) gives the name, initials, picture, place and kind. Computed
// once, when made; two are equal when they were made from equal records.
class TaskPrimaryRecordViewModel {
 public:
  explicit TaskPrimaryRecordViewModel(const std::optional<TaskPrimaryRecord>& record);

  std::optional<TaskPrimaryRecord> taskPrimary{};
  bool hasPrimary = false;
  bool isCompany = false;
  bool isDetailAvailable = false;
  std::optional<std::int64_t> id{};
  std::string name{};
  std::string initials{};
  std::string avatarUrl{};
  std::optional<TaskRecordType> type{};
  std::optional<AvatarStyle> avatarStyle{};
  // The kind's label ("taskattachedrecord-type-…"), empty without a record.
  std::string attachedType{};
  std::string location{};

  friend bool operator==(const TaskPrimaryRecordViewModel& a, const TaskPrimaryRecordViewModel& b) {
    return a.taskPrimary == b.taskPrimary;
  }
};
