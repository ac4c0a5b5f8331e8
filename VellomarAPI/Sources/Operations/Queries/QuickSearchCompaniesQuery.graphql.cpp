#include "VellomarAPI/Sources/Operations/Queries/QuickSearchCompaniesQuery.graphql.h"

namespace VellomarAPI {

const std::string& QuickSearchCompaniesQuery::operationDocument() {
  static const std::string document = renderOperationDocument<QuickSearchCompaniesQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(QuickSearchCompaniesQuery)
