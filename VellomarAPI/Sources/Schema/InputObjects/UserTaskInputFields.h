/*
 * Keeps the shared task fields in one string-keyed dictionary, inherited as dict, and not in C++
 * members. Getters read a key under a stated type and setters write the same key, so there is no
 * second copy to keep in step. Derived classes fill the dictionary first, through fieldsDict and
 * the protected constructor. Five fields are plain values (title, assignees, isAllDay, reminder
 * and reminderMinutes); the other twelve are wrapped in GraphQLNullable.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Platform/GraphQL/GraphQLInput.h"
#include "VellomarAPI/Sources/Schema/CustomScalars/DateTime.h"
#include "VellomarAPI/Sources/Schema/Enums/UserTaskPriority.h"
#include "VellomarAPI/Sources/Schema/Enums/UserTaskReminder.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskActivityInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAssigneeInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedApplicationInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedCandidateInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedCompanyInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedContactInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedJobInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedOpportunityInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedPlacementInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskPrimaryRecordInput.h"

namespace VellomarAPI {

// The seventeen fields that a new task (UserTaskInput) and a changed task
// (UserTaskUpdate) share, with their readers and writers. The three-state
// fields are left out of the JSON object when absent.
class UserTaskInputFields : public InputObject {
 public:
  // A plain field has no absent state, so the key is expected in the dictionary. The long
  // constructors of the derived classes store it; a dictionary passed in ready-made must bring it
  // along.
  std::string title() const { return dict.get<std::string>("title"); }
  void setTitle(const std::string& value) { dict.set("title", value); }
  // Returns a vector by value, so appending to the result leaves the task unchanged. To add an
  // assignee, append to the returned vector and pass it to setAssignees.
  std::vector<UserTaskAssigneeInput> assignees() const {
    return dict.get<std::vector<UserTaskAssigneeInput>>("assignees");
  }
  // Replaces the whole list; assignees left out of value are dropped.
  void setAssignees(const std::vector<UserTaskAssigneeInput>& value) {
    dict.set("assignees", value);
  }
  // Two levels can be absent here: the record as a whole, and each of the members inside it. An
  // absent record is therefore different from a record whose members are all absent.
  GraphQLNullable<UserTaskPrimaryRecordInput> primaryRecord() const {
    return dict.get<GraphQLNullable<UserTaskPrimaryRecordInput>>("primaryRecord");
  }
  void setPrimaryRecord(const GraphQLNullable<UserTaskPrimaryRecordInput>& value) {
    dict.set("primaryRecord", value);
  }
  // The outer wrapper tells whether a priority is given, and the inner one holds the enum value.
  GraphQLNullable<GraphQLEnum<UserTaskPriority>> priority() const {
    return dict.get<GraphQLNullable<GraphQLEnum<UserTaskPriority>>>("priority");
  }
  void setPriority(const GraphQLNullable<GraphQLEnum<UserTaskPriority>>& value) {
    dict.set("priority", value);
  }
  // startAt, endAt and isAllDay are stored separately, and their setters neither adjust nor
  // compare the others. Making a task all-day leaves both times as they were.
  GraphQLNullable<DateTime> startAt() const {
    return dict.get<GraphQLNullable<DateTime>>("startAt");
  }
  void setStartAt(const GraphQLNullable<DateTime>& value) { dict.set("startAt", value); }
  GraphQLNullable<DateTime> endAt() const { return dict.get<GraphQLNullable<DateTime>>("endAt"); }
  void setEndAt(const GraphQLNullable<DateTime>& value) { dict.set("endAt", value); }
  bool isAllDay() const { return dict.get<bool>("isAllDay"); }
  void setIsAllDay(const bool& value) { dict.set("isAllDay", value); }
  GraphQLNullable<UserTaskActivityInput> activity() const {
    return dict.get<GraphQLNullable<UserTaskActivityInput>>("activity");
  }
  void setActivity(const GraphQLNullable<UserTaskActivityInput>& value) {
    dict.set("activity", value);
  }
  // The lists of attached records are separate from primaryRecord: setting a candidate there does
  // not add it here. Within a list field, an empty vector is a value and not the absent state.
  GraphQLNullable<std::vector<UserTaskAttachedCandidateInput>> candidates() const {
    return dict.get<GraphQLNullable<std::vector<UserTaskAttachedCandidateInput>>>("candidates");
  }
  void setCandidates(const GraphQLNullable<std::vector<UserTaskAttachedCandidateInput>>& value) {
    dict.set("candidates", value);
  }
  GraphQLNullable<std::vector<UserTaskAttachedContactInput>> contacts() const {
    return dict.get<GraphQLNullable<std::vector<UserTaskAttachedContactInput>>>("contacts");
  }
  void setContacts(const GraphQLNullable<std::vector<UserTaskAttachedContactInput>>& value) {
    dict.set("contacts", value);
  }
  GraphQLNullable<std::vector<UserTaskAttachedCompanyInput>> companies() const {
    return dict.get<GraphQLNullable<std::vector<UserTaskAttachedCompanyInput>>>("companies");
  }
  void setCompanies(const GraphQLNullable<std::vector<UserTaskAttachedCompanyInput>>& value) {
    dict.set("companies", value);
  }
  GraphQLNullable<std::vector<UserTaskAttachedJobInput>> jobs() const {
    return dict.get<GraphQLNullable<std::vector<UserTaskAttachedJobInput>>>("jobs");
  }
  void setJobs(const GraphQLNullable<std::vector<UserTaskAttachedJobInput>>& value) {
    dict.set("jobs", value);
  }
  GraphQLNullable<std::vector<UserTaskAttachedApplicationInput>> applications() const {
    return dict.get<GraphQLNullable<std::vector<UserTaskAttachedApplicationInput>>>("applications");
  }
  void setApplications(
      const GraphQLNullable<std::vector<UserTaskAttachedApplicationInput>>& value) {
    dict.set("applications", value);
  }
  GraphQLNullable<std::vector<UserTaskAttachedPlacementInput>> placements() const {
    return dict.get<GraphQLNullable<std::vector<UserTaskAttachedPlacementInput>>>("placements");
  }
  void setPlacements(const GraphQLNullable<std::vector<UserTaskAttachedPlacementInput>>& value) {
    dict.set("placements", value);
  }
  GraphQLNullable<std::vector<UserTaskAttachedOpportunityInput>> opportunities() const {
    return dict.get<GraphQLNullable<std::vector<UserTaskAttachedOpportunityInput>>>(
        "opportunities");
  }
  // The seven list setters, from setCandidates to this one, work alike and differ only in key and
  // element type. A list for another record kind needs its own key, its pair of accessors and a
  // place in fieldsDict.
  void setOpportunities(
      const GraphQLNullable<std::vector<UserTaskAttachedOpportunityInput>>& value) {
    dict.set("opportunities", value);
  }
  // The named choice and reminderMinutes are two independent fields: storing min30 here does not
  // put 30 in reminderMinutes, so a caller that changes one must decide on the other too.
  GraphQLEnum<UserTaskReminder> reminder() const {
    return dict.get<GraphQLEnum<UserTaskReminder>>("reminder");
  }
  void setReminder(const GraphQLEnum<UserTaskReminder>& value) { dict.set("reminder", value); }
  int reminderMinutes() const { return dict.get<int>("reminderMinutes"); }
  void setReminderMinutes(const int& value) { dict.set("reminderMinutes", value); }

 protected:
  // Protected, so a bare set of shared fields cannot be built from outside; it is reached through
  // a derived class such as UserTaskInput.
  explicit UserTaskInputFields(InputDict data) : InputObject(std::move(data)) {}
  // The dictionary of the seventeen fields, in declaration order.
  static InputDict fieldsDict(
      std::string title, std::vector<UserTaskAssigneeInput> assignees,
      GraphQLNullable<UserTaskPrimaryRecordInput> primaryRecord,
      GraphQLNullable<GraphQLEnum<UserTaskPriority>> priority, GraphQLNullable<DateTime> startAt,
      GraphQLNullable<DateTime> endAt, bool isAllDay,
      GraphQLNullable<UserTaskActivityInput> activity,
      GraphQLNullable<std::vector<UserTaskAttachedCandidateInput>> candidates,
      GraphQLNullable<std::vector<UserTaskAttachedContactInput>> contacts,
      GraphQLNullable<std::vector<UserTaskAttachedCompanyInput>> companies,
      GraphQLNullable<std::vector<UserTaskAttachedJobInput>> jobs,
      GraphQLNullable<std::vector<UserTaskAttachedApplicationInput>> applications,
      GraphQLNullable<std::vector<UserTaskAttachedPlacementInput>> placements,
      GraphQLNullable<std::vector<UserTaskAttachedOpportunityInput>> opportunities,
      GraphQLEnum<UserTaskReminder> reminder, int reminderMinutes);
};

}  // namespace VellomarAPI
