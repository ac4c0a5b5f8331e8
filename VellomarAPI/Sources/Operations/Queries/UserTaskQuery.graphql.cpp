#include "VellomarAPI/Sources/Operations/Queries/UserTaskQuery.graphql.h"

namespace VellomarAPI {

const std::string& UserTaskQuery::operationDocument() {
  static const std::string document = renderOperationDocument<UserTaskQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(UserTaskQuery)
