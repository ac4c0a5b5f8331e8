#include "VellomarMobile/Models/Tasks/TaskItem.h"

#include "VellomarAPI/Sources/Operations/Mutations/UpdateUserTaskMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UserTasksByDateRangeQuery.graphql.h"

// The task of the tasks query and of the update-task answer are read as they
// are.
static_assert(
    TaskItemProtocol<VellomarAPI::UserTasksByDateRangeQuery::Data::UserTasksByDateRange::Item>);
static_assert(TaskItemProtocol<VellomarAPI::UpdateUserTaskMutation::Data::UpdateUserTask::Value>);

TaskItem TaskItem::placeholder(std::int64_t id) {
  const Date now = Date::now();
  return {.id = id,
          .title = "title",
          .startAt = now,
          .endAt = now,
          .priority = VellomarAPI::UserTaskPriority::high,
          .reminder = TaskReminder::none,
          .updatedBy = TaskUpdatedBy{.userId = 1, .fullName = "First Last", .updatedAt = now}};
}
