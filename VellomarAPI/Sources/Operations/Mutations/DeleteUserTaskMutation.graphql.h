#pragma once

#include <string>
#include <string_view>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"

namespace VellomarAPI {

// Deletes a task. The task's id goes out as the variable "ID"; `isDeleted`
// false is an answer, not a failure.
class DeleteUserTaskMutation : public GraphQLMutation {
 public:
  static constexpr std::string_view operationName = "DeleteUserTask";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    struct DeleteUserTask : SelectionSet {
      VELLOMAR_SELECTIONS(Objects::DeletionResult, (bool, isDeleted))
    };
    VELLOMAR_ROOT_SELECTIONS(Objects::Mutation, (DeleteUserTask, deleteUserTask, {"id", "ID"}))
  };

  VELLOMAR_VARIABLES(DeleteUserTaskMutation, (Long, id, "Long!", "ID"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(DeleteUserTaskMutation)
