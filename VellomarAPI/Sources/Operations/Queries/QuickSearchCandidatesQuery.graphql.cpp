#include "VellomarAPI/Sources/Operations/Queries/QuickSearchCandidatesQuery.graphql.h"

namespace VellomarAPI {

const std::string& QuickSearchCandidatesQuery::operationDocument() {
  static const std::string document = renderOperationDocument<QuickSearchCandidatesQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(QuickSearchCandidatesQuery)
