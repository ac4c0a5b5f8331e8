#include "VellomarMobile/Models/Tasks/TaskMutationResults.h"

#include "VellomarAPI/Sources/Operations/Mutations/AddUserTaskMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Mutations/DeleteUserTaskMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Mutations/UpdateUserTaskCompletionMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Mutations/UpdateUserTaskMutation.graphql.h"

// The mutations' answers are read as they are.
static_assert(AddUserTaskProtocol<VellomarAPI::AddUserTaskMutation::Data::AddUserTask>);
static_assert(UpdateUserTaskProtocol<VellomarAPI::UpdateUserTaskMutation::Data::UpdateUserTask>);
static_assert(UpdateUserTaskCompletionProtocol<
              VellomarAPI::UpdateUserTaskCompletionMutation::Data::UpdateUserTaskCompletion>);
static_assert(DeleteUserTaskProtocol<VellomarAPI::DeleteUserTaskMutation::Data::DeleteUserTask>);
