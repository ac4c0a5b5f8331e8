#pragma once

#include <cstdint>
#include <variant>

#include "VellomarMobile/Models/Tasks/TaskApplication.h"
#include "VellomarMobile/Models/Tasks/TaskCandidate.h"
#include "VellomarMobile/Models/Tasks/TaskCompany.h"
#include "VellomarMobile/Models/Tasks/TaskContact.h"
#include "VellomarMobile/Models/Tasks/TaskJob.h"
#include "VellomarMobile/Models/Tasks/TaskOpportunity.h"
#include "VellomarMobile/Models/Tasks/TaskPlacement.h"

// A record linked to a task, of any kind, seen through what every kind
// offers (`TaskRecordTypeItem`): the record pickers keep their lists of
// these, and the task editor its chosen primary record.
//
//   AnyTaskRecord record{companyItem.taskCompany()};
//   record.selectableItem();
//
// Two records are equal when they are of the same kind and equal as such.
struct AnyTaskRecord {
  std::variant<TaskCandidate, TaskContact, TaskCompany, TaskJob, TaskApplication, TaskPlacement,
               TaskOpportunity>
      value;

  std::int64_t id() const;
  TaskRecordType type() const;
  AvatarStyle avatarStyle() const;
  bool isDetailAvailable() const;
  SelectableItem selectableItem() const;
  AvatarConfiguration avatarConfiguration() const;

  friend bool operator==(const AnyTaskRecord&, const AnyTaskRecord&) = default;
};
