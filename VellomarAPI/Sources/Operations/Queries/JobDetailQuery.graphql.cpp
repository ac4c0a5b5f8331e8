#include "VellomarAPI/Sources/Operations/Queries/JobDetailQuery.graphql.h"

namespace VellomarAPI {

const std::string& JobDetailQuery::operationDocument() {
  static const std::string document = renderOperationDocument<JobDetailQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(JobDetailQuery)
