/*
 * Holds the completion operation's text in a function-local static, so it is rendered once, even
 * with concurrent first calls.
 */
#include "VellomarAPI/Sources/Operations/Mutations/UpdateUserTaskCompletionMutation.graphql.h"

namespace VellomarAPI {

const std::string& UpdateUserTaskCompletionMutation::operationDocument() {
  static const std::string document = renderOperationDocument<UpdateUserTaskCompletionMutation>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(UpdateUserTaskCompletionMutation)
