#pragma once

#include "VellomarAPI/Sources/Schema/CustomScalars/Long.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskInputFields.h"

namespace VellomarAPI {

// A changed task: the `task` variable of UpdateUserTask. The fields of
// UserTaskInput with the task's id and its completion in front.
class UserTaskUpdate : public UserTaskInputFields {
 public:
  explicit UserTaskUpdate(InputDict data) : UserTaskInputFields(std::move(data)) {}
  UserTaskUpdate(Long id, GraphQLNullable<bool> isCompleted, GraphQLNullable<DateTime> completedAt,
                 std::string title, std::vector<UserTaskAssigneeInput> assignees,
                 GraphQLNullable<UserTaskPrimaryRecordInput> primaryRecord,
                 GraphQLNullable<GraphQLEnum<UserTaskPriority>> priority,
                 GraphQLNullable<DateTime> startAt, GraphQLNullable<DateTime> endAt, bool isAllDay,
                 GraphQLNullable<UserTaskActivityInput> activity,
                 GraphQLNullable<std::vector<UserTaskAttachedCandidateInput>> candidates,
                 GraphQLNullable<std::vector<UserTaskAttachedContactInput>> contacts,
                 GraphQLNullable<std::vector<UserTaskAttachedCompanyInput>> companies,
                 GraphQLNullable<std::vector<UserTaskAttachedJobInput>> jobs,
                 GraphQLNullable<std::vector<UserTaskAttachedApplicationInput>> applications,
                 GraphQLNullable<std::vector<UserTaskAttachedPlacementInput>> placements,
                 GraphQLNullable<std::vector<UserTaskAttachedOpportunityInput>> opportunities,
                 GraphQLEnum<UserTaskReminder> reminder, int reminderMinutes)
      : UserTaskInputFields(fieldsDict(title, assignees, primaryRecord, priority, startAt, endAt,
                                       isAllDay, activity, candidates, contacts, companies, jobs,
                                       applications, placements, opportunities, reminder,
                                       reminderMinutes)) {
    __data.set("id", id);
    __data.set("isCompleted", isCompleted);
    __data.set("completedAt", completedAt);
  }

  Long id() const { return __data.get<Long>("id"); }
  void setId(const Long& value) { __data.set("id", value); }
  GraphQLNullable<bool> isCompleted() const {
    return __data.get<GraphQLNullable<bool>>("isCompleted");
  }
  void setIsCompleted(const GraphQLNullable<bool>& value) { __data.set("isCompleted", value); }
  GraphQLNullable<DateTime> completedAt() const {
    return __data.get<GraphQLNullable<DateTime>>("completedAt");
  }
  void setCompletedAt(const GraphQLNullable<DateTime>& value) { __data.set("completedAt", value); }
};

}  // namespace VellomarAPI
