/*
 * Declares the two variables that go out and the task fields that come back, the id and its
 * completion state.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"

namespace VellomarAPI {

// Marks a task completed or not completed. The task's id goes out as the
// variable "ID".
class UpdateUserTaskCompletionMutation : public GraphQLMutation {
 public:
  static constexpr std::string_view operationName = "UpdateUserTaskCompletion";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    struct UpdateUserTaskCompletion : SelectionSet {
      struct Value : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::UserTask, (Long, id), (bool, isCompleted))
      };
      // The task may be absent from an answer, so isCompleted can be read only after checking the
      // optional.
      VELLOMAR_SELECTIONS(Objects::UpdateResultOfUserTask, (std::optional<Value>, value))
    };
    // Each pair is an argument and the variable that fills it: argument "id" takes "ID". GraphQL
    // names are case-sensitive, so the spelling must match the variables below.
    VELLOMAR_ROOT_SELECTIONS(Objects::Mutation,
                             (UpdateUserTaskCompletion,
                              updateUserTaskCompletion,
                              {"id", "ID"},
                              {"completed", "completed"}))
  };

  VELLOMAR_VARIABLES(UpdateUserTaskCompletionMutation,
                     (Long, id, "Long!", "ID"),
                     (bool, completed, "Boolean!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(UpdateUserTaskCompletionMutation)
