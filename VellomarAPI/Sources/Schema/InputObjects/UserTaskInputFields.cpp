/*
 * Builds the dictionary of task fields that the long constructors of UserTaskInput and
 * UserTaskUpdate hand to their base class.
 */
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskInputFields.h"

namespace VellomarAPI {

// Being static, it can run in a derived class's initializer list, before the object or its dict
// exists.
InputDict UserTaskInputFields::fieldsDict(
    std::string title, std::vector<UserTaskAssigneeInput> assignees,
    GraphQLNullable<UserTaskPrimaryRecordInput> primaryRecord,
    GraphQLNullable<GraphQLEnum<UserTaskPriority>> priority, GraphQLNullable<DateTime> startAt,
    GraphQLNullable<DateTime> endAt, bool isAllDay, GraphQLNullable<UserTaskActivityInput> activity,
    GraphQLNullable<std::vector<UserTaskAttachedCandidateInput>> candidates,
    GraphQLNullable<std::vector<UserTaskAttachedContactInput>> contacts,
    GraphQLNullable<std::vector<UserTaskAttachedCompanyInput>> companies,
    GraphQLNullable<std::vector<UserTaskAttachedJobInput>> jobs,
    GraphQLNullable<std::vector<UserTaskAttachedApplicationInput>> applications,
    GraphQLNullable<std::vector<UserTaskAttachedPlacementInput>> placements,
    GraphQLNullable<std::vector<UserTaskAttachedOpportunityInput>> opportunities,
    GraphQLEnum<UserTaskReminder> reminder, int reminderMinutes) {
  // Each key must match the string used by its getter and setter in the header, since the strings
  // are the only link between them: a misspelt key still compiles, but the getter would look under
  // another one. For example, a reminderMinutes of 15 stored here is what reminderMinutes() reads
  // back. Absent values are passed on like the rest, with no test here.
  return InputDict{{"title", title},
                   {"assignees", assignees},
                   {"primaryRecord", primaryRecord},
                   {"priority", priority},
                   {"startAt", startAt},
                   {"endAt", endAt},
                   {"isAllDay", isAllDay},
                   {"activity", activity},
                   {"candidates", candidates},
                   {"contacts", contacts},
                   {"companies", companies},
                   {"jobs", jobs},
                   {"applications", applications},
                   {"placements", placements},
                   {"opportunities", opportunities},
                   {"reminder", reminder},
                   {"reminderMinutes", reminderMinutes}};
}

}  // namespace VellomarAPI
