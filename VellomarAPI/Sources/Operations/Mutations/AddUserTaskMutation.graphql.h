/*
 * Declares the mutation's single variable and the shape of its answer, from which its document is
 * rendered.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskInput.h"

namespace VellomarAPI {

// Creates a task; the answer carries the new task's id.
class AddUserTaskMutation : public GraphQLMutation {
 public:
  static constexpr std::string_view operationName = "AddUserTask";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    struct AddUserTask : SelectionSet {
      struct Value : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::UserTask, (Long, id))
      };
      // Optional, so an answer can arrive without a task; check it before reading the id.
      VELLOMAR_SELECTIONS(Objects::UpdateResultOfUserTask, (std::optional<Value>, value))
    };
    // Passes the variable "task" as the argument "input"; the second name has to match the
    // variable declared below.
    VELLOMAR_ROOT_SELECTIONS(Objects::Mutation, (AddUserTask, addUserTask, {"input", "task"}))
  };

  VELLOMAR_VARIABLES(AddUserTaskMutation, (UserTaskInput, task, "UserTaskInput!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(AddUserTaskMutation)
