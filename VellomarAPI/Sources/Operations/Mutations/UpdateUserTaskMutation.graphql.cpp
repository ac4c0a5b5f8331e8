#include "VellomarAPI/Sources/Operations/Mutations/UpdateUserTaskMutation.graphql.h"

namespace VellomarAPI {

const std::string& UpdateUserTaskMutation::operationDocument() {
  static const std::string document = renderOperationDocument<UpdateUserTaskMutation>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(UpdateUserTaskMutation)
