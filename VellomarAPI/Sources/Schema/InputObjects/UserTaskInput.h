/*
 * Builds the dictionary for a task that is being created. It adds no fields of its own: the
 * accessors and the fieldsDict helper come from UserTaskInputFields, so a field added there must
 * also be passed through the long constructor here.
 */
#pragma once

#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskInputFields.h"

namespace VellomarAPI {

// A new task: the `task` variable of AddUserTask.
class UserTaskInput : public UserTaskInputFields {
 public:
  // Takes a dictionary that is already filled; this constructor adds no missing keys.
  explicit UserTaskInput(InputDict data) : UserTaskInputFields(std::move(data)) {}
  // The arguments go to fieldsDict in the order it declares them. startAt and endAt have the same
  // type, so swapping those two would still compile and would store each time under the other's
  // key.
  UserTaskInput(std::string title, std::vector<UserTaskAssigneeInput> assignees,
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
                                       reminderMinutes)) {}
};

}  // namespace VellomarAPI
