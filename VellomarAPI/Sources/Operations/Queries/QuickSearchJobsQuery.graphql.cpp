#include "VellomarAPI/Sources/Operations/Queries/QuickSearchJobsQuery.graphql.h"

namespace VellomarAPI {

const std::string& QuickSearchJobsQuery::operationDocument() {
  static const std::string document = renderOperationDocument<QuickSearchJobsQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(QuickSearchJobsQuery)
