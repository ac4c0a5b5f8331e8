#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"
#include "VellomarAPI/Sources/Operations/Selections/UserTaskSelection.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskUpdate.h"

namespace VellomarAPI {

// Changes a task's fields; the answer carries the whole task as the tasks
// query lists it.
class UpdateUserTaskMutation : public GraphQLMutation {
 public:
  static constexpr std::string_view operationName = "UpdateUserTask";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    struct UpdateUserTask : SelectionSet {
      using Value = UserTaskSelection<UpdateUserTask>;
      VELLOMAR_SELECTIONS(Objects::UpdateResultOfUserTask, (std::optional<Value>, value))
    };
    VELLOMAR_ROOT_SELECTIONS(Objects::Mutation, (UpdateUserTask, updateUserTask, {"input", "task"}))
  };

  VELLOMAR_VARIABLES(UpdateUserTaskMutation, (UserTaskUpdate, task, "UserTaskUpdate!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(UpdateUserTaskMutation)
