#include "VellomarAPI/Sources/Operations/Queries/JobsByTitleQuery.graphql.h"

namespace VellomarAPI {

const std::string& JobsByTitleQuery::operationDocument() {
  static const std::string document = renderOperationDocument<JobsByTitleQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(JobsByTitleQuery)
