#include "VellomarAPI/Sources/Operations/Queries/JobDocumentsQuery.graphql.h"

namespace VellomarAPI {

const std::string& JobDocumentsQuery::operationDocument() {
  static const std::string document = renderOperationDocument<JobDocumentsQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(JobDocumentsQuery)
