#include "VellomarAPI/Sources/Operations/Queries/UserInterviewsByDateRangeQuery.graphql.h"

namespace VellomarAPI {

const std::string& UserInterviewsByDateRangeQuery::operationDocument() {
  static const std::string document = renderOperationDocument<UserInterviewsByDateRangeQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(UserInterviewsByDateRangeQuery)
