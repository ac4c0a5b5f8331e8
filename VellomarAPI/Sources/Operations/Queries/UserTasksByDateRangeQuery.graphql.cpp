#include "VellomarAPI/Sources/Operations/Queries/UserTasksByDateRangeQuery.graphql.h"

namespace VellomarAPI {

const std::string& UserTasksByDateRangeQuery::operationDocument() {
  static const std::string document = renderOperationDocument<UserTasksByDateRangeQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(UserTasksByDateRangeQuery)
