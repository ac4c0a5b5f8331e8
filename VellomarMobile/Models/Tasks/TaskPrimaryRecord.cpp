/*
 * Builds the GraphQL input of a task's primary record by passing each optional member through one
 * helper, so that several set members all go out.
 */
#include "VellomarMobile/Models/Tasks/TaskPrimaryRecord.h"

#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskPrimaryRecordInput.h"

#include "VellomarMobile/Models/GraphQLExtensions.h"

namespace {

// The member's input when it is set, left out otherwise.
template <class Record>
auto taskPrimaryRecordMemberInput(const std::optional<Record>& member) {
  using Input = decltype(member->dataInput());
  // The explicit optional gives both branches a common type, and `dataInput` is called only on a
  // member that is set.
  return toGraphQLNullable(member ? std::optional<Input>(member->dataInput()) : std::nullopt);
}

}  // namespace

VellomarAPI::UserTaskPrimaryRecordInput TaskPrimaryRecord::dataInput() const {
  return VellomarAPI::UserTaskPrimaryRecordInput(
      taskPrimaryRecordMemberInput(candidate), taskPrimaryRecordMemberInput(contact),
      taskPrimaryRecordMemberInput(company), taskPrimaryRecordMemberInput(job),
      taskPrimaryRecordMemberInput(application), taskPrimaryRecordMemberInput(placement),
      taskPrimaryRecordMemberInput(opportunity));
}
