/*
 * Extends the shared task fields with three more keys, giving twenty in all when built by the long
 * constructor. The base class receives its dictionary first, and this constructor then adds id,
 * isCompleted and completedAt to it. The inherited accessors and the ones here work on that one
 * dictionary.
 */
#pragma once

#include "VellomarAPI/Sources/Schema/CustomScalars/Long.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskInputFields.h"

namespace VellomarAPI {

// A changed task: the `task` variable of UpdateUserTask. The fields of
// UserTaskInput with the task's id and its completion in front.
class UserTaskUpdate : public UserTaskInputFields {
 public:
  // For a dictionary that already holds the id; nothing is added to it here.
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
    // The base constructor has filled dict by now, so these calls only add to it; fieldsDict knows
    // nothing of these three keys.
    dict.set("id", id);
    dict.set("isCompleted", isCompleted);
    dict.set("completedAt", completedAt);
  }

  Long id() const { return dict.get<Long>("id"); }
  void setId(const Long& value) { dict.set("id", value); }
  // False and absent are different states: false is a value for the field, while absent gives
  // none.
  GraphQLNullable<bool> isCompleted() const {
    return dict.get<GraphQLNullable<bool>>("isCompleted");
  }
  void setIsCompleted(const GraphQLNullable<bool>& value) { dict.set("isCompleted", value); }
  GraphQLNullable<DateTime> completedAt() const {
    return dict.get<GraphQLNullable<DateTime>>("completedAt");
  }
  // Does not touch isCompleted, nor does setIsCompleted touch completedAt, so marking a task as
  // done with a time takes both calls.
  void setCompletedAt(const GraphQLNullable<DateTime>& value) { dict.set("completedAt", value); }
};

}  // namespace VellomarAPI
