/*
 * Turns a task form into the GraphQL inputs that create or update a task, and gives the task's
 * linked records their own inputs. The form's optional fields pass through `toGraphQLNullable`,
 * and its dates become ISO text on the way. Both form inputs carry the same fields in the same
 * order, so a field added to one usually has to be added to the other. A linked record is reduced
 * to its id; the primary record wraps the inputs of whichever members are set.
 */
#include "VellomarMobile/Models/Tasks/ValidatedTaskInput.h"

#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAssigneeInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedApplicationInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedCandidateInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedCompanyInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedContactInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedJobInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedOpportunityInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedPlacementInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskPrimaryRecordInput.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Models/GraphQLExtensions.h"
#include "VellomarMobile/Models/Tasks/TaskApplication.h"
#include "VellomarMobile/Models/Tasks/TaskAssignee.h"
#include "VellomarMobile/Models/Tasks/TaskCandidate.h"
#include "VellomarMobile/Models/Tasks/TaskCompany.h"
#include "VellomarMobile/Models/Tasks/TaskContact.h"
#include "VellomarMobile/Models/Tasks/TaskJob.h"
#include "VellomarMobile/Models/Tasks/TaskOpportunity.h"
#include "VellomarMobile/Models/Tasks/TaskPlacement.h"
#include "VellomarMobile/Models/Tasks/TaskPrimaryRecord.h"

using VellomarAPI::DateTime;

namespace {

// Formats a date only when there is one; an empty date stays empty and is never replaced by a
// default time. The explicit optional lets both branches of the conditional share a type.
GraphQLNullable<DateTime> validatedTaskInputDate(const std::optional<Date>& date) {
  return toGraphQLNullable(date ? std::optional<DateTime>(toIsoString(*date)) : std::nullopt);
}

}  // namespace

VellomarAPI::UserTaskInput ValidatedTaskInput::userTaskInput() const {
  // The arguments are matched by position. `startAt` and `endAt` have the same type, so exchanging
  // them would still compile and would send the task with its times reversed. The activity is
  // always absent. The reminder enum is always `none`, and the chosen reminder travels in the last
  // argument as minutes: `min30` sends 30, `min0` sends 0 and no reminder sends -1.
  return VellomarAPI::UserTaskInput(
      title, assignees, toGraphQLNullable(primaryRecord), toGraphQLNullable(priority),
      validatedTaskInputDate(startAt), validatedTaskInputDate(endAt), isAllDay,
      GraphQLNullable<VellomarAPI::UserTaskActivityInput>::absent(), toGraphQLNullable(candidates),
      toGraphQLNullable(contacts), toGraphQLNullable(companies), toGraphQLNullable(jobs),
      toGraphQLNullable(applications), toGraphQLNullable(placements),
      toGraphQLNullable(opportunities), VellomarAPI::UserTaskReminder::none, value(reminder));
}

VellomarAPI::UserTaskUpdate ValidatedTaskInput::userTaskUpdate(std::int64_t id) const {
  // The id comes from the caller, as the form input above has none. The two arguments after it are
  // always absent, so this update carries no value for them; from the title on, the arguments
  // match those of `userTaskInput`.
  return VellomarAPI::UserTaskUpdate(
      id, GraphQLNullable<bool>::absent(), GraphQLNullable<DateTime>::absent(), title, assignees,
      toGraphQLNullable(primaryRecord), toGraphQLNullable(priority),
      validatedTaskInputDate(startAt), validatedTaskInputDate(endAt), isAllDay,
      GraphQLNullable<VellomarAPI::UserTaskActivityInput>::absent(), toGraphQLNullable(candidates),
      toGraphQLNullable(contacts), toGraphQLNullable(companies), toGraphQLNullable(jobs),
      toGraphQLNullable(applications), toGraphQLNullable(placements),
      toGraphQLNullable(opportunities), VellomarAPI::UserTaskReminder::none, value(reminder));
}

// The task records' inputs, here with the form's, so that the records' own
// sources need no GraphQL input types.

VellomarAPI::UserTaskAssigneeInput TaskAssignee::dataInput() const {
  // Only the id is sent, here and in the records below, so a name or picture changed on the local
  // copy does not reach the service through these inputs.
  return VellomarAPI::UserTaskAssigneeInput(id);
}

VellomarAPI::UserTaskAttachedApplicationInput TaskApplication::dataInput() const {
  return VellomarAPI::UserTaskAttachedApplicationInput(id);
}

VellomarAPI::UserTaskAttachedCandidateInput TaskCandidate::dataInput() const {
  return VellomarAPI::UserTaskAttachedCandidateInput(id);
}

VellomarAPI::UserTaskAttachedCompanyInput TaskCompany::dataInput() const {
  return VellomarAPI::UserTaskAttachedCompanyInput(id);
}

VellomarAPI::UserTaskAttachedContactInput TaskContact::dataInput() const {
  return VellomarAPI::UserTaskAttachedContactInput(id);
}

VellomarAPI::UserTaskAttachedJobInput TaskJob::dataInput() const {
  return VellomarAPI::UserTaskAttachedJobInput(id);
}

VellomarAPI::UserTaskAttachedOpportunityInput TaskOpportunity::dataInput() const {
  return VellomarAPI::UserTaskAttachedOpportunityInput(id);
}

VellomarAPI::UserTaskAttachedPlacementInput TaskPlacement::dataInput() const {
  // This is the placement's own id, not the `candidateId` or `companyId` that the record also
  // holds; all three are 64-bit integers, so the compiler would not catch a mix-up.
  return VellomarAPI::UserTaskAttachedPlacementInput(id);
}

namespace {

// The member's input when it is set, left out otherwise.
template <class Record>
auto taskPrimaryRecordMemberInput(const std::optional<Record>& member) {
  using Input = decltype(member->dataInput());
  // The test comes before `dataInput` because an empty optional must not be dereferenced. The
  // `decltype` above only names the type and calls nothing, so it is fine for an empty member.
  return toGraphQLNullable(member ? std::optional<Input>(member->dataInput()) : std::nullopt);
}

}  // namespace

VellomarAPI::UserTaskPrimaryRecordInput TaskPrimaryRecord::dataInput() const {
  // The order here is candidate, contact, company, whereas `TaskRecordType` lists company before
  // contact, so the enum is no guide to these positions. With only `job` set, the other six
  // arguments are built from empty optionals.
  return VellomarAPI::UserTaskPrimaryRecordInput(
      taskPrimaryRecordMemberInput(candidate), taskPrimaryRecordMemberInput(contact),
      taskPrimaryRecordMemberInput(company), taskPrimaryRecordMemberInput(job),
      taskPrimaryRecordMemberInput(application), taskPrimaryRecordMemberInput(placement),
      taskPrimaryRecordMemberInput(opportunity));
}
