#include "VellomarMobile/Models/Tasks/ValidatedTaskInput.h"

#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Models/GraphQLExtensions.h"

using VellomarAPI::DateTime;

namespace {

GraphQLNullable<DateTime> validatedTaskInputDate(const std::optional<Date>& date) {
  return toGraphQLNullable(date ? std::optional<DateTime>(toIsoString(*date)) : std::nullopt);
}

}  // namespace

VellomarAPI::UserTaskInput ValidatedTaskInput::userTaskInput() const {
  return VellomarAPI::UserTaskInput(
      title, assignees, toGraphQLNullable(primaryRecord), toGraphQLNullable(priority),
      validatedTaskInputDate(startAt), validatedTaskInputDate(endAt), isAllDay,
      GraphQLNullable<VellomarAPI::UserTaskActivityInput>::absent(), toGraphQLNullable(candidates),
      toGraphQLNullable(contacts), toGraphQLNullable(companies), toGraphQLNullable(jobs),
      toGraphQLNullable(applications), toGraphQLNullable(placements),
      toGraphQLNullable(opportunities), VellomarAPI::UserTaskReminder::none, value(reminder));
}

VellomarAPI::UserTaskUpdate ValidatedTaskInput::userTaskUpdate(std::int64_t id) const {
  return VellomarAPI::UserTaskUpdate(
      id, GraphQLNullable<bool>::absent(), GraphQLNullable<DateTime>::absent(), title, assignees,
      toGraphQLNullable(primaryRecord), toGraphQLNullable(priority),
      validatedTaskInputDate(startAt), validatedTaskInputDate(endAt), isAllDay,
      GraphQLNullable<VellomarAPI::UserTaskActivityInput>::absent(), toGraphQLNullable(candidates),
      toGraphQLNullable(contacts), toGraphQLNullable(companies), toGraphQLNullable(jobs),
      toGraphQLNullable(applications), toGraphQLNullable(placements),
      toGraphQLNullable(opportunities), VellomarAPI::UserTaskReminder::none, value(reminder));
}
