/*
 * Renders the mutation's text on the first call and returns that same string from then on.
 */
#include "VellomarAPI/Sources/Operations/Mutations/AddUserTaskMutation.graphql.h"

namespace VellomarAPI {

const std::string& AddUserTaskMutation::operationDocument() {
  static const std::string document = renderOperationDocument<AddUserTaskMutation>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(AddUserTaskMutation)
