/*
 * Builds the delete operation's text once, when first asked for, and keeps it until the program
 * ends.
 */
#include "VellomarAPI/Sources/Operations/Mutations/DeleteUserTaskMutation.graphql.h"

namespace VellomarAPI {

const std::string& DeleteUserTaskMutation::operationDocument() {
  static const std::string document = renderOperationDocument<DeleteUserTaskMutation>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(DeleteUserTaskMutation)
