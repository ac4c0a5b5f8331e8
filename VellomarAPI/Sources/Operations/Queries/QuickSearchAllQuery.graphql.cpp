#include "VellomarAPI/Sources/Operations/Queries/QuickSearchAllQuery.graphql.h"

namespace VellomarAPI {

const std::string& QuickSearchAllQuery::operationDocument() {
  static const std::string document = renderOperationDocument<QuickSearchAllQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(QuickSearchAllQuery)
